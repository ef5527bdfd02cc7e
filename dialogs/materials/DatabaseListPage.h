#pragma once

#include <QStringList>
#include <QWidget>

#include <string>

class CSortListCtrl;
class QPushButton;

// One page of the Material Database sheet: the records of one database in a
// sortable list, with Add, Copy, Edit, Delete, Import and Export. The list
// shows the database in its own order until a column heading is clicked;
// each row remembers the database index it shows, so a sorted list still
// edits the right record. Edits go straight into the database.
class CDatabaseListPage : public QWidget {
    Q_OBJECT
public:
    CDatabaseListPage(const QStringList& headings, const QString& fileKind, QWidget* parent = nullptr);

    CSortListCtrl* List() const { return m_list; }
    // Rebuilds the rows from the database and selects the record at the
    // index, when there is one.
    void RefreshList(int select = -1);
    // The database index of the selected row; -1 without a selection.
    int SelectedIndex() const;
    void SelectIndex(int index);

    void OnAdd();
    void OnCopy();
    void OnEdit();
    void OnDelete();
    void OnImport();
    void OnExport();

protected:
    virtual int RecordCount() const = 0;
    virtual QStringList RowTexts(int index) const = 0;
    // Each answers the index to select afterwards, or -1 when nothing changed.
    virtual int AddRecord(int copyOf) = 0;
    virtual bool EditRecord(int index) = 0;
    virtual bool DeleteRecord(int index) = 0;
    // False with the reason when the file could not be read or written.
    virtual bool ImportFile(const std::string& path, std::string& error) = 0;
    virtual bool ExportFile(const std::string& path, std::string& error) = 0;

private:
    void UpdateButtons();

    CSortListCtrl* m_list = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
    QString m_fileKind;
};
