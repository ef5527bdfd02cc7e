#pragma once

#include "app/online/AccountSettings.h"
#include "app/online/OnlineProjectList.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class CWebServiceTask;
class CWebServiceUrls;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// What the Select Project to Open dialog works with.
struct TslOnlineOpenSetup {
    // The address table (the program's when null).
    CWebServiceUrls* urls = nullptr;
    // Where the list reply is kept while it is read (the temporary folder
    // when empty) and where an opened project is downloaded to.
    std::string workFolder;
    std::string downloadFolder;
    // The account session; when empty the dialog logs in with the account
    // settings (the program's when none are given) before the first page.
    std::string sessionId;
    std::string userId;
    std::optional<CAccountSettings> account;
    // True when the open project belongs to the account: "Open Local File"
    // is then offered beside "Open".
    bool online = false;
};

// "Select Project to Open": the account's projects page by page, filtered by
// name and sorted by name or date; the chosen one is downloaded into the
// download folder and opened.
//
// Every request runs on a worker and its result comes back to the GUI
// thread; while one runs a second is not started. Closing the dialog
// cancels the running request, and the dialog waits for its worker before
// it goes away.
class CSelectOnlineProjectDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSelectOnlineProjectDlg(TslOnlineOpenSetup setup, QWidget* parent = nullptr);
    ~CSelectOnlineProjectDlg() override;

    // How a downloaded project and a local one are opened (the project-file
    // manager's open by default); true when a project was opened.
    void SetProjectOpener(std::function<bool(const std::string& path)> opener) { m_openProject = std::move(opener); }
    void SetLocalOpener(std::function<bool()> opener) { m_openLocal = std::move(opener); }

    // After OK: whether a local file was opened (the local-save flag is then
    // set) or a project of the account (it is cleared), the account name the
    // project was stored under, and the session it came from.
    bool OpenedLocalFile() const { return m_openedLocal; }
    const std::string& GetOpenedAccountName() const { return m_openedName; }
    const std::string& GetOpenedPath() const { return m_openedPath; }
    const std::string& GetSessionId() const { return m_setup.sessionId; }
    const std::string& GetUserId() const { return m_setup.userId; }

    int GetCurrentPage() const { return m_currentPage; }
    const TslOnlineProjectPage& GetPage() const { return m_page; }
    bool IsBusy() const;

    QLineEdit* FilterEdit() const { return m_filter; }
    QLineEdit* PageEdit() const { return m_pageText; }
    QRadioButton* ByNameButton() const { return m_byName; }
    QRadioButton* ByDateButton() const { return m_byDate; }
    QTableWidget* List() const { return m_list; }
    QPushButton* PrevButton() const { return m_prev; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* SearchButton() const { return m_search; }
    QPushButton* OpenButton() const { return m_open; }
    QPushButton* OpenLocalButton() const { return m_openLocalButton; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void RequestPage(int page);
    void OnPageReceived(int page, bool ok, TslOnlineProjectPage reply, std::string error, std::string sessionId,
        std::string userId);
    void RebuildList();
    void UpdatePaging();
    void OnOpen();
    void OnOpenLocal();
    void ShowError(const std::string& text);
    int Order() const;

    TslOnlineOpenSetup m_setup;
    TslOnlineProjectPage m_page;
    int m_currentPage = 1;
    bool m_started = false;
    bool m_closed = false;
    bool m_openedLocal = false;
    std::string m_openedName;
    std::string m_openedPath;
    std::function<bool(const std::string&)> m_openProject;
    std::function<bool()> m_openLocal;

    QLineEdit* m_filter = nullptr;
    QLineEdit* m_pageText = nullptr;
    QRadioButton* m_byName = nullptr;
    QRadioButton* m_byDate = nullptr;
    QTableWidget* m_list = nullptr;
    QPushButton* m_prev = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_search = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_openLocalButton = nullptr;
    // Last, so that it is cancelled and joined first, while everything its
    // delivery could reach still exists.
    std::unique_ptr<CWebServiceTask> m_task;
};
