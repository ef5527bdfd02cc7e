#include "dialogs/project/CustomInfoPage.h"

#include "dialogs/customer/CustomerCombos.h"
#include "dialogs/customer/CustomerDatabasePage.h"
#include "dialogs/customer/CustomerListColumns.h"
#include "dialogs/customer/LoadFromOutlookDlg.h"
#include "platform/qt/DialogRunner.h"
#include "projectfile/Customer.h"
#include "projectfile/CustomerDatabase.h"
#include "projectfile/CustomerFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct CRow {
    const char* name;
    const char* label;
};

const CRow kFields[] = { { "firstName", "First Name:" }, { "lastName", "Last Name:" }, { "title", "Title:" },
    { "business", "Business:" }, { "homePhone", "Home Phone:" }, { "cellPhone", "Cell Phone:" },
    { "workPhone", "Work Phone:" }, { "fax", "Fax:" }, { "email", "Email:" }, { "street", "Address:" },
    { "street2", "Address 2:" }, { "city", "City:" }, { "zip", "Zip:" } };

} // namespace

CCustomInfoPage::CCustomInfoPage(CCustomer* customer, QWidget* parent)
    : QWidget(parent)
    , m_customer(customer)
{
    auto* group = new QGroupBox(QStringLiteral("Customer  Contact  Information "));
    auto* grid = new QGridLayout(group);
    int row = 0;
    for (const CRow& field : kFields) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(field.name));
        grid->addWidget(new QLabel(QString::fromLatin1(field.label)), row / 2, (row % 2) * 2);
        grid->addWidget(edit, row / 2, (row % 2) * 2 + 1);
        ++row;
    }
    m_state = MakeStateCombo(QStringLiteral("state"));
    m_country = MakeCountryCombo(QStringLiteral("country"));
    grid->addWidget(new QLabel(QStringLiteral("State:")), row / 2, (row % 2) * 2);
    grid->addWidget(m_state, row / 2, (row % 2) * 2 + 1);
    ++row;
    grid->addWidget(new QLabel(QStringLiteral("Country:")), row / 2, (row % 2) * 2);
    grid->addWidget(m_country, row / 2, (row % 2) * 2 + 1);

    m_saveToDatabase = new QCheckBox(QStringLiteral("Save to database"));
    m_saveToDatabase->setChecked(true);
    auto* fromDatabase = new QPushButton(QStringLiteral("Load from Database"));
    auto* fromContacts = new QPushButton(QStringLiteral("Load from Outlook"));
    fromDatabase->setObjectName(fromDatabase->text());
    fromContacts->setObjectName(fromContacts->text());
    connect(fromDatabase, &QPushButton::clicked, this, &CCustomInfoPage::OnLoadFromDatabase);
    connect(fromContacts, &QPushButton::clicked, this, &CCustomInfoPage::OnLoadFromOutlook);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_saveToDatabase);
    buttons->addStretch(1);
    buttons->addWidget(fromDatabase);
    buttons->addWidget(fromContacts);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    layout->addStretch(1);
    if (m_customer != nullptr)
        Load(*m_customer);
    // A new project's customer starts in the first country of the list.
    if ((m_customer == nullptr || IsBlankCustomer(*m_customer)) && m_country->currentText().isEmpty()
        && m_country->count() > 0)
        m_country->setCurrentIndex(0);
}

QLineEdit* CCustomInfoPage::Field(const char* name) const
{
    return findChild<QLineEdit*>(QString::fromLatin1(name));
}

void CCustomInfoPage::Load(const CCustomer& c)
{
    const std::string* values[] = { &c.GetFirstName(), &c.GetLastName(), &c.GetTitle(), &c.GetCompanyName(),
        &c.GetHomePhone(), &c.GetCellPhone(), &c.GetWorkPhone(), &c.GetFax(), &c.GetEmail(), &c.GetStreet(),
        &c.GetStreet2(), &c.GetCity(), &c.GetZip() };
    for (size_t i = 0; i < std::size(kFields); ++i)
        Field(kFields[i].name)->setText(QString::fromStdString(*values[i]));
    SetComboText(m_state, c.GetState());
    SetComboText(m_country, c.GetCountry());
}

void CCustomInfoPage::StoreToCustomer(CCustomer* record) const
{
    if (record == nullptr)
        return;
    auto text = [this](const char* name) { return Field(name)->text().toStdString(); };
    record->SetFirstName(text("firstName"));
    record->SetLastName(text("lastName"));
    record->SetTitle(text("title"));
    record->SetCompanyName(text("business"));
    record->SetHomePhone(text("homePhone"));
    record->SetCellPhone(text("cellPhone"));
    record->SetWorkPhone(text("workPhone"));
    record->SetFax(text("fax"));
    record->SetEmail(text("email"));
    record->SetStreet(text("street"));
    record->SetStreet2(text("street2"));
    record->SetCity(text("city"));
    record->SetState(m_state->currentText().toStdString());
    record->SetCountry(m_country->currentText().toStdString());
    record->SetZip(text("zip"));
}

void CCustomInfoPage::SaveToDatabase()
{
    if (!m_shown || m_customer == nullptr)
        return;
    StoreToCustomer(m_customer);
    if (!m_saveToDatabase->isChecked())
        return;
    CCustomerDatabase* database = GetCustomerDatabase();
    for (int i = 0; i < database->GetCount(); ++i) {
        CCustomer* record = database->GetAt(i);
        if (record->GetFirstName() == m_customer->GetFirstName()
            && record->GetLastName() == m_customer->GetLastName()) {
            StoreToCustomer(record);
            return;
        }
    }
    CCustomerFactory* factory = GetCustomerFactory();
    CCustomer* clone = factory->Clone(m_customer);
    if (!database->Add(clone))
        factory->Destroy(clone);
}

void CCustomInfoPage::OnLoadFromDatabase()
{
    CCustomerDatabasePage picker(this);
    if (RunDialog(picker) != QDialog::Accepted || picker.GetChosen() == nullptr)
        return;
    const CCustomer* chosen = picker.GetChosen();
    Load(*chosen);
}

void CCustomInfoPage::OnLoadFromOutlook()
{
    CLoadFromOutlookDlg contacts(std::string(), this);
    if (RunDialog(contacts) != QDialog::Accepted || !contacts.GetResult())
        return;
    const CWabContact& c = *contacts.GetResult();
    CCustomer copy;
    copy.SetFirstName(c.givenName);
    copy.SetLastName(c.surname);
    copy.SetTitle(c.title);
    copy.SetCompanyName(c.company);
    copy.SetHomePhone(c.homePhone);
    copy.SetCellPhone(c.cellPhone);
    copy.SetWorkPhone(c.workPhone);
    copy.SetFax(c.fax);
    copy.SetEmail(c.email);
    copy.SetStreet(c.street);
    copy.SetStreet2(c.street2);
    copy.SetCity(c.city);
    copy.SetState(c.state);
    copy.SetCountry(c.country);
    copy.SetZip(c.zip);
    if (copy.GetLastName().empty() && copy.GetFirstName().empty())
        copy.SetFirstName(c.displayName);
    Load(copy);
}
