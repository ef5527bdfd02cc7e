#pragma once

#include "dialogs/settings/SettingsPage.h"

#include <string>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// "User Settings": the contractor's own name, address, telephones, e-mail,
// company, web site, logo file and the two note texts the proposal and the
// printed pages take.
class CUserInfoPage : public CSettingsPage {
    Q_OBJECT
public:
    explicit CUserInfoPage(QWidget* parent = nullptr);

    bool OnApply() override;
    void OnBrowseLogo();

    QLineEdit* Field(const char* name) const;
    QComboBox* State() const { return m_state; }
    QPlainTextEdit* TermsAndNotes() const { return m_note1; }
    QPlainTextEdit* Comment() const { return m_note2; }

private:
    QComboBox* m_state = nullptr;
    QPlainTextEdit* m_note1 = nullptr;
    QPlainTextEdit* m_note2 = nullptr;
};
