#pragma once

#include <cstdint>
#include <string>

// One customer (contact) record: fifteen free texts and the number the
// customer database gave it (-1 while none has). Texts are stored as given,
// never validated or trimmed. A record lives on the heap and has one owner at
// a time (the customer database, the project information or whoever is
// building it), which releases it through CCustomerFactory::Destroy.
class CCustomer {
public:
    CCustomer() = default;
    CCustomer(const CCustomer&) = delete;
    CCustomer& operator=(const CCustomer&) = delete;
    virtual ~CCustomer() = default;

    // A new heap record with copies of every field, the id included; the
    // caller owns it.
    virtual CCustomer* Clone() const;

    virtual std::int32_t GetId() const { return m_id; }
    virtual void SetId(std::int32_t id) { m_id = id; }

    // Getters return a view of the stored text, valid until the field is set
    // again or the record is destroyed.
    virtual const std::string& GetFirstName() const { return m_firstName; }
    virtual void SetFirstName(const std::string& text) { m_firstName = text; }
    virtual const std::string& GetLastName() const { return m_lastName; }
    virtual void SetLastName(const std::string& text) { m_lastName = text; }
    virtual const std::string& GetCompanyName() const { return m_companyName; }
    virtual void SetCompanyName(const std::string& text) { m_companyName = text; }
    virtual const std::string& GetTitle() const { return m_title; }
    virtual void SetTitle(const std::string& text) { m_title = text; }
    virtual const std::string& GetHomePhone() const { return m_homePhone; }
    virtual void SetHomePhone(const std::string& text) { m_homePhone = text; }
    virtual const std::string& GetEmail() const { return m_email; }
    virtual void SetEmail(const std::string& text) { m_email = text; }
    virtual const std::string& GetWorkPhone() const { return m_workPhone; }
    virtual void SetWorkPhone(const std::string& text) { m_workPhone = text; }
    virtual const std::string& GetCellPhone() const { return m_cellPhone; }
    virtual void SetCellPhone(const std::string& text) { m_cellPhone = text; }
    virtual const std::string& GetFax() const { return m_fax; }
    virtual void SetFax(const std::string& text) { m_fax = text; }
    virtual const std::string& GetStreet() const { return m_street; }
    virtual void SetStreet(const std::string& text) { m_street = text; }
    virtual const std::string& GetStreet2() const { return m_street2; }
    virtual void SetStreet2(const std::string& text) { m_street2 = text; }
    virtual const std::string& GetCity() const { return m_city; }
    virtual void SetCity(const std::string& text) { m_city = text; }
    virtual const std::string& GetState() const { return m_state; }
    virtual void SetState(const std::string& text) { m_state = text; }
    virtual const std::string& GetZip() const { return m_zip; }
    virtual void SetZip(const std::string& text) { m_zip = text; }
    virtual const std::string& GetCountry() const { return m_country; }
    virtual void SetCountry(const std::string& text) { m_country = text; }

    // Every field empty and the id back to -1.
    virtual void Clear();

private:
    std::string m_companyName;
    std::string m_cellPhone;
    std::string m_street;
    std::string m_street2;
    std::string m_city;
    std::string m_country;
    std::string m_email;
    std::string m_state;
    std::string m_zip;
    std::string m_fax;
    std::string m_firstName;
    std::string m_homePhone;
    std::string m_lastName;
    std::string m_title;
    std::string m_workPhone;
    std::int32_t m_id = -1;
};
