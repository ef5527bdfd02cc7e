#pragma once

#include "app/online/AccountSettings.h"

#include <QDialog>

class CWebServiceUrls;
class QLineEdit;
class QWidget;

// The online account's identity: account id, password, company id and the
// web server address. It shows the values of the account settings, except
// the address, which is always the web-service root in use; OK writes all
// four back (the address shown included), Cancel writes nothing. The
// password is typed and shown masked.
class CAccountSetupDlg : public QDialog {
    Q_OBJECT
public:
    CAccountSetupDlg(CAccountSettings& settings, const std::string& webServiceRoot, QWidget* parent = nullptr);

    QLineEdit* AccountIdEdit() const { return m_accountId; }
    QLineEdit* PasswordEdit() const { return m_password; }
    QLineEdit* CompanyIdEdit() const { return m_companyId; }
    QLineEdit* ServerAddressEdit() const { return m_serverAddress; }

    void accept() override;

private:
    CAccountSettings& m_settings;
    QLineEdit* m_accountId = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_companyId = nullptr;
    QLineEdit* m_serverAddress = nullptr;
};

// The "Account Setup..." command: reads account.ini, fills the address table
// on a worker when it is not yet filled (the window stays usable meanwhile),
// then runs the dialog through the dialog runner and saves on OK. A second
// call while the table is being filled is dropped. Reports a failed save.
void RunAccountSetup(QWidget* parent);
// The same with another table and settings file (tests).
void RunAccountSetup(QWidget* parent, CWebServiceUrls& urls, CAccountSettings settings);
