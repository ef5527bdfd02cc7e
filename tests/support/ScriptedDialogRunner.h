#pragma once

#include "platform/qt/DialogRunner.h"

#include <QDialog>
#include <QString>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

// Answers modal dialogs from a script instead of a modal loop. Each queued
// step receives the dialog as it would appear to the user (shown, not yet
// closed), fills its fields and presses a button, typically by calling
// accept() or reject() or by clicking the dialog's own OK button, so the
// dialog's checks run as they do for a user. A dialog the step leaves open
// counts as cancelled, as closing the window would. Installed for the
// lifetime of the object; running a dialog with no step left fails the test
// through an exception naming the dialog.
class CScriptedDialogRunner final : public CDialogRunner {
public:
    using Step = std::function<void(QDialog&)>;

    CScriptedDialogRunner() { InstallDialogRunner(this); }
    ~CScriptedDialogRunner() override { InstallDialogRunner(nullptr); }
    CScriptedDialogRunner(const CScriptedDialogRunner&) = delete;
    CScriptedDialogRunner& operator=(const CScriptedDialogRunner&) = delete;

    void Then(Step step) { m_steps.push_back(std::move(step)); }
    void ThenAccept() { Then([](QDialog& d) { d.accept(); }); }
    void ThenReject() { Then([](QDialog& d) { d.reject(); }); }

    int Run(QDialog& dialog) override
    {
        m_seen.push_back(dialog.windowTitle());
        if (m_steps.empty())
            throw std::logic_error("no scripted answer for dialog \"" + dialog.windowTitle().toStdString() + "\"");
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        dialog.setResult(QDialog::Rejected);
        dialog.show();
        step(dialog);
        if (dialog.isVisible()) {
            dialog.hide();
            return QDialog::Rejected;
        }
        return dialog.result();
    }

    // The captions of the dialogs run so far, in order.
    const std::vector<QString>& Seen() const { return m_seen; }
    size_t Pending() const { return m_steps.size(); }

private:
    std::deque<Step> m_steps;
    std::vector<QString> m_seen;
};
