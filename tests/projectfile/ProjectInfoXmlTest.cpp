#include "projectfile/ProjectInfoXml.h"

#include "projectfile/Customer.h"
#include "projectfile/CustomerXml.h"
#include "projectfile/ProjectInfo.h"

#include "projectfile/SectionTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

void FillInfo(CProjectInfo& info)
{
    info.SetName("Smith <kitchen> & bath");
    info.SetStatus("Measured");
    info.SetPoNumber("PO-17");
    info.SetMeasurementDate("7/4/2006");
    info.SetInstallationDate("8/1/2006");
    info.SetInstaller("Bob");
    info.SetSiteStreet("1 Main St");
    info.SetSiteStreet2("Apt \"2\"");
    info.SetSiteCity("Austin");
    info.SetSiteState("TX");
    info.SetSiteZip("78701");
    info.SetSiteCountry("US");
    info.SetInstruction("Call first\nback door");
    CCustomer* customer = info.GetCustomer();
    customer->SetFirstName("Anna");
    customer->SetLastName("Smith");
    customer->SetEmail("anna@example.com");
    customer->SetFax("555-0199");
}

std::vector<std::string> ChildNames(const CTagList* node)
{
    std::vector<std::string> names;
    const CXMLFormatList* children = node->GetChildList();
    for (POSITION position = children ? children->GetHeadPosition() : nullptr; position;)
        names.push_back(children->GetNext(position)->Name().str());
    return names;
}

TEST(ProjectInfoXml, WritesTheFieldsTheSiteAddressAndTheCustomerInOrder)
{
    CProjectInfo info;
    std::unique_ptr<CTagList> node(WriteProjectInfoXml(&info));
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(ChildNames(node.get()),
        (std::vector<std::string> { "name", "status", "po_number", "measurement_date", "installtion_date",
            "installer", "site_address", "customer" }));
    EXPECT_EQ(ChildNames(node->FindChild("site_address")),
        (std::vector<std::string> { "street", "street2", "city", "state", "zip", "country", "instruction" }));
    EXPECT_EQ(ChildNames(node->FindChild("customer")),
        (std::vector<std::string> { "firstname", "lastname", "companyname", "title", "email", "cellphone",
            "street", "street2", "city", "state", "zip", "country", "homephone", "workphone", "fax" }));
    EXPECT_EQ(node->FindChild("customer")->GetAttribute("id"), "-1");
    EXPECT_EQ(WriteProjectInfoXml(nullptr), nullptr);
}

TEST(ProjectInfoXml, EveryFieldTheNameIncludedComesBackThroughAFile)
{
    CProjectInfo saved;
    FillInfo(saved);
    const std::string text = FormatNode(WriteProjectInfoXml(&saved));
    EXPECT_NE(text.find("<name>Smith &lt;kitchen&gt; &amp; bath</name>"), std::string::npos) << text;

    ParsedSection parsed(text);
    CProjectInfo loaded;
    ReadProjectInfoXml(&loaded, parsed.Root());
    EXPECT_EQ(loaded.GetName(), "Smith <kitchen> & bath");
    EXPECT_EQ(loaded.GetSiteStreet2(), "Apt \"2\"");
    EXPECT_EQ(loaded.GetInstruction(), "Call first\nback door");
    EXPECT_EQ(loaded.GetCustomer()->GetFax(), "555-0199");
    EXPECT_EQ(FormatNode(WriteProjectInfoXml(&loaded)), text);
}

TEST(ProjectInfoXml, ReadingLeavesWhatTheElementDoesNotCarry)
{
    CProjectInfo info;
    FillInfo(info);

    CTagList empty(CAttrString("projectinfo"));
    ReadProjectInfoXml(&info, &empty);
    EXPECT_EQ(info.GetStatus(), "Measured");

    // Only "name": the other project fields are emptied, the job site and the
    // customer stay. Of two names the first counts.
    CTagList onlyName(CAttrString("projectinfo"));
    onlyName.AddChild("name", "First");
    onlyName.AddChild("name", "Second");
    ReadProjectInfoXml(&info, &onlyName);
    EXPECT_EQ(info.GetName(), "First");
    EXPECT_EQ(info.GetStatus(), "");
    EXPECT_EQ(info.GetInstaller(), "");
    EXPECT_EQ(info.GetSiteCity(), "Austin");
    EXPECT_EQ(info.GetCustomer()->GetLastName(), "Smith");

    ReadProjectInfoXml(&info, nullptr);
    ReadProjectInfoXml(nullptr, &onlyName);
    EXPECT_EQ(info.GetName(), "First");
}

TEST(CustomerXml, ReadsTheFieldsButNotTheId)
{
    CCustomer saved;
    saved.SetId(5);
    saved.SetLastName("Young");
    saved.SetWorkPhone("555-0101");
    std::unique_ptr<CTagList> node(WriteCustomerXml(&saved));
    CCustomer loaded;
    loaded.SetCity("Old city");
    ReadCustomerXml(&loaded, node.get());
    EXPECT_EQ(loaded.GetLastName(), "Young");
    EXPECT_EQ(loaded.GetWorkPhone(), "555-0101");
    EXPECT_EQ(loaded.GetCity(), "");
    EXPECT_EQ(loaded.GetId(), -1);

    CTagList childless(CAttrString("customer"));
    ReadCustomerXml(&loaded, &childless);
    EXPECT_EQ(loaded.GetLastName(), "Young");
    EXPECT_EQ(WriteCustomerXml(nullptr), nullptr);
}

} // namespace
