#include "app/UpdateCheck.h"

#include "app/NetworkConsentDlg.h"
#include "app/Profile.h"
#include "app/online/AccountSettings.h"
#include "app/online/ProductUpdateClient.h"
#include "app/online/ProductUpdateDlg.h"
#include "app/online/RequestCancel.h"
#include "app/online/UpdateCheckDlg.h"
#include "app/online/WebServiceUrls.h"
#include "app/online/WebServiceUrlsReady.h"
#include "platform/qt/DialogRunner.h"
#include "core/ActivityLog.h"

#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <QUuid>

#include <ctime>

CUpdateCheck::CUpdateCheck()
    : m_check(&IsProductUpdateAvailable)
{
}

void CUpdateCheck::Start(QObject* receiver, std::function<void()> onFound)
{
    m_worker.Start([check = m_check, receiver, onFound = std::move(onFound)](std::stop_token stop) {
        if (!check(stop) || stop.stop_requested())
            return;
        // Queued: a call still waiting when the receiver goes is dropped.
        QMetaObject::invokeMethod(receiver, onFound, Qt::QueuedConnection);
    });
}

TslUpdateSettings ReadUpdateSettings()
{
    TslUpdateSettings settings;
    CProfile profile;
    // A random identifier of this installation, not of the computer.
    QString machineId = profile.value("Update/MachineID").toString();
    if (machineId.isEmpty()) {
        machineId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        profile.setValue("Update/MachineID", machineId);
    }
    settings.machineId = machineId.toStdString();
    CAccountSettings account;
    account.Load();
    settings.accountId = account.GetAccountId();
    return settings;
}

std::vector<std::string> RecentActivityLogFiles()
{
    std::vector<std::string> paths;
    const std::time_t now = std::time(nullptr);
    for (int day = 0; day <= 3; ++day)
        paths.push_back(GetActivityLog()->GetLogFilePath(now - day * 24 * 60 * 60));
    return paths;
}

bool IsProductUpdateAvailable(std::stop_token stop)
{
    const CThreadRequestCancel cancel(std::move(stop));
    CProductUpdateClient client(ReadUpdateSettings());
    if (CNetworkConsentDlg::IsGiven())
        client.SetLogFiles(RecentActivityLogFiles());
    return AskForUpdate(client, "auto").answer == EUpdateAnswer::Newer;
}

bool IsUpdateCheckAtStartup()
{
    return CProfile().value("Update/CheckAtStartup", true).toBool();
}

void SetUpdateCheckAtStartup(bool check)
{
    CProfile().setValue("Update/CheckAtStartup", check);
}

void RunProductUpdate(QWidget* frame, std::function<void()> exitRequest)
{
    static bool open = false;
    if (open)
        return;
    open = true;
    // Its own owner, so that no other wait on the table drops this one.
    auto* owner = new QObject(frame);
    QObject::connect(owner, &QObject::destroyed, [] { open = false; });
    WhenWebServiceUrlsReady(owner, GetWebServiceUrls(), [owner, exitRequest = std::move(exitRequest)] {
        auto client = std::make_unique<CProductUpdateClient>(ReadUpdateSettings());
        // The check the user asked for; the logs go only with the yes of
        // the first start.
        if (CNetworkConsentDlg::IsGiven())
            client->SetLogFiles(RecentActivityLogFiles());
        CProductUpdateDlg dialog(std::move(client));
        dialog.SetExitRequest(exitRequest);
        dialog.SetCheckAtStartup(IsUpdateCheckAtStartup());
        if (dialog.RunManualCheck()) {
            RunDialog(dialog);
            SetUpdateCheckAtStartup(dialog.GetCheckAtStartup());
        }
        owner->deleteLater();
    });
}
