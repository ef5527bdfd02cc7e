#include "projectfile/CustomerFactory.h"

#include "projectfile/Customer.h"

CCustomer* CCustomerFactory::Clone(const CCustomer* record)
{
    return record ? record->Clone() : nullptr;
}

CCustomer* CCustomerFactory::Create()
{
    return new CCustomer;
}

bool CCustomerFactory::Destroy(CCustomer* record)
{
    delete record;
    return true;
}

CCustomerFactory* GetCustomerFactory()
{
    // Never destroyed: the records' owners release them through the factory
    // while the process exits, in any order.
    static CCustomerFactory* const factory = new CCustomerFactory;
    return factory;
}
