#include "projectfile/Proposal.h"

#include "core/StringTable.h"
#include "core/SystemSetting.h"
#include "projectfile/ProposalItem.h"

namespace {

constexpr unsigned int kProposalSheet = 41598u;

float NotNegative(float value)
{
    return value >= 0.0f ? value : 0.0f;
}

} // namespace

CProposal::CProposal()
    : m_reportType(GetTslString(kProposalSheet))
{
}

CProposal::~CProposal()
{
    RemoveAllItems();
}

int CProposal::GetItemCount() const
{
    return static_cast<int>(m_items.size());
}

CProposalItem* CProposal::GetItem(int index) const
{
    if (index < 0 || index >= GetItemCount())
        return nullptr;
    return m_items[static_cast<std::size_t>(index)];
}

CProposalItem* CProposal::CreateItem()
{
    return new CProposalItem;
}

int CProposal::RemoveItem(CProposalItem* item)
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i] == item)
            return RemoveItemAt(static_cast<int>(i));
    }
    return 0;
}

int CProposal::RemoveItemAt(int index)
{
    CProposalItem* item = GetItem(index);
    if (!item)
        return 0;
    m_items.erase(m_items.begin() + index);
    item->Release();
    return 1;
}

void CProposal::RemoveAllItems()
{
    while (!m_items.empty())
        RemoveItemAt(0);
}

void CProposal::AddItem(CProposalItem* item)
{
    if (item)
        m_items.push_back(item);
}

float CProposal::GetTaxRate() const
{
    if (m_taxRate >= 0.0f)
        return m_taxRate;
    return GetSystemSetting()->GetTaxRate();
}

float CProposal::GetTaxAmount()
{
    const float grandTotal = GetGrandTotal();
    return grandTotal - GetSubTotal();
}

float CProposal::GetSubTotal()
{
    float sum = 0.0f;
    for (const CProposalItem* item : m_items)
        sum += RoundAsPrinted(item->GetAmount(), 2);
    m_subTotal = sum - GetAdjustment();
    return m_subTotal;
}

float CProposal::GetGrandTotal()
{
    float sum = 0.0f;
    for (const CProposalItem* item : m_items)
        sum += RoundAsPrinted(item->GetTotal(), 2);
    m_grandTotal = sum - GetAdjustment();
    return m_grandTotal;
}

float CProposal::GetProfit()
{
    float sum = 0.0f;
    for (const CProposalItem* item : m_items)
        sum += item->GetLineProfit();
    m_profit = sum - GetAdjustment();
    return m_profit;
}

float CProposal::GetAdjustment() const
{
    return NotNegative(m_adjustment);
}

void CProposal::SetAdjustment(float value)
{
    m_adjustment = NotNegative(value);
}

void CProposal::SetDeposit(float value)
{
    m_deposit = NotNegative(value);
}

float CProposal::GetBalance()
{
    return GetGrandTotal() - m_deposit;
}

float CProposal::GetTotalCost()
{
    float sum = 0.0f;
    for (const CProposalItem* item : m_items)
        sum += RoundAsPrinted(item->GetCostAmount(), 2);
    m_totalCost = sum - GetAdjustment();
    return m_totalCost;
}

float CProposal::GetCostBalance()
{
    return GetTotalCostWithTax() - m_deposit;
}

float CProposal::GetTotalCostWithTax()
{
    float sum = 0.0f;
    for (const CProposalItem* item : m_items)
        sum += RoundAsPrinted(item->GetCostAmountWithTax(), 2);
    m_totalCostWithTax = sum - GetAdjustment();
    return m_totalCostWithTax;
}

void CProposal::Release()
{
    delete this;
}

CProposal* GetCurrentProposal()
{
    static CProposal proposal;
    return &proposal;
}

void ResetCurrentProposal()
{
    CProposal* proposal = GetCurrentProposal();
    proposal->RemoveAllItems();
    proposal->SetToCustomer(std::string());
    proposal->SetByCompany(std::string());
    proposal->SetNote(std::string());
    proposal->SetAdjustment(0.0f);
    proposal->SetDeposit(0.0f);
    proposal->SetStoredBalance(0.0f);
    proposal->SetSerialNumber(std::string());
}
