#include "dialogs/customer/WabContacts.h"

#include "dialogs/customer/CustomerListColumns.h"
#include "dialogs/customer/VCardReader.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "platform/qt/DialogRunner.h"
#include "projectfile/Customer.h"
#include "projectfile/CustomerDatabase.h"
#include "projectfile/CustomerFactory.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QTableWidget>

namespace {

constexpr unsigned int kNoContactsWarning = 41775u;

} // namespace

bool CWabContacts::Open(const std::string& fileName)
{
    Close();
    std::string path = fileName;
    if (path.empty()) {
        CFileDialogPlatform* dialogs = FileDialogSlot::Get();
        if (dialogs == nullptr
            || !dialogs->AskOpenPath("Contact Files (*.vcf)|*.vcf|All Files (*.*)|*.*||", "vcf", "", &path))
            return false;
    }
    const TslVCardFile file = CVCardReader::ReadFile(path);
    if (!file.readable) {
        GetMessageHelper()->Warning(kNoContactsWarning, MB_OK);
        return false;
    }
    m_fileName = path;
    m_contacts = file.contacts;
    m_damaged = file.damaged;
    m_open = true;
    return true;
}

void CWabContacts::Close()
{
    m_open = false;
    m_fileName.clear();
    m_contacts.clear();
    m_damaged = 0;
}

const CWabContact* CWabContacts::GetContact(int entry) const
{
    return m_open && entry >= 0 && entry < GetContactCount() ? &m_contacts[static_cast<size_t>(entry)] : nullptr;
}

int CWabContacts::ListContacts(QTableWidget* list)
{
    if (!m_open)
        return -1;
    for (int entry = 0; entry < GetContactCount(); ++entry) {
        const int row = list->rowCount();
        WriteContactRow(list, row, m_contacts[static_cast<size_t>(entry)]);
        list->item(row, 0)->setData(Qt::UserRole, entry);
    }
    return GetContactCount();
}

void CWabContacts::ClearList(QTableWidget* list)
{
    list->setRowCount(0);
}

bool CWabContacts::FillCustomer(int entry, CCustomer* customer) const
{
    const CWabContact* contact = GetContact(entry);
    if (contact == nullptr || customer == nullptr)
        return false;
    customer->SetFirstName(contact->givenName);
    customer->SetLastName(contact->surname);
    customer->SetTitle(contact->title);
    customer->SetCompanyName(contact->company);
    customer->SetHomePhone(contact->homePhone);
    customer->SetCellPhone(contact->cellPhone);
    customer->SetWorkPhone(contact->workPhone);
    customer->SetFax(contact->fax);
    customer->SetEmail(contact->email);
    customer->SetStreet(contact->street);
    customer->SetStreet2(contact->street2);
    customer->SetCity(contact->city);
    customer->SetCountry(contact->country);
    customer->SetState(contact->state);
    customer->SetZip(contact->zip);
    if (customer->GetFirstName().empty() && customer->GetLastName().empty())
        customer->SetFirstName(contact->displayName);
    return true;
}

int CWabContacts::ImportAll()
{
    if (!m_open)
        return -1;
    CCustomerFactory* factory = GetCustomerFactory();
    CCustomerDatabase* database = GetCustomerDatabase();
    int read = 0;
    for (int entry = 0; entry < GetContactCount(); ++entry) {
        CCustomer* record = factory->Create();
        if (!FillCustomer(entry, record)) {
            factory->Destroy(record);
            continue;
        }
        ++read;
        if (!database->Add(record))
            factory->Destroy(record);
    }
    ReportReading(read);
    return read;
}

void CWabContacts::ReportReading(int read) const
{
    if (read == 0 && m_damaged == 0) {
        GetMessageHelper()->Warning(kNoContactsWarning, MB_OK);
        return;
    }
    if (m_damaged > 0) {
        const std::string text = m_damaged == 1
            ? "1 contact card of the file could not be read and was skipped."
            : std::to_string(m_damaged) + " contact cards of the file could not be read and were skipped.";
        GetMessageHelper()->NotifyText(text, MB_OK);
    }
}

void CWabContacts::ShowDetails(int entry, QWidget* owner) const
{
    const CWabContact* contact = GetContact(entry);
    if (contact == nullptr)
        return;
    QDialog details(owner);
    details.setWindowTitle(QString::fromStdString(contact->displayName));
    auto* form = new QFormLayout(&details);
    const std::pair<const char*, const std::string*> fields[] = { { "First Name:", &contact->givenName },
        { "Last Name:", &contact->surname }, { "Title:", &contact->title }, { "Business:", &contact->company },
        { "Home Phone:", &contact->homePhone }, { "Cell Phone:", &contact->cellPhone },
        { "Work Phone:", &contact->workPhone }, { "Fax:", &contact->fax }, { "Email:", &contact->email },
        { "Address:", &contact->street }, { "Address 2:", &contact->street2 }, { "City:", &contact->city },
        { "State:", &contact->state }, { "Country:", &contact->country }, { "Zip:", &contact->zip } };
    for (const auto& [label, value] : fields)
        form->addRow(QString::fromLatin1(label), new QLabel(QString::fromStdString(*value)));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &details, &QDialog::reject);
    form->addRow(buttons);
    RunDialog(details);
}
