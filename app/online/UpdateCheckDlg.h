#pragma once

#include "app/online/WebServiceTask.h"

#include <QDialog>

#include <string>

class CProductUpdateClient;
class QLabel;
class QPushButton;

// What an update check found, measured against the running version.
enum class EUpdateAnswer { Newer, NotNewer, NoOffer };

struct TslUpdateAnswer {
    EUpdateAnswer answer = EUpdateAnswer::NoOffer;
    // For a newer version: "New version available:  " and the offered
    // version up to its first line feed.
    std::string offerText;
};

// Writes the "UPDATE" activity-log entry with the argument ("auto" for the
// start-up check, "manual" for the user's), asks the update server and
// compares its offer with the running version. Blocks: run on a worker.
TslUpdateAnswer AskForUpdate(CProductUpdateClient& client, const std::string& logArgument);

// "Product Update": the waiting dialog of the user's update check. It checks
// on a worker as soon as it is shown and closes with OK by itself when a
// newer version is offered; otherwise it says why not and its button turns
// from "Cancel" to "OK" (which, like Cancel, closes it rejected). Closing it
// while the check runs cancels the requests and waits for the worker. The
// client must outlive the dialog.
class CUpdateCheckDlg : public QDialog {
    Q_OBJECT
public:
    explicit CUpdateCheckDlg(CProductUpdateClient& client, QWidget* parent = nullptr);
    ~CUpdateCheckDlg() override;

    // The offer text of a newer version, once the dialog closed with OK.
    const std::string& GetOfferText() const { return m_offerText; }
    bool IsRunning() const { return m_task.IsRunning(); }
    QLabel* TextLabel() const { return m_text; }
    QPushButton* Button() const { return m_button; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnAnswer(const TslUpdateAnswer& answer);

    CProductUpdateClient& m_client;
    QLabel* m_text = nullptr;
    QPushButton* m_button = nullptr;
    std::string m_offerText;
    bool m_started = false;
    bool m_closing = false;
    // Last, so that it is cancelled and joined before the rest goes.
    CWebServiceTask m_task;
};
