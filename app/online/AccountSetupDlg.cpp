#include "app/online/AccountSetupDlg.h"

#include "app/online/OnlineStrings.h"
#include "app/online/WebServiceUrls.h"
#include "app/online/WebServiceUrlsReady.h"
#include "core/StringTable.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "platform/qt/DialogRunner.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

constexpr unsigned int kSaveFailedTextId = 42202u; // "The file \"%1\" could not be saved (%2)."

QString Text(unsigned int id)
{
    return QString::fromStdString(GetTslString(id));
}

QLineEdit* AddField(QFormLayout* form, unsigned int labelId, const std::string& value, const char* name)
{
    auto* edit = new QLineEdit(QString::fromStdString(value));
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(static_cast<int>(CAccountSettings::kMaxValueLength));
    form->addRow(Text(labelId), edit);
    return edit;
}

} // namespace

CAccountSetupDlg::CAccountSetupDlg(CAccountSettings& settings, const std::string& webServiceRoot, QWidget* parent)
    : QDialog(parent)
    , m_settings(settings)
{
    setWindowTitle(Text(kAccountSetupCaptionId));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    m_accountId = AddField(form, kAccountIdLabelId, settings.GetAccountId(), "accountId");
    m_password = AddField(form, kPasswordLabelId, settings.GetPassword(), "password");
    m_password->setEchoMode(QLineEdit::Password);
    m_companyId = AddField(form, kCompanyIdLabelId, settings.GetCompanyId(), "companyId");
    m_serverAddress = AddField(form, kWebServerAddressLabelId, webServiceRoot, "serverAddress");
    m_serverAddress->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void CAccountSetupDlg::accept()
{
    m_settings.SetAccountId(m_accountId->text().toStdString());
    m_settings.SetPassword(m_password->text().toStdString());
    m_settings.SetCompanyId(m_companyId->text().toStdString());
    m_settings.SetServerAddress(m_serverAddress->text().toStdString());
    QDialog::accept();
}

void RunAccountSetup(QWidget* parent)
{
    RunAccountSetup(parent, GetWebServiceUrls(), CAccountSettings());
}

void RunAccountSetup(QWidget* parent, CWebServiceUrls& urls, CAccountSettings settings)
{
    auto shared = std::make_shared<CAccountSettings>(std::move(settings));
    shared->Load();
    QPointer<QWidget> owner(parent);
    CWebServiceUrls* table = &urls;
    WhenWebServiceUrlsReady(parent, urls, [owner, table, shared] {
        if (!owner)
            return;
        CAccountSetupDlg dialog(*shared, table->GetWebServiceRoot(), owner);
        if (RunDialog(dialog) != QDialog::Accepted)
            return;
        if (!shared->Save()) {
            const std::string why = std::strerror(errno);
            GetMessageHelper()->ShowText(FillTslString(kSaveFailedTextId, shared->GetPath(), why), kErrorCaptionId,
                MB_OK | MB_ICONSTOP, nullptr);
        }
    });
}
