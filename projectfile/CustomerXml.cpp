#include "projectfile/CustomerXml.h"

#include "core/Utf8Text.h"
#include "projectfile/Customer.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/TextEncoding.h"

#include <memory>
#include <string>

namespace {

// Written only as UTF-8: one value the next load could not read as UTF-8
// would have the whole file taken as the Windows program's code page.
CAttrString Field(const std::string& text)
{
    return CAttrString(ToValidUtf8(text));
}

// A value that is not UTF-8 was written by the Windows program, in its code
// page; the other fields and records keep their own bytes.
std::string FieldText(const CTagList* node, const char* name)
{
    const std::string text = node->GetChildValue(name).str();
    return IsValidUtf8(text) ? text : Windows1252ToUtf8(text);
}

} // namespace

CTagList* WriteCustomerXml(const CCustomer* customer)
{
    if (!customer)
        return nullptr;
    auto node = std::make_unique<CTagList>(CAttrString("customer"));
    node->SetAttribute("id", CAttrString(customer->GetId()));
    node->AddChild("firstname", Field(customer->GetFirstName()));
    node->AddChild("lastname", Field(customer->GetLastName()));
    node->AddChild("companyname", Field(customer->GetCompanyName()));
    node->AddChild("title", Field(customer->GetTitle()));
    node->AddChild("email", Field(customer->GetEmail()));
    node->AddChild("cellphone", Field(customer->GetCellPhone()));
    node->AddChild("street", Field(customer->GetStreet()));
    node->AddChild("street2", Field(customer->GetStreet2()));
    node->AddChild("city", Field(customer->GetCity()));
    node->AddChild("state", Field(customer->GetState()));
    node->AddChild("zip", Field(customer->GetZip()));
    node->AddChild("country", Field(customer->GetCountry()));
    node->AddChild("homephone", Field(customer->GetHomePhone()));
    node->AddChild("workphone", Field(customer->GetWorkPhone()));
    node->AddChild("fax", Field(customer->GetFax()));
    return node.release();
}

void ReadCustomerXml(CCustomer* customer, const CTagList* node)
{
    if (!customer || !node || !node->GetChildList())
        return;
    customer->SetFirstName(FieldText(node, "firstname"));
    customer->SetLastName(FieldText(node, "lastname"));
    customer->SetCompanyName(FieldText(node, "companyname"));
    customer->SetTitle(FieldText(node, "title"));
    customer->SetEmail(FieldText(node, "email"));
    customer->SetCellPhone(FieldText(node, "cellphone"));
    customer->SetStreet(FieldText(node, "street"));
    customer->SetStreet2(FieldText(node, "street2"));
    customer->SetCity(FieldText(node, "city"));
    customer->SetState(FieldText(node, "state"));
    customer->SetZip(FieldText(node, "zip"));
    customer->SetCountry(FieldText(node, "country"));
    customer->SetHomePhone(FieldText(node, "homephone"));
    customer->SetWorkPhone(FieldText(node, "workphone"));
    customer->SetFax(FieldText(node, "fax"));
}
