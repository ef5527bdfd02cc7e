#pragma once

#include "app/RapidFinder.h"

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Search Project": finds project files under the chosen folders by name
// pattern and opens the one double-clicked once the search has ended. The
// search runs on the finder's worker; stopping or closing waits for it.
class CSearchProjectDlg : public QDialog {
    Q_OBJECT
public:
    // Opens a path; true when the project was opened.
    using OpenFunction = std::function<bool(const QString& path)>;

    explicit CSearchProjectDlg(OpenFunction open, QWidget* parent = nullptr);
    ~CSearchProjectDlg() override;

    // The size as the result list shows it: "1023.00Byte", "1.50KB", "1.00MB".
    static QString SizeText(qint64 bytes);
    // The home folder and every mounted disk, each followed by ";".
    static QString AllDisksText();

    void OnStart();
    void OnStop();
    void OnBrowse();
    bool IsFinished() const { return m_finished; }
    bool IsSearching() const { return m_finder.IsRunning(); }

    QLineEdit* DirectoryEdit() const { return m_directory; }
    QLineEdit* KeyWordEdit() const { return m_keyWord; }
    QTableWidget* ResultList() const { return m_list; }
    QPushButton* StartButton() const { return m_start; }
    QPushButton* StopButton() const { return m_stop; }
    int ResultCount() const { return m_resultCount; }
    QString SearchingText() const;

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnProgress(int search, const QString& path);
    void OnMatch(int search, const QString& path);
    void OnFinished(int search);
    bool IsCurrent(int search) const { return !m_closing && search == m_finder.SearchNumber(); }
    void OnOpenRow(int row);

    OpenFunction m_open;
    CRapidFinder m_finder;
    QLineEdit* m_directory = nullptr;
    QString m_directoryAtFocus;
    QLineEdit* m_keyWord = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_stop = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_searching = nullptr;
    QTableWidget* m_list = nullptr;
    int m_resultCount = 0;
    bool m_finished = true;
    // Set once the dialog ends; signals still queued from the worker are then
    // dropped.
    bool m_closing = false;
};
