#pragma once

#include <QDialog>

// Whether the program may connect out on its own: the update check at
// start-up and the activity logs it sends with the installation's and the
// account's identifiers. The first start asks once and the answer stays in
// the profile ("Network/AllowAtStartup"); until the user has said yes,
// nothing leaves the machine unasked. The update check's own setting still
// decides whether a start checks.
class CNetworkConsentDlg : public QDialog {
    Q_OBJECT
public:
    explicit CNetworkConsentDlg(QWidget* parent = nullptr);

    // Yes: the dialog is accepted.
    static bool IsGiven();
    static bool WasAsked();
    static void SetGiven(bool given);
    // Runs the dialog when the question was never answered and keeps the
    // answer (closing the dialog is a no); then whether it is yes.
    static bool AskOnce(QWidget* parent);
};
