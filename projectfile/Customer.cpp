#include "projectfile/Customer.h"

CCustomer* CCustomer::Clone() const
{
    CCustomer* copy = new CCustomer;
    copy->m_companyName = m_companyName;
    copy->m_cellPhone = m_cellPhone;
    copy->m_street = m_street;
    copy->m_street2 = m_street2;
    copy->m_city = m_city;
    copy->m_country = m_country;
    copy->m_email = m_email;
    copy->m_state = m_state;
    copy->m_zip = m_zip;
    copy->m_fax = m_fax;
    copy->m_firstName = m_firstName;
    copy->m_homePhone = m_homePhone;
    copy->m_lastName = m_lastName;
    copy->m_title = m_title;
    copy->m_workPhone = m_workPhone;
    copy->m_id = m_id;
    return copy;
}

void CCustomer::Clear()
{
    m_companyName.clear();
    m_cellPhone.clear();
    m_street.clear();
    m_street2.clear();
    m_city.clear();
    m_country.clear();
    m_email.clear();
    m_state.clear();
    m_zip.clear();
    m_fax.clear();
    m_firstName.clear();
    m_homePhone.clear();
    m_lastName.clear();
    m_title.clear();
    m_workPhone.clear();
    m_id = -1;
}
