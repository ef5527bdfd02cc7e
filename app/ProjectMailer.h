#pragma once

#include <QStringList>

#include <string>

class QWidget;

// Hands the saved project to the desktop's mail program (xdg-email) with
// what it needs to open on another computer: the project file and every
// file of its diagram folder (the takeoff images), each attached.
class CProjectMailer {
public:
    // The mail program's arguments, an argument list and never a shell line:
    // the paths may hold anything.
    static QStringList Arguments(const std::string& projectPath, const std::string& diagramFolder);

    // Starts the mail program without waiting for it. When it cannot start,
    // or answers with a failure (no mail client set up, an attachment it
    // cannot read), the user is told over the window, if that still exists.
    static void Send(const QString& mailer, const QStringList& arguments, QWidget* window);
};
