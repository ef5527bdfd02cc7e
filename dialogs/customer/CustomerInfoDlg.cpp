#include "dialogs/customer/CustomerInfoDlg.h"

#include "dialogs/customer/CustomerCombos.h"
#include "projectfile/Customer.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

namespace {

struct CFieldRow {
    const char* name;
    const char* label;
};

const CFieldRow kRows[] = { { "firstName", "First Name:" }, { "lastName", "Last Name:" }, { "title", "Title:" },
    { "business", "Business:" }, { "homePhone", "Home Phone:" }, { "cellPhone", "Cell Phone:" },
    { "workPhone", "Work Phone:" }, { "fax", "Fax:" }, { "email", "Email:" }, { "street", "Address:" },
    { "street2", "Address 2:" }, { "city", "City:" } };

} // namespace

CCustomerInfoDlg::CCustomerInfoDlg(CCustomer* record, QWidget* parent)
    : QDialog(parent)
    , m_record(record)
{
    setWindowTitle(QStringLiteral("Customer Information"));
    auto* form = new QFormLayout(this);
    for (const CFieldRow& row : kRows) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(row.name));
        form->addRow(QString::fromLatin1(row.label), edit);
    }
    m_state = MakeStateCombo(QStringLiteral("state"));
    m_country = MakeCountryCombo(QStringLiteral("country"));
    auto* zip = new QLineEdit;
    zip->setObjectName(QStringLiteral("zip"));
    form->addRow(QStringLiteral("State:"), m_state);
    form->addRow(QStringLiteral("Zip:"), zip);
    form->addRow(QStringLiteral("Country:"), m_country);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);

    if (m_record != nullptr) {
        const CCustomer& c = *m_record;
        const std::string* values[] = { &c.GetFirstName(), &c.GetLastName(), &c.GetTitle(), &c.GetCompanyName(),
            &c.GetHomePhone(), &c.GetCellPhone(), &c.GetWorkPhone(), &c.GetFax(), &c.GetEmail(), &c.GetStreet(),
            &c.GetStreet2(), &c.GetCity() };
        for (size_t i = 0; i < std::size(kRows); ++i)
            Field(kRows[i].name)->setText(QString::fromStdString(*values[i]));
        Field("zip")->setText(QString::fromStdString(c.GetZip()));
        SetComboText(m_state, c.GetState());
        SetComboText(m_country, c.GetCountry());
    }
}

QLineEdit* CCustomerInfoDlg::Field(const char* name) const
{
    return findChild<QLineEdit*>(QString::fromLatin1(name));
}

void CCustomerInfoDlg::accept()
{
    if (m_record != nullptr) {
        auto text = [this](const char* name) { return Field(name)->text().toStdString(); };
        m_record->SetFirstName(text("firstName"));
        m_record->SetLastName(text("lastName"));
        m_record->SetTitle(text("title"));
        m_record->SetHomePhone(text("homePhone"));
        m_record->SetCellPhone(text("cellPhone"));
        m_record->SetWorkPhone(text("workPhone"));
        m_record->SetFax(text("fax"));
        m_record->SetEmail(text("email"));
        m_record->SetStreet(text("street"));
        m_record->SetStreet2(text("street2"));
        m_record->SetCompanyName(text("business"));
        m_record->SetCity(text("city"));
        m_record->SetCountry(m_country->currentText().toStdString());
        m_record->SetZip(text("zip"));
        m_record->SetState(m_state->currentText().toStdString());
    }
    QDialog::accept();
}
