#include "projectfile/ProjectInfo.h"

#include "projectfile/Customer.h"
#include "projectfile/CustomerFactory.h"

CProjectInfo::CProjectInfo()
    : m_customer(GetCustomerFactory()->Create())
{
}

CProjectInfo::~CProjectInfo()
{
    GetCustomerFactory()->Destroy(m_customer);
}

bool CProjectInfo::SetMeasurementDate(const std::string& text)
{
    m_measurementDate = text;
    return true;
}

bool CProjectInfo::SetInstallationDate(const std::string& text)
{
    m_installationDate = text;
    return true;
}

void CProjectInfo::Clear()
{
    m_name.clear();
    m_measurementDate.clear();
    m_status.clear();
    m_installationDate.clear();
    m_poNumber.clear();
    m_installer.clear();
    m_siteStreet.clear();
    m_siteStreet2.clear();
    m_siteCity.clear();
    m_siteState.clear();
    m_siteZip.clear();
    m_siteCountry.clear();
    m_instruction.clear();
    m_customer->Clear();
}

CProjectInfo* GetProjectInfo()
{
    static CProjectInfo info;
    return &info;
}
