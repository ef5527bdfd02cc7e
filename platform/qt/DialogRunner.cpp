#include "platform/qt/DialogRunner.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace {

class CModalDialogRunner final : public CDialogRunner {
public:
    int Run(QDialog& dialog) override { return dialog.exec(); }
};

CDialogRunner* g_runner = nullptr;

} // namespace

CDialogRunner& GetDialogRunner()
{
    static CModalDialogRunner modal;
    return g_runner != nullptr ? *g_runner : modal;
}

void InstallDialogRunner(CDialogRunner* runner)
{
    g_runner = runner;
}

int RunDialog(QDialog& dialog)
{
    const int result = GetDialogRunner().Run(dialog);
    // Whatever a dialog leaves holding the mouse (a popup still open, a grab
    // begun during a press) is let go once it closes, so that the main
    // window takes clicks again.
    ReleaseInputGrabs();
    return result;
}

void ReleaseInputGrabs()
{
    for (int i = 0; i < 16 && QApplication::activePopupWidget() != nullptr; ++i)
        QApplication::activePopupWidget()->close();
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}
