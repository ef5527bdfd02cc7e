#pragma once

class QDialog;

// Every modal dialog of the program runs through the installed runner, so a
// test can fill in a dialog's fields and press OK or Cancel without a modal
// event loop. The runner never owns the dialog it is handed.
class CDialogRunner {
public:
    virtual ~CDialogRunner() = default;

    // Shows the dialog modally and returns its result (QDialog::Accepted or
    // QDialog::Rejected) once it has closed.
    virtual int Run(QDialog& dialog) = 0;
};

// The installed runner; the modal one (QDialog::exec) until another is
// installed. Installing null puts the modal one back.
CDialogRunner& GetDialogRunner();
void InstallDialogRunner(CDialogRunner* runner);

// GetDialogRunner().Run(dialog), then ReleaseInputGrabs: no modal window
// leaves the mouse held once it has closed.
int RunDialog(QDialog& dialog);

// Closes open popup menus and lets go of a mouse grab: no window may keep
// the mouse from the main window once its own work is over.
void ReleaseInputGrabs();
