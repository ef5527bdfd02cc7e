#include "dialogs/settings/UserInfoPage.h"

#include "core/SystemSetting.h"
#include "dialogs/customer/CustomerCombos.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "projectfile/FieldValidators.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <sys/stat.h>

namespace {

constexpr unsigned int kValidDirectoryMessageId = 41828u;

struct CField {
    const char* name;
    const char* label;
    int controlId;
    const std::string& (CSystemSetting::*get)() const;
};

const CField kFields[] = { { "firstName", "First Name:", 1319, &CSystemSetting::GetUserFirstName },
    { "lastName", "Last Name:", 1304, &CSystemSetting::GetUserLastName },
    { "street", "Street:", 1320, &CSystemSetting::GetUserStreet },
    { "city", "City:", 1321, &CSystemSetting::GetUserCity }, { "tel", "Tel:", 1311, &CSystemSetting::GetUserTel },
    { "zip", "Zip:", 1309, &CSystemSetting::GetUserZip }, { "fax", "Fax:", 1202, &CSystemSetting::GetUserFax },
    { "cell", "Cell:", 1323, &CSystemSetting::GetUserCell },
    { "email", "Email:", 1308, &CSystemSetting::GetUserEmailAddress },
    { "company", "Name:", 1306, &CSystemSetting::GetCompanyName },
    { "webSite", "Web Site:", 1324, &CSystemSetting::GetUserCompanyWebsite },
    { "logo", "Logo File: ", 1316, &CSystemSetting::GetCompanyLogoPath } };

} // namespace

CUserInfoPage::CUserInfoPage(QWidget* parent)
    : CSettingsPage(QStringLiteral("User Settings"), parent)
{
    CSystemSetting* settings = GetSystemSetting();
    auto* names = new QGroupBox(QStringLiteral("User Name"));
    auto* address = new QGroupBox(QStringLiteral("User Address"));
    auto* company = new QGroupBox(QStringLiteral("Company Information"));
    auto* notes = new QGroupBox(QStringLiteral("Note"));
    auto* nameForm = new QFormLayout(names);
    auto* addressForm = new QFormLayout(address);
    auto* companyForm = new QFormLayout(company);
    auto* noteForm = new QFormLayout(notes);
    m_state = MakeStateCombo(QStringLiteral("state"));
    SetComboText(m_state, settings->GetUserState());
    connect(m_state, &QComboBox::editTextChanged, this, [this] { SetModified(); });
    for (const CField& field : kFields) {
        auto* edit = new QLineEdit(QString::fromStdString((settings->*field.get)()));
        edit->setObjectName(QString::fromLatin1(field.name));
        SetControlId(edit, field.controlId);
        connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(); });
        const QString label = QString::fromLatin1(field.label);
        const std::string name = field.name;
        if (name == "firstName" || name == "lastName") {
            nameForm->addRow(label, edit);
        } else if (name == "company" || name == "webSite") {
            companyForm->addRow(label, edit);
        } else if (name == "logo") {
            auto* browse = new QPushButton(QStringLiteral("Browse"));
            connect(browse, &QPushButton::clicked, this, &CUserInfoPage::OnBrowseLogo);
            auto* row = new QHBoxLayout;
            row->addWidget(edit, 1);
            row->addWidget(browse);
            companyForm->addRow(label, row);
        } else {
            addressForm->addRow(label, edit);
            if (name == "city")
                addressForm->addRow(QStringLiteral("State:"), m_state);
        }
    }
    m_note2 = new QPlainTextEdit(QString::fromStdString(settings->GetUserNote2()));
    m_note1 = new QPlainTextEdit(QString::fromStdString(settings->GetUserNote1()));
    m_note2->setObjectName(QStringLiteral("comment"));
    m_note1->setObjectName(QStringLiteral("termsAndNotes"));
    noteForm->addRow(QStringLiteral("Comment:"), m_note2);
    noteForm->addRow(QStringLiteral("Terms and Notes:"), m_note1);
    auto* grid = new QGridLayout(this);
    grid->addWidget(names, 0, 0);
    grid->addWidget(company, 0, 1);
    grid->addWidget(address, 1, 0);
    grid->addWidget(notes, 1, 1);
}

QLineEdit* CUserInfoPage::Field(const char* name) const
{
    return findChild<QLineEdit*>(QString::fromLatin1(name));
}

void CUserInfoPage::OnBrowseLogo()
{
    CFileDialogPlatform* dialogs = FileDialogSlot::Get();
    std::string path;
    if (dialogs != nullptr
        && dialogs->AskOpenPath("Bitmap Files (*.bmp)|*.bmp|GIF Files (*.gif)|*.gif|JPEG Files (*.jpg;*.jpeg)|"
                                "*.jpg;*.jpeg|All Files (*.*)|*.*||",
            "", "", &path)) {
        Field("logo")->setText(QString::fromStdString(path));
        SetModified();
    }
}

bool CUserInfoPage::OnApply()
{
    // The logo must be an existing file when one is named.
    std::string logo = Field("logo")->text().trimmed().toStdString();
    struct stat info { };
    if (!logo.empty() && (logo.front() != '/' || ::stat(logo.c_str(), &info) != 0 || !S_ISREG(info.st_mode))) {
        GetMessageHelper()->Warning(kValidDirectoryMessageId, MB_OK, Window());
        FocusInvalidField(1316, Window());
        return false;
    }
    CSystemSetting* s = GetSystemSetting();
    auto text = [this](const char* name) { return Field(name)->text().toStdString(); };
    s->SetUserFirstName(text("firstName"));
    s->SetUserLastName(text("lastName"));
    s->SetCompanyName(text("company"));
    s->SetUserEmailAddress(text("email"));
    s->SetUserStreet(text("street"));
    s->SetUserCity(text("city"));
    s->SetUserState(m_state->currentText().toStdString());
    s->SetUserZip(text("zip"));
    s->SetUserTel(text("tel"));
    s->SetUserCell(text("cell"));
    s->SetUserFax(text("fax"));
    s->SetUserCompanyWebsite(text("webSite"));
    s->SetCompanyLogoPath(logo);
    s->SetUserNote1(m_note1->toPlainText().toStdString());
    s->SetUserNote2(m_note2->toPlainText().toStdString());
    SetModified(false);
    return true;
}
