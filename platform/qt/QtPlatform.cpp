#include "platform/qt/QtPlatform.h"

#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtMessageWindow.h"

void InstallQtPlatform()
{
    // Lives as long as the program: message boxes may be shown until exit.
    static CQtMessageBox messageBox;
    InstallMessageBoxPlatform(&messageBox);
    static CQtMessageWindowFactory messageWindows;
    InstallMessageWindowFactory(&messageWindows);
}
