#pragma once

#include <QDialog>

class CCustomer;
class QPushButton;
class QTableWidget;

// "Customer Database": every record of the customer database, to add,
// edit, delete and import. Changes go straight into the database; the file
// is written when the program closes. Clicking a column header sorts the
// rows on screen only, ascending and descending in turn.
class CCustomerDatabaseDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCustomerDatabaseDlg(QWidget* parent = nullptr);

    QTableWidget* List() const { return m_list; }
    void RefreshList();
    void OnNew();
    void OnEdit();
    void OnDelete();
    void OnImport();
    void OnColumnClick(int column);
    // The two records' texts in the column compared by character codes:
    // negative, 0 or positive; negated while sorting descending.
    static int CompareRecords(const CCustomer* a, const CCustomer* b, int column, bool ascending);

private:
    void UpdateButtons();
    CCustomer* RecordAt(int row) const;

    QTableWidget* m_list = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
    int m_sortColumn = -1;
};
