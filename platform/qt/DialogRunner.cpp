#include "platform/qt/DialogRunner.h"

#include <QDialog>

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
    return GetDialogRunner().Run(dialog);
}
