#include "projectfile/ProposalXml.h"

#include "core/TslException.h"
#include "projectfile/ChildNodes.h"
#include "projectfile/Proposal.h"
#include "projectfile/ProposalItem.h"
#include "projectfile/xml/TagList.h"

#include <memory>

namespace {

CAttrString Money(float value)
{
    return CAttrString::FromFloat(value, 2);
}

CAttrString Price(float value)
{
    return CAttrString::FromFloat(value, 4);
}

// Numeric texts are converted as atof does and narrowed to single precision.
float ToFloat(const CAttrString& text)
{
    return static_cast<float>(text.ToDoubleUnchecked());
}

} // namespace

CTagList* WriteProposalXml(CProposal* proposal)
{
    if (!proposal)
        return nullptr;
    try {
        auto node = std::make_unique<CTagList>(CAttrString("proposal"));
        node->AddChild("proposal_number");
        node->AddChild("to_customer", proposal->GetToCustomer());
        node->AddChild("by_company", proposal->GetByCompany());
        node->AddChild("note", proposal->GetNote());
        node->AddChild("sub_total", Money(proposal->GetSubTotal()));
        node->AddChild("tax_amount", Money(proposal->GetTaxAmount()));
        node->AddChild("grandtotal", Money(proposal->GetGrandTotal()));
        node->AddChild("deposit", Money(proposal->GetDeposit()));
        node->AddChild("balance", Money(proposal->GetBalance()));
        node->AddChild("profit", Money(proposal->GetProfit()));
        node->AddChild("report_type", proposal->GetReportType());
        node->AddChild("tax_rate", Price(proposal->GetTaxRate()));
        node->AddChild("date", proposal->GetDate());
        node->AddChild("term", proposal->GetTerm());
        node->AddChild("serial_number", proposal->GetSerialNumber());
        if (proposal->GetItemCount() > 0) {
            CTagList* items = node->AddChild("items");
            for (int i = 0; i < proposal->GetItemCount(); ++i)
                items->AddChildNode(WriteProposalItemXml(proposal->GetItem(i)));
        }
        return node.release();
    } catch (const std::exception& failure) {
        RecordTslException(kTslKindNoClass, &failure);
        return nullptr;
    } catch (...) {
        return nullptr;
    }
}

CTagList* WriteProposalItemXml(const CProposalItem* item)
{
    if (!item)
        return nullptr;
    auto node = std::make_unique<CTagList>(CAttrString("item"));
    node->SetAttribute("name", item->GetName());
    node->SetAttribute("style_code", item->GetStyleCode());
    node->SetAttribute("color_code", item->GetColorCode());
    node->SetAttribute("unit", item->GetUnit());
    node->SetAttribute("manufacturer", item->GetManufacturer());
    node->SetAttribute("unit_cost", Price(item->GetUnitCost()));
    node->SetAttribute("unit_price", Price(item->GetUnitPrice()));
    node->SetAttribute("markup", Money(item->GetMarkup()));
    node->SetAttribute("qty", Money(item->GetQuantity()));
    node->SetAttribute("amount", Money(item->GetAmount()));
    node->SetAttribute("taxable", item->IsTaxable() ? "1" : "0");
    node->SetAttribute("subtotal", Money(item->GetTotal()));
    return node.release();
}

void ReadProposalXml(CProposal* proposal, const CTagList* node)
{
    if (!proposal || !node)
        return;
    proposal->SetToCustomer(node->GetChildValue("to_customer").str());
    proposal->SetByCompany(node->GetChildValue("by_company").str());
    proposal->SetNote(node->GetChildValue("note").str());

    // A file may carry a rate of 0 on purpose (a tax-free job); only a rate
    // that is missing, unreadable or negative leaves the choice to the
    // settings store.
    const CTagList* taxRate = node->FindChild("tax_rate");
    float rate = -1.0f;
    if (taxRate && !taxRate->Value().IsEmpty() && taxRate->Value().IsNumber()) {
        const float stored = ToFloat(taxRate->Value());
        if (stored >= 0.0f)
            rate = stored;
    }
    proposal->SetTaxRate(rate);

    if (const CTagList* items = node->FindChild("items")) {
        for (const CTagList* child : ChildrenNamed(items, "item")) {
            CProposalItem* item = proposal->CreateItem();
            ReadProposalItemXml(item, child, proposal->GetTaxRate());
            proposal->AddItem(item);
        }
    }

    const CAttrString adjustment = node->GetChildValue("adjustment");
    if (adjustment.IsNumber())
        proposal->SetAdjustment(ToFloat(adjustment));
    const CAttrString deposit = node->GetChildValue("deposit");
    if (deposit.IsNumber())
        proposal->SetDeposit(ToFloat(deposit));
    const CAttrString balance = node->GetChildValue("balance");
    if (balance.IsNumber())
        proposal->SetStoredBalance(ToFloat(balance));

    proposal->SetSerialNumber(node->GetChildValue("serial_number").str());
    proposal->SetReportType(node->GetChildValue("report_type").str());
    proposal->SetDate(node->GetChildValue("date").str());
    proposal->SetTerm(node->GetChildValue("term").str());
}

void ReadProposalItemXml(CProposalItem* item, const CTagList* node, float proposalTaxRate)
{
    if (!item || !node)
        return;
    item->SetName(node->GetAttribute("name").str());
    item->SetStyleCode(node->GetAttribute("style_code").str());
    item->SetColorCode(node->GetAttribute("color_code").str());
    item->SetUnit(node->GetAttribute("unit").str());
    item->SetManufacturer(node->GetAttribute("manufacturer").str());
    const CAttrString cost = node->GetAttribute("unit_cost");
    if (cost.IsNumber())
        item->SetUnitCost(ToFloat(cost));
    // After the cost: setting the price recomputes the markup from both.
    const CAttrString price = node->GetAttribute("unit_price");
    if (price.IsNumber())
        item->SetUnitPrice(ToFloat(price));
    const CAttrString taxable = node->GetAttribute("taxable");
    if (taxable.IsInteger())
        item->SetTaxRate(taxable.ToInt() != 0 ? proposalTaxRate : 0.0f);
    const CAttrString quantity = node->GetAttribute("qty");
    if (quantity.IsNumber())
        item->SetQuantity(ToFloat(quantity));
}
