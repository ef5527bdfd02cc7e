#pragma once

#include <string>

class QWidget;

// What the Select Project to Open dialog opened: a local file, or a project
// of the account stored under its account name in the given session.
struct TslOnlineOpened {
    bool local = false;
    std::string accountName;
    std::string sessionId;
    std::string userId;
};

// Runs Select Project to Open in the session of the upload state (logging
// in with the account settings when there is none), with "Open Local File"
// beside "Open", and applies what it opened. True when a project was opened.
bool RunSelectOnlineProject(QWidget* parent);

// A local file (opened from anywhere, or a new project) makes File Save
// write locally again; a project of the account makes it store into the
// account under the project's name, in the session it was downloaded in.
void ApplyOnlineOpen(const TslOnlineOpened& opened);
// What every open of a local file and every new project applies.
inline void ApplyLocalProject()
{
    ApplyOnlineOpen(TslOnlineOpened { true, {}, {}, {} });
}
