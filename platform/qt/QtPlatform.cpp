#include "platform/qt/QtPlatform.h"

#include "platform/qt/QtCursorPlatform.h"
#include "platform/qt/QtDialogControls.h"
#include "platform/qt/QtFileDialog.h"
#include "platform/qt/QtFontMaker.h"
#include "platform/qt/QtGraphicsPlatform.h"
#include "platform/qt/QtImageFactory.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtMessageWindow.h"

#include <QLocale>

void UseProgramNumberFormat()
{
    QLocale::setDefault(QLocale::c());
}

void InstallQtPlatform()
{
    UseProgramNumberFormat();
    // Lives as long as the program: message boxes may be shown until exit.
    static CQtMessageBox messageBox;
    InstallMessageBoxPlatform(&messageBox);
    static CQtMessageWindowFactory messageWindows;
    InstallMessageWindowFactory(&messageWindows);
    static CQtFontMaker fontMaker;
    FontMakerSlot::Install(&fontMaker);
    static CQtImageFactory imageFactory;
    ImageFactorySlot::Install(&imageFactory);
    static CQtGraphicsPlatform graphics;
    GraphicsPlatformSlot::Install(&graphics);
    static CQtDialogControls dialogControls;
    DialogControlPlatformSlot::Install(&dialogControls);
    static CQtFileDialog fileDialog;
    FileDialogSlot::Install(&fileDialog);
    static CQtCursorPlatform cursor;
    CursorPlatformSlot::Install(&cursor);
}
