#include "projectfile/ProposalXml.h"

#include "projectfile/ChildNodes.h"
#include "projectfile/Proposal.h"
#include "projectfile/ProposalItem.h"
#include "projectfile/XmlValues.h"
#include "projectfile/xml/TagList.h"

#include <memory>
#include <optional>

namespace {

CAttrString Money(float value)
{
    return CAttrString::FromFloat(value, 2);
}

CAttrString Price(float value)
{
    return CAttrString::FromFloat(value, 4);
}

// A number read with more digits than the file keeps is taken as the file
// will keep it, so the first open gives the totals every later open gives.
std::optional<float> MoneyIfNumber(const CAttrString& text)
{
    const auto value = FloatIfNumber(text);
    return value ? std::optional<float>(RoundAsPrinted(*value, 2)) : std::nullopt;
}

} // namespace

CTagList* WriteProposalXml(CProposal* proposal)
{
    if (!proposal)
        return nullptr;
    return WriteSectionGuarded([&] {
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
        // Only an older file's proposal carries an adjustment (nothing here
        // sets one); it is kept, or the next open would lose it from every
        // total.
        if (proposal->GetAdjustment() != 0.0f)
            node->AddChild("adjustment", Money(proposal->GetAdjustment()));
        if (proposal->GetItemCount() > 0) {
            CTagList* items = node->AddChild("items");
            for (int i = 0; i < proposal->GetItemCount(); ++i)
                items->AddChildNode(WriteProposalItemXml(proposal->GetItem(i)));
        }
        return node.release();
    });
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
        const float stored = ToFloatUnchecked(taxRate->Value());
        if (stored >= 0.0f)
            rate = RoundAsPrinted(stored, 4);
    }
    proposal->SetTaxRate(rate);

    if (const CTagList* items = node->FindChild("items")) {
        for (const CTagList* child : ChildrenNamed(items, "item")) {
            CProposalItem* item = proposal->CreateItem();
            ReadProposalItemXml(item, child, proposal->GetTaxRate());
            proposal->AddItem(item);
        }
    }

    if (const auto adjustment = MoneyIfNumber(node->GetChildValue("adjustment")))
        proposal->SetAdjustment(*adjustment);
    if (const auto deposit = MoneyIfNumber(node->GetChildValue("deposit")))
        proposal->SetDeposit(*deposit);
    if (const auto balance = MoneyIfNumber(node->GetChildValue("balance")))
        proposal->SetStoredBalance(*balance);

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
    if (const auto cost = FloatIfNumber(node->GetAttribute("unit_cost")))
        item->SetUnitCost(*cost);
    // After the cost: setting the price recomputes the markup from both. A
    // price that cannot be read, or that the line refuses, leaves the line's
    // own price, and the markup follows from that one too, as it will when
    // the saved file is read again.
    const auto price = FloatIfNumber(node->GetAttribute("unit_price"));
    if (!price || !item->SetUnitPrice(*price))
        item->SetUnitPrice(item->GetUnitPrice());
    if (const auto taxable = IntIfInteger(node->GetAttribute("taxable")))
        item->SetTaxRate(*taxable != 0 ? proposalTaxRate : 0.0f);
    if (const auto quantity = MoneyIfNumber(node->GetAttribute("qty")))
        item->SetQuantity(*quantity);
}
