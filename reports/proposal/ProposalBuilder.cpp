#include "reports/proposal/ProposalBuilder.h"

#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "core/MaterialUnits.h"
#include "core/SystemSetting.h"
#include "materials/LineItem.h"
#include "materials/LineItemQuantity.h"
#include "materials/Material.h"
#include "projectfile/Customer.h"
#include "projectfile/ProjectInfo.h"
#include "projectfile/Proposal.h"
#include "projectfile/ProposalItem.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

int g_keepProposal = 0;

// Quantities of materials are kept as printed, to two decimals.
float TwoDecimals(double value)
{
    return RoundAsPrinted(static_cast<float>(value), 2);
}

void AppendIfPresent(std::string& text, const std::string& field, const char* suffix)
{
    if (!field.empty())
        text += field + suffix;
}

// A line of an address block ends with a line break, an empty one is left out.
void AppendLine(std::string& text, const std::string& line)
{
    if (!line.empty())
        text += line + "\r\n";
}

} // namespace

int GetKeepProposalFlag()
{
    return g_keepProposal;
}

void SetKeepProposalFlag(int flag)
{
    g_keepProposal = flag;
}

std::string CProposalBuilder::GetMaterialTypeText(int type)
{
    static const char* const kNames[] = { "Carpet", "Vinyl", "Tile", "Laminate", "Hardwood" };
    return type >= 0 && type < 5 ? kNames[type] : "";
}

float CProposalBuilder::GetLineTaxRate(const std::string& itemType)
{
    return itemType == "Labor" ? 0.0f : GetSystemSetting()->GetTaxRate();
}

double CProposalBuilder::ComputeLineItemQuantity(int attached, CLineItem* lineItem)
{
    if (lineItem == nullptr)
        return 0.0;
    if (attached == 1)
        return CalcLineItemQuantity(lineItem);
    // Items on the plan's openings are measured along the openings: metres or
    // feet by the item's unit, nothing for any other unit.
    const double length = GetModelManager()->GetLineItemQuantity(lineItem);
    std::string unit = lineItem->GetUnit();
    std::transform(unit.begin(), unit.end(), unit.begin(), [](unsigned char ch) { return std::toupper(ch); });
    if (unit == "MR")
        return length * 0.0001;
    if (unit == "LF")
        return length * 0.000328084;
    return 0.0;
}

void CProposalBuilder::AddLineItemLine(CProposal* proposal, CLineItem* lineItem, int attached)
{
    if (proposal == nullptr || lineItem == nullptr)
        return;
    CProposalItem* line = proposal->CreateItem();
    line->SetName(lineItem->GetType());
    line->SetStyleCode(lineItem->GetStyleCode());
    line->SetUnit(lineItem->GetUnit());
    line->SetQuantity(static_cast<float>(ComputeLineItemQuantity(attached, lineItem)));
    line->SetUnitCost(lineItem->GetUnitCost());
    line->SetUnitPrice(lineItem->GetUnitPrice());
    line->SetTaxRate(GetLineTaxRate(lineItem->GetType()));
    line->SetColorCode(lineItem->GetColorCode());
    // The margin feeds the line's profit; a build that leaves it unset would
    // save and print a profit of 0 for a proposal nobody opened.
    line->UpdateMargin();
    proposal->AddItem(line);
}

void CProposalBuilder::AddMaterialLine(CProposal* proposal, CMaterial* material)
{
    if (proposal == nullptr || material == nullptr)
        return;
    CLayoutCache* cache = GetLayoutCache();
    if (cache->SelectLayout(material) == 0)
        return;
    CProposalItem* line = proposal->CreateItem();
    line->SetName(GetMaterialTypeText(material->GetType()));
    line->SetStyleCode(material->GetStyleCode());
    line->SetColorCode(material->GetColorCode());
    line->SetUnit(material->GetUnit());
    line->SetUnitCost(static_cast<float>(material->GetUnitCost()));
    line->SetUnitPrice(static_cast<float>(material->GetUnitPrice()));
    line->SetTaxRate(GetSystemSetting()->GetTaxRate());
    const auto* record = static_cast<CEstimateRecord*>(cache->GetAt(0));
    const double area = record != nullptr ? record->m_grossQuantity : 0.0;
    line->SetQuantity(TwoDecimals(CMaterialUnits().AreaToQuantity(area, material)));
    line->UpdateMargin();
    proposal->AddItem(line);
    // The material's layout is current while its line items measure it.
    const int count = material->GetLineItemCount();
    for (int k = 0; k < count; ++k)
        AddLineItemLine(proposal, material->GetLineItemAt(k), 1);
}

void CProposalBuilder::BuildFromEstimate(CProposal* proposal)
{
    if (proposal == nullptr)
        return;
    CLayoutCache* cache = GetLayoutCache();
    CMaterial* shown = cache->GetCurrentKey();
    proposal->RemoveAllItems();

    CModelManager* model = GetModelManager();
    std::vector<CMaterial*> seen;
    auto addOnce = [&](CMaterial* material) {
        if (material == nullptr || std::find(seen.begin(), seen.end(), material) != seen.end())
            return;
        AddMaterialLine(proposal, material);
        seen.push_back(material);
    };
    const int used = model->CollectMaterialsInUse();
    for (int i = 0; i < used; ++i) {
        CMaterial* material = model->GetMaterialInUseAt(i);
        if (material == nullptr)
            continue;
        if (material->GetType() == 5) {
            for (CMaterial* component : material->GetComponentMaterials())
                addOnce(component);
        } else {
            addOnce(material);
        }
    }

    if (GetViewFlags()->GetEstimateState() == 1) {
        const int items = model->CollectProjectLineItems();
        for (int j = 0; j < items; ++j)
            AddLineItemLine(proposal, model->GetProjectLineItemAt(j), 0);
    }
    if (cache->GetCurrentKey() != shown && shown != nullptr)
        cache->SelectLayout(shown);

    BuildCompanyText(proposal);
    BuildCustomerText(proposal);
    CSystemSetting* settings = GetSystemSetting();
    proposal->SetNote(settings->GetUserNote1());
    proposal->SetSerialNumber(GetProjectInfo()->GetPoNumber());
    proposal->SetTaxRate(settings->GetTaxRate());
}

void CProposalBuilder::BuildCustomerText(CProposal* proposal)
{
    if (proposal == nullptr)
        return;
    std::string text;
    const CCustomer* customer = GetProjectInfo()->GetCustomer();
    if (customer != nullptr) {
        std::string name;
        AppendIfPresent(name, customer->GetFirstName(), " ");
        name += customer->GetLastName();
        AppendLine(text, name);
        AppendIfPresent(text, customer->GetStreet(), "\r\n");
        AppendIfPresent(text, customer->GetStreet2(), "\r\n");
        std::string place;
        AppendIfPresent(place, customer->GetCity(), " ");
        AppendIfPresent(place, customer->GetState(), " ");
        place += customer->GetZip();
        AppendLine(text, place);
        std::string phones;
        AppendIfPresent(phones, customer->GetHomePhone().empty() ? "" : "(h) " + customer->GetHomePhone(), " ");
        AppendIfPresent(phones, customer->GetWorkPhone().empty() ? "" : "(w) " + customer->GetWorkPhone(), " ");
        AppendIfPresent(phones, customer->GetCellPhone().empty() ? "" : "(m) " + customer->GetCellPhone(), "");
        if (!phones.empty())
            text += "Tel: " + phones;
        AppendIfPresent(text, customer->GetFax().empty() ? "" : " Fax: " + customer->GetFax(), "");
    }
    proposal->SetToCustomer(text);
}

void CProposalBuilder::BuildCompanyText(CProposal* proposal)
{
    if (proposal == nullptr)
        return;
    const CSystemSetting* settings = GetSystemSetting();
    std::string text;
    AppendIfPresent(text, settings->GetCompanyName(), "\r\n");
    AppendIfPresent(text, settings->GetUserStreet(), "\r\n");
    std::string place;
    AppendIfPresent(place, settings->GetUserCity(), " ");
    AppendIfPresent(place, settings->GetUserState(), " ");
    place += settings->GetUserZip();
    AppendLine(text, place);
    std::string phones;
    AppendIfPresent(phones, settings->GetUserTel().empty() ? "" : "(w) " + settings->GetUserTel(), " ");
    AppendIfPresent(phones, settings->GetUserCell().empty() ? "" : "(m) " + settings->GetUserCell(), "");
    if (!phones.empty())
        text += "Tel: " + phones;
    AppendIfPresent(text, settings->GetUserFax().empty() ? "" : " Fax: " + settings->GetUserFax(), "");
    proposal->SetByCompany(text);
}

void RefreshCurrentProposal()
{
    CProposal* current = GetCurrentProposal();
    if (GetViewFlags()->GetEstimateState() == 1 && (GetKeepProposalFlag() == 0 || current->GetItemCount() == 0))
        CProposalBuilder().BuildFromEstimate(current);
}
