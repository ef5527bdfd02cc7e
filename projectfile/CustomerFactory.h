#pragma once

class CCustomer;

// The one place where customer records are made and destroyed.
class CCustomerFactory {
public:
    CCustomerFactory() = default;
    CCustomerFactory(const CCustomerFactory&) = delete;
    CCustomerFactory& operator=(const CCustomerFactory&) = delete;
    virtual ~CCustomerFactory() = default;

    // The record's own Clone; null for null. The caller owns the copy.
    virtual CCustomer* Clone(const CCustomer* record);
    // A new empty record (every field empty, id -1) that the caller owns.
    virtual CCustomer* Create();
    // Destroys the record; null is accepted. Always true.
    virtual bool Destroy(CCustomer* record);
};

// Made on first use, kept until the process ends.
CCustomerFactory* GetCustomerFactory();
