#include "projectfile/CustomerXml.h"

#include "projectfile/Customer.h"
#include "projectfile/xml/TagList.h"

#include <memory>

CTagList* WriteCustomerXml(const CCustomer* customer)
{
    if (!customer)
        return nullptr;
    auto node = std::make_unique<CTagList>(CAttrString("customer"));
    node->SetAttribute("id", CAttrString(customer->GetId()));
    node->AddChild("firstname", customer->GetFirstName());
    node->AddChild("lastname", customer->GetLastName());
    node->AddChild("companyname", customer->GetCompanyName());
    node->AddChild("title", customer->GetTitle());
    node->AddChild("email", customer->GetEmail());
    node->AddChild("cellphone", customer->GetCellPhone());
    node->AddChild("street", customer->GetStreet());
    node->AddChild("street2", customer->GetStreet2());
    node->AddChild("city", customer->GetCity());
    node->AddChild("state", customer->GetState());
    node->AddChild("zip", customer->GetZip());
    node->AddChild("country", customer->GetCountry());
    node->AddChild("homephone", customer->GetHomePhone());
    node->AddChild("workphone", customer->GetWorkPhone());
    node->AddChild("fax", customer->GetFax());
    return node.release();
}

void ReadCustomerXml(CCustomer* customer, const CTagList* node)
{
    if (!customer || !node || !node->GetChildList())
        return;
    customer->SetFirstName(node->GetChildValue("firstname").str());
    customer->SetLastName(node->GetChildValue("lastname").str());
    customer->SetCompanyName(node->GetChildValue("companyname").str());
    customer->SetTitle(node->GetChildValue("title").str());
    customer->SetEmail(node->GetChildValue("email").str());
    customer->SetCellPhone(node->GetChildValue("cellphone").str());
    customer->SetStreet(node->GetChildValue("street").str());
    customer->SetStreet2(node->GetChildValue("street2").str());
    customer->SetCity(node->GetChildValue("city").str());
    customer->SetState(node->GetChildValue("state").str());
    customer->SetZip(node->GetChildValue("zip").str());
    customer->SetCountry(node->GetChildValue("country").str());
    customer->SetHomePhone(node->GetChildValue("homephone").str());
    customer->SetWorkPhone(node->GetChildValue("workphone").str());
    customer->SetFax(node->GetChildValue("fax").str());
}
