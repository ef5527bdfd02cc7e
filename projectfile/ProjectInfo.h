#pragma once

#include <string>

class CCustomer;

// The information record of the open project: name, status, dates, serial
// (PO) number, installer, the project's own customer and the job site. Plain
// texts, stored as given; dates are free text. One record for the process
// (GetProjectInfo); user-interface thread only.
class CProjectInfo {
public:
    CProjectInfo();
    CProjectInfo(const CProjectInfo&) = delete;
    CProjectInfo& operator=(const CProjectInfo&) = delete;
    virtual ~CProjectInfo();

    // The project's name as the project file keeps it (empty for a new
    // project until the document names it).
    virtual const std::string& GetName() const { return m_name; }
    virtual void SetName(const std::string& text) { m_name = text; }
    virtual const std::string& GetMeasurementDate() const { return m_measurementDate; }
    // Always true.
    virtual bool SetMeasurementDate(const std::string& text);
    virtual const std::string& GetStatus() const { return m_status; }
    virtual void SetStatus(const std::string& text) { m_status = text; }
    virtual const std::string& GetInstallationDate() const { return m_installationDate; }
    // Always true.
    virtual bool SetInstallationDate(const std::string& text);
    virtual const std::string& GetPoNumber() const { return m_poNumber; }
    virtual void SetPoNumber(const std::string& text) { m_poNumber = text; }
    virtual const std::string& GetInstaller() const { return m_installer; }
    virtual void SetInstaller(const std::string& text) { m_installer = text; }

    // The customer this record owns; never null, never replaced: callers
    // change it in place.
    virtual CCustomer* GetCustomer() const { return m_customer; }

    virtual const std::string& GetSiteStreet() const { return m_siteStreet; }
    virtual void SetSiteStreet(const std::string& text) { m_siteStreet = text; }
    virtual const std::string& GetSiteStreet2() const { return m_siteStreet2; }
    virtual void SetSiteStreet2(const std::string& text) { m_siteStreet2 = text; }
    virtual const std::string& GetSiteCity() const { return m_siteCity; }
    virtual void SetSiteCity(const std::string& text) { m_siteCity = text; }
    virtual const std::string& GetSiteState() const { return m_siteState; }
    virtual void SetSiteState(const std::string& text) { m_siteState = text; }
    virtual const std::string& GetSiteZip() const { return m_siteZip; }
    virtual void SetSiteZip(const std::string& text) { m_siteZip = text; }
    virtual const std::string& GetSiteCountry() const { return m_siteCountry; }
    virtual void SetSiteCountry(const std::string& text) { m_siteCountry = text; }
    virtual const std::string& GetInstruction() const { return m_instruction; }
    virtual void SetInstruction(const std::string& text) { m_instruction = text; }

    // Empties the thirteen texts and clears the customer in place, so that
    // pointers to it stay valid.
    virtual void Clear();

private:
    std::string m_name;
    std::string m_measurementDate;
    std::string m_status;
    std::string m_installationDate;
    std::string m_poNumber;
    std::string m_installer;
    CCustomer* m_customer = nullptr;
    std::string m_siteStreet;
    std::string m_siteStreet2;
    std::string m_siteCity;
    std::string m_siteState;
    std::string m_siteZip;
    std::string m_siteCountry;
    std::string m_instruction;
};

// The record of the open project, made on first use, destroyed at exit.
CProjectInfo* GetProjectInfo();
