#include "projectfile/ProposalItem.h"

#include "core/LocaleNumbers.h"
#include "materials/LineItem.h"

#include <cmath>

namespace {

constexpr float kMaxValue = 18446744073709551616.0f; // 2^64

bool InAcceptedRange(float value)
{
    return value >= 0.0f && value <= kMaxValue;
}

} // namespace

float RoundAsPrinted(float value, int decimals)
{
    const std::string text = TslFormatFixed(value, decimals);
    return static_cast<float>(TslAtoF(text.c_str()));
}

void CProposalItem::AssignFromLineItem(const CLineItem* lineItem)
{
    if (!lineItem)
        return;
    m_name = lineItem->GetType();
    m_styleCode = lineItem->GetStyleCode();
    m_unit = lineItem->GetUnit();
    m_manufacturer.clear();
    SetUnitCost(lineItem->GetUnitCost());
    SetUnitPrice(lineItem->GetUnitPrice());
    if (m_unitCost > -0.0005f && m_unitCost < 0.0005f) {
        // Everything sold without a cost is margin: 100 % markup, and a
        // margin ratio of one (the ratio the line profit multiplies by).
        m_markup = 100.0f;
        m_marginRatio = 1.0f;
        return;
    }
    UpdateMargin();
}

int CProposalItem::SetUnitCost(float value)
{
    if (!InAcceptedRange(value))
        return 0;
    m_unitCost = RoundAsPrinted(value, 4);
    return 1;
}

int CProposalItem::SetUnitPrice(float value)
{
    if (!InAcceptedRange(value))
        return 0;
    m_unitPrice = RoundAsPrinted(value, 4);
    UpdatePricing(1);
    return 1;
}

int CProposalItem::SetTaxRate(float rate)
{
    if (!(rate >= 0.0f))
        return 0;
    m_taxRate = rate;
    return 1;
}

void CProposalItem::SetQuantity(float value)
{
    // Kept as shown: the dialog, the printed pages, the reports and the
    // accounting export all multiply the quantity the customer reads, so
    // every amount comes out the same to the cent.
    m_quantity = InAcceptedRange(value) ? RoundAsPrinted(value, 2) : 0.0f;
}

void CProposalItem::SetMarkup(float markup)
{
    m_markup = markup;
    UpdatePricing(0);
}

void CProposalItem::UpdatePricing(int priceWasSet)
{
    if (priceWasSet) {
        const float difference = m_unitPrice - m_unitCost;
        m_markup = std::fabs(m_unitCost) < 1e-6f ? 0.0f : difference * 100.0f / m_unitCost;
        return;
    }
    if (std::fabs(m_unitCost) >= 1e-6f)
        m_unitPrice = (m_markup + 100.0f) * m_unitCost * 0.01f;
}

float CProposalItem::UpdateMargin()
{
    if (m_unitPrice > -0.0005f && m_unitPrice < 0.0005f) {
        m_marginRatio = 0.0f;
        return 0.0f;
    }
    m_marginRatio = (m_unitPrice - m_unitCost) / m_unitPrice;
    return m_marginRatio * 100.0f;
}

float CProposalItem::GetAmount() const
{
    return m_quantity * m_unitPrice;
}

float CProposalItem::GetTotal() const
{
    return RoundAsPrinted(GetAmount(), 2) * (m_taxRate * 0.01f + 1.0f);
}

float CProposalItem::GetLineProfit() const
{
    return GetAmount() * m_marginRatio;
}

float CProposalItem::GetCostAmount() const
{
    return m_quantity * m_unitCost;
}

float CProposalItem::GetCostAmountWithTax() const
{
    return RoundAsPrinted(GetCostAmount(), 2) * (m_taxRate * 0.01f + 1.0f);
}

bool CProposalItem::IsTaxable() const
{
    return std::fabs(m_taxRate) >= 1e-6f;
}

void CProposalItem::Release()
{
    delete this;
}
