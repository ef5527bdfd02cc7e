#include "projectfile/ProjectInfoXml.h"

#include "projectfile/CustomerXml.h"
#include "projectfile/ProjectInfo.h"
#include "projectfile/xml/TagList.h"

#include <memory>

CTagList* WriteProjectInfoXml(const CProjectInfo* info)
{
    if (!info)
        return nullptr;
    try {
        auto node = std::make_unique<CTagList>(CAttrString("projectinfo"));
        node->AddChild("name", info->GetName());
        node->AddChild("status", info->GetStatus());
        node->AddChild("po_number", info->GetPoNumber());
        node->AddChild("measurement_date", info->GetMeasurementDate());
        node->AddChild("installtion_date", info->GetInstallationDate());
        node->AddChild("installer", info->GetInstaller());
        node->AddChildNode(WriteSiteAddressXml(info));
        node->AddChildNode(WriteCustomerXml(info->GetCustomer()));
        return node.release();
    } catch (...) {
        return nullptr;
    }
}

CTagList* WriteSiteAddressXml(const CProjectInfo* info)
{
    if (!info)
        return nullptr;
    auto node = std::make_unique<CTagList>(CAttrString("site_address"));
    node->AddChild("street", info->GetSiteStreet());
    node->AddChild("street2", info->GetSiteStreet2());
    node->AddChild("city", info->GetSiteCity());
    node->AddChild("state", info->GetSiteState());
    node->AddChild("zip", info->GetSiteZip());
    node->AddChild("country", info->GetSiteCountry());
    node->AddChild("instruction", info->GetInstruction());
    return node.release();
}

void ReadProjectInfoXml(CProjectInfo* info, const CTagList* node)
{
    if (!info || !node || !node->GetChildList())
        return;
    info->SetName(node->GetChildValue("name").str());
    info->SetMeasurementDate(node->GetChildValue("measurement_date").str());
    info->SetStatus(node->GetChildValue("status").str());
    info->SetInstallationDate(node->GetChildValue("installtion_date").str());
    info->SetPoNumber(node->GetChildValue("po_number").str());
    info->SetInstaller(node->GetChildValue("installer").str());
    ReadCustomerXml(info->GetCustomer(), node->FindChild("customer"));
    ReadSiteAddressXml(info, node->FindChild("site_address"));
}

void ReadSiteAddressXml(CProjectInfo* info, const CTagList* node)
{
    if (!info || !node || !node->GetChildList())
        return;
    info->SetSiteStreet(node->GetChildValue("street").str());
    info->SetSiteStreet2(node->GetChildValue("street2").str());
    info->SetSiteCity(node->GetChildValue("city").str());
    info->SetSiteState(node->GetChildValue("state").str());
    info->SetSiteZip(node->GetChildValue("zip").str());
    info->SetSiteCountry(node->GetChildValue("country").str());
    info->SetInstruction(node->GetChildValue("instruction").str());
}
