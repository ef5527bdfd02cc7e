#pragma once

#include "app/online/WebServiceTask.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>
#include <string>

class CProductUpdateClient;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// "Product Update": shows the installed and the offered version and, on
// "Update Now", downloads the package on a worker, shows the download's
// progress and hands the verified package to the desktop. Only once a
// package was verified and handed over is the exit request called (the
// program then closes while the package is installed); a failed or
// unverified download is reported and the program keeps running.
//
// Closing the dialog while the download runs cancels it and waits for the
// worker; the partly written package is deleted.
class CProductUpdateDlg : public QDialog {
    Q_OBJECT
public:
    // The dialog owns the client (whose addresses come from the filled
    // address table).
    explicit CProductUpdateDlg(std::unique_ptr<CProductUpdateClient> client, QWidget* parent = nullptr);
    ~CProductUpdateDlg() override;

    CProductUpdateClient& Client() const { return *m_client; }

    // The start-up question: whether a newer version is offered (sets the
    // offer text). Blocks while it asks.
    bool IsUpdateAvailable();
    // Runs the waiting check dialog; true when it found a newer version,
    // whose offer text the dialog then shows.
    bool RunManualCheck();
    void SetOfferText(const std::string& text) { m_offerText = text; }
    const std::string& GetOfferText() const { return m_offerText; }

    // Called after the package was handed over: asks the program to exit.
    void SetExitRequest(std::function<void()> exitRequest) { m_exitRequest = std::move(exitRequest); }
    bool WasExitRequested() const { return m_exitRequested; }
    // How "Learn More" opens its address (the desktop's browser unless
    // replaced).
    void SetUrlOpener(std::function<bool(const QString&)> opener) { m_urlOpener = std::move(opener); }
    // The check box "Check update package when startup every time".
    void SetCheckAtStartup(bool check);
    bool GetCheckAtStartup() const;

    void OnUpdateNow();
    void OnLearnMore();
    // One tick of the refresh timer.
    void OnTimer();
    bool IsDownloading() const { return m_task.IsRunning(); }

    QPushButton* UpdateNowButton() const { return m_updateNow; }
    QPushButton* DownloadLaterButton() const { return m_downloadLater; }
    QPushButton* LearnMoreButton() const { return m_learnMore; }
    QLabel* InstalledLabel() const { return m_installed; }
    QLabel* OfferLabel() const { return m_offer; }
    QLabel* StatusLabel() const { return m_status; }
    QProgressBar* ProgressBar() const { return m_progress; }
    QTimer* RefreshTimer() const { return m_timer; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnDownloaded(std::int32_t result);

    std::unique_ptr<CProductUpdateClient> m_client;
    std::string m_offerText;
    std::function<void()> m_exitRequest;
    std::function<bool(const QString&)> m_urlOpener;
    bool m_exitRequested = false;
    bool m_closing = false;
    int m_waitStep = 0;
    QLabel* m_installed = nullptr;
    QLabel* m_offer = nullptr;
    QLabel* m_status = nullptr;
    QProgressBar* m_progress = nullptr;
    QPushButton* m_updateNow = nullptr;
    QPushButton* m_downloadLater = nullptr;
    QPushButton* m_learnMore = nullptr;
    QCheckBox* m_checkAtStartup = nullptr;
    QTimer* m_timer = nullptr;
    // Last, so that it is cancelled and joined before the client goes.
    CWebServiceTask m_task;
};
