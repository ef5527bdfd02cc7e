#pragma once

#include <cstdint>
#include <string>

class CLineItem;

// One line of a proposal: a material or a line item with its codes, unit,
// prices, tax rate, quantity and markup, and the amounts derived from them.
// Money and quantities are single-precision; prices are kept to 4 decimals and
// amounts are rounded to cents by printing and reading them back, as the
// printed sheets show them. Made by CProposal::CreateItem and owned by the
// proposal once added (CProposal::AddItem); Release destroys a line never
// added.
class CProposalItem {
public:
    CProposalItem() = default;
    CProposalItem(const CProposalItem&) = delete;
    CProposalItem& operator=(const CProposalItem&) = delete;
    virtual ~CProposalItem() = default;

    // Name from the line item's type, style code from its code, unit, cost and
    // price as the record presents them; the manufacturer is emptied, colour
    // code, quantity and tax rate stay (the line item carries no rate). The
    // markup and margin follow the prices; without a cost they are 100 %.
    // Null is ignored.
    virtual void AssignFromLineItem(const CLineItem* lineItem);

    // The item type: a material or line-item type name, or what was typed.
    virtual const std::string& GetName() const { return m_name; }
    virtual void SetName(const std::string& text) { m_name = text; }
    virtual const std::string& GetStyleCode() const { return m_styleCode; }
    virtual void SetStyleCode(const std::string& text) { m_styleCode = text; }
    virtual const std::string& GetColorCode() const { return m_colorCode; }
    virtual void SetColorCode(const std::string& text) { m_colorCode = text; }
    virtual const std::string& GetUnit() const { return m_unit; }
    virtual void SetUnit(const std::string& text) { m_unit = text; }

    // Costs and prices from 0 to 2^64 are kept rounded to 4 decimals (1);
    // anything else, NaN included, leaves the field as it was (0). Setting
    // the price also recomputes the markup from price and cost.
    virtual float GetUnitCost() const { return m_unitCost; }
    virtual int SetUnitCost(float value);
    virtual float GetUnitPrice() const { return m_unitPrice; }
    virtual int SetUnitPrice(float value);

    virtual const std::string& GetManufacturer() const { return m_manufacturer; }
    virtual void SetManufacturer(const std::string& text) { m_manufacturer = text; }

    // Percent; 0 means not taxed. A negative rate (or NaN) is refused with 0.
    virtual float GetTaxRate() const { return m_taxRate; }
    virtual int SetTaxRate(float rate);

    // Kept for the line's users, never interpreted.
    virtual std::int32_t GetTag() const { return m_tag; }
    virtual void SetTag(std::int32_t tag) { m_tag = tag; }

    // Rounded to the two decimals it is shown with. Never negative: a
    // negative value, one above 2^64 or NaN is stored as 0.
    virtual float GetQuantity() const { return m_quantity; }
    virtual void SetQuantity(float value);

    // Percent over the unit cost. Setting it recomputes the price from the
    // cost (left alone when the cost is 0).
    virtual float GetMarkup() const { return m_markup; }
    virtual void SetMarkup(float markup);

    // Stores the gross-margin ratio (price - cost) / price and returns it in
    // percent; 0 for a price within 0.0005 of 0.
    virtual float UpdateMargin();

    // Quantity x unit price: the sales amount.
    virtual float GetAmount() const;
    // The sales amount rounded to cents, times 1 + tax rate / 100.
    virtual float GetTotal() const;
    // Sales amount x the margin ratio of the last UpdateMargin.
    virtual float GetLineProfit() const;
    // Quantity x unit cost.
    virtual float GetCostAmount() const;
    // The cost amount rounded to cents, times 1 + tax rate / 100.
    virtual float GetCostAmountWithTax() const;
    // True when the tax rate differs from 0 by 1e-6 or more.
    virtual bool IsTaxable() const;

    // Destroys the line.
    virtual void Release();

private:
    // Price set (1): markup from price and cost. Markup set (0): price from
    // markup and cost.
    void UpdatePricing(int priceWasSet);

    std::string m_name;
    std::string m_styleCode;
    std::string m_colorCode;
    std::string m_unit;
    std::string m_manufacturer;
    float m_unitCost = 0.0f;
    float m_unitPrice = 0.0f;
    float m_taxRate = 0.0f;
    float m_quantity = 0.0f;
    float m_markup = 0.0f;
    float m_marginRatio = 0.0f;
    std::int32_t m_tag = 0;
};

// The value printed with the given number of decimals ("%.Nf" in the C
// locale) and read back: how the proposal rounds money.
float RoundAsPrinted(float value, int decimals);
