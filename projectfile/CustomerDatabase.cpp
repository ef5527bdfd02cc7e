#include "projectfile/CustomerDatabase.h"

#include "projectfile/Customer.h"
#include "projectfile/CustomerFactory.h"

#include <string>

CCustomerDatabase::~CCustomerDatabase()
{
    RemoveAll();
}

int CCustomerDatabase::GetCount() const
{
    return static_cast<int>(m_records.size());
}

CCustomer* CCustomerDatabase::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_records[static_cast<std::size_t>(index)];
}

bool CCustomerDatabase::RemoveAt(int index)
{
    CCustomer* record = GetAt(index);
    if (!record)
        return false;
    m_records.erase(m_records.begin() + index);
    GetCustomerFactory()->Destroy(record);
    return true;
}

bool CCustomerDatabase::Remove(CCustomer* record)
{
    if (!record)
        return false;
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        if (m_records[i] == record)
            return RemoveAt(static_cast<int>(i));
    }
    return false;
}

bool CCustomerDatabase::Add(CCustomer* record)
{
    if (!record || !IsAcceptable(record))
        return false;
    const std::string lastName = record->GetLastName();
    const std::string firstName = record->GetFirstName();
    if (record->GetId() == -1)
        record->SetId(GetCount());
    // std::string compares as unsigned bytes, which for UTF-8 is the order of
    // the character codes.
    auto at = m_records.begin();
    for (; at != m_records.end(); ++at) {
        const int byLast = lastName.compare((*at)->GetLastName());
        if (byLast < 0)
            break;
        if (byLast == 0 && firstName.compare((*at)->GetFirstName()) < 0)
            break;
    }
    m_records.insert(at, record);
    return true;
}

bool CCustomerDatabase::IsAcceptable(const CCustomer* record) const
{
    if (!record)
        return false;
    if (record->GetFirstName().empty() && record->GetLastName().empty() && record->GetEmail().empty())
        return false;
    for (const CCustomer* held : m_records) {
        if (Matches(record, held))
            return false;
    }
    return true;
}

bool CCustomerDatabase::Matches(const CCustomer* a, const CCustomer* b)
{
    if (!a || !b)
        return false;
    return a->GetFirstName() == b->GetFirstName() && a->GetLastName() == b->GetLastName()
        && a->GetEmail() == b->GetEmail() && a->GetTitle() == b->GetTitle()
        && a->GetCompanyName() == b->GetCompanyName() && a->GetHomePhone() == b->GetHomePhone()
        && a->GetCellPhone() == b->GetCellPhone() && a->GetWorkPhone() == b->GetWorkPhone()
        && a->GetFax() == b->GetFax() && a->GetStreet() == b->GetStreet()
        && a->GetStreet2() == b->GetStreet2() && a->GetCity() == b->GetCity()
        && a->GetState() == b->GetState() && a->GetCountry() == b->GetCountry() && a->GetZip() == b->GetZip();
}

void CCustomerDatabase::RemoveAll()
{
    for (CCustomer* record : m_records)
        GetCustomerFactory()->Destroy(record);
    m_records.clear();
}

CCustomerDatabase* GetCustomerDatabase()
{
    static CCustomerDatabase database;
    return &database;
}
