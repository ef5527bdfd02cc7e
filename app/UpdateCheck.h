#pragma once

#include "app/BackgroundWorker.h"

#include <QObject>

#include <functional>
#include <stop_token>
#include <string>
#include <vector>

// The silent product-update check at start-up. It asks on a worker whether a
// newer version is available and, when one is, posts onFound to the
// receiver's thread (the main window runs the "Product Update..." command
// there). No answer, no network or a failure leave no trace. The check is
// stopped and waited for by Stop (at shutdown) or when the object goes; the
// receiver must outlive it.
class CUpdateCheck {
public:
    using Check = std::function<bool(std::stop_token)>;

    CUpdateCheck();

    // Replaces the question the worker asks (the tests' scripted checks).
    void SetCheck(Check check) { m_check = std::move(check); }
    void Start(QObject* receiver, std::function<void()> onFound);
    bool IsRunning() const { return m_worker.IsRunning(); }
    void Stop() { m_worker.Stop(); }

private:
    Check m_check;
    CBackgroundWorker m_worker;
};

struct TslUpdateSettings;
class QWidget;

// Whether the update server offers a newer version than this one (after the
// recent activity logs were sent). No answer counts as no.
bool IsProductUpdateAvailable(std::stop_token stop);
// The identifiers the update server is told, from the profile and the
// account.
TslUpdateSettings ReadUpdateSettings();
std::vector<std::string> RecentActivityLogFiles();

// The "Product Update..." command: once the address table is filled, the
// waiting check and, for a newer version, the update dialog, one run at a
// time. After a verified package was handed over, exitRequest is called.
void RunProductUpdate(QWidget* frame, std::function<void()> exitRequest);
// The update dialog's "Check update package when startup every time"
// ("Update/CheckAtStartup", on unless turned off).
bool IsUpdateCheckAtStartup();
void SetUpdateCheckAtStartup(bool check);
