#pragma once

#include <string>
#include <vector>

class CProposalItem;

// The proposal (estimate sheet) of a project: header texts, a tax rate, a
// deposit, an adjustment and the ordered lines. It owns its lines. Every total
// is computed afresh from the lines in single precision: sales amounts and
// taxed totals are rounded to cents line by line before they are added, and
// the adjustment is subtracted once at the end. GetCurrentProposal gives the
// project's proposal; the proposal dialog makes short-lived working copies.
class CProposal {
public:
    CProposal();
    CProposal(const CProposal&) = delete;
    CProposal& operator=(const CProposal&) = delete;
    virtual ~CProposal();

    virtual const std::string& GetToCustomer() const { return m_toCustomer; }
    virtual void SetToCustomer(const std::string& text) { m_toCustomer = text; }
    virtual const std::string& GetByCompany() const { return m_byCompany; }
    virtual void SetByCompany(const std::string& text) { m_byCompany = text; }
    virtual const std::string& GetNote() const { return m_note; }
    virtual void SetNote(const std::string& text) { m_note = text; }

    virtual int GetItemCount() const;
    // Null outside 0 .. count - 1.
    virtual CProposalItem* GetItem(int index) const;
    // A new line with every default, not in the list: the caller owns it
    // until AddItem (or Release).
    virtual CProposalItem* CreateItem();
    // 1 when the line was held (it is removed and destroyed), 0 otherwise
    // (nothing is destroyed).
    virtual int RemoveItem(CProposalItem* item);
    virtual int RemoveItemAt(int index);
    virtual void RemoveAllItems();
    // Appends the line and takes it over; null is ignored.
    virtual void AddItem(CProposalItem* item);

    // The stored rate when it is 0 or more, else the settings store's rate.
    virtual float GetTaxRate() const;
    // Grand total minus subtotal.
    virtual float GetTaxAmount();
    // Stored unchanged; a negative rate makes the proposal follow the
    // settings store's rate.
    virtual void SetTaxRate(float rate) { m_taxRate = rate; }
    // The stored rate as it is, -1 (or any negative value) meaning none.
    float GetStoredTaxRate() const { return m_taxRate; }
    // The sum of the lines' sales amounts, each rounded to cents, minus the
    // adjustment ("Sales Amt").
    virtual float GetSubTotal();
    // The sum of the lines' taxed totals, each rounded to cents, minus the
    // adjustment.
    virtual float GetGrandTotal();
    virtual float GetProfit();

    // Never negative: a negative value (or NaN) is stored as 0.
    virtual float GetAdjustment() const;
    virtual void SetAdjustment(float value);
    virtual float GetDeposit() const { return m_deposit; }
    virtual void SetDeposit(float value);
    // Grand total minus deposit.
    virtual float GetBalance();
    // The balance a project file carried; kept, never used in a total.
    virtual void SetStoredBalance(float value) { m_storedBalance = value; }
    float GetStoredBalance() const { return m_storedBalance; }
    virtual float GetTotalCost();
    // Total cost with tax minus deposit.
    virtual float GetCostBalance();
    virtual float GetTotalCostWithTax();

    // The figures the proposal dialog last saved; stored unchanged.
    virtual float GetShownSalesAmount() const { return m_shownSalesAmount; }
    virtual void SetShownSalesAmount(float value) { m_shownSalesAmount = value; }
    virtual float GetShownGrandTotal() const { return m_shownGrandTotal; }
    virtual void SetShownGrandTotal(float value) { m_shownGrandTotal = value; }
    virtual float GetShownProfit() const { return m_shownProfit; }
    virtual void SetShownProfit(float value) { m_shownProfit = value; }

    virtual const std::string& GetSerialNumber() const { return m_serialNumber; }
    virtual void SetSerialNumber(const std::string& text) { m_serialNumber = text; }
    // "Proposal Sheet", "Purchase Order", "Sales Order", "Quotation" or
    // "Invoice", stored as the text itself.
    virtual const std::string& GetReportType() const { return m_reportType; }
    virtual void SetReportType(const std::string& text) { m_reportType = text; }
    virtual const std::string& GetDate() const { return m_date; }
    virtual void SetDate(const std::string& text) { m_date = text; }
    virtual const std::string& GetTerm() const { return m_term; }
    virtual void SetTerm(const std::string& text) { m_term = text; }

    // Destroys a working copy.
    virtual void Release();

private:
    std::vector<CProposalItem*> m_items;
    std::string m_toCustomer;
    std::string m_byCompany;
    std::string m_note;
    std::string m_serialNumber;
    std::string m_date;
    std::string m_reportType;
    float m_taxRate = -1.0f;
    float m_subTotal = 0.0f;
    float m_totalCost = 0.0f;
    float m_grandTotal = 0.0f;
    float m_totalCostWithTax = 0.0f;
    float m_profit = 0.0f;
    float m_adjustment = 0.0f;
    float m_deposit = 0.0f;
    float m_storedBalance = 0.0f;
    float m_shownSalesAmount = 0.0f;
    float m_shownGrandTotal = 0.0f;
    float m_shownProfit = 0.0f;
    std::string m_term;
};

// The proposal of the open project, made on first use, destroyed at exit.
CProposal* GetCurrentProposal();

// What clearing a project does to its proposal: the lines removed, the
// customer and company blocks, the note and the serial number emptied, the
// adjustment, the deposit and the stored balance set to 0. Report type, date,
// term, tax rate and the shown figures stay.
void ResetCurrentProposal();
