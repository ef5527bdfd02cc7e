#pragma once

#include <string>

// One extra item priced with a material or an opening: padding, labour, cove
// base and the like. Made by CLineItemFactory; owned by whoever holds it (a
// material's line-item list, the line-item database, an opening).
//
// Unit, cost and price are stored in the basis they were entered in and
// presented in the current measurement system (see materials/MeasureBasis.h).
class CLineItem {
public:
    CLineItem() = default;
    virtual ~CLineItem() = default;

    std::string GetType() const { return m_type; }
    void SetType(const std::string& text) { m_type = text; }
    std::string GetStyleCode() const { return m_styleCode; }
    void SetStyleCode(const std::string& text) { m_styleCode = text; }
    std::string GetStyleName() const { return m_styleName; }
    void SetStyleName(const std::string& text) { m_styleName = text; }
    std::string GetColorCode() const { return m_colorCode; }
    void SetColorCode(const std::string& text) { m_colorCode = text; }
    // The quantity basis: "Material Usage Area", "Actual Room Area",
    // "Perimeter(Less Openings)" or "Seam Length".
    std::string GetCalcMethod() const { return m_calcMethod; }
    void SetCalcMethod(const std::string& text) { m_calcMethod = text; }

    // Non-zero: the quantity is calculated from the layout; 0: typed by hand.
    int GetAutoCalc() const { return m_autoCalc; }
    void SetAutoCalc(int flag) { m_autoCalc = flag; }

    // The unit as presented in the current measurement system.
    std::string GetUnit() const;
    // Stores the unit name as given.
    void SetUnit(const std::string& unit) { m_unit = unit; }

    // Prices per presented unit. A negative value is refused (false, no
    // change); otherwise it is converted back to the stored basis.
    float GetUnitCost() const;
    float GetUnitPrice() const;
    bool SetUnitCost(double value);
    bool SetUnitPrice(double value);

    float GetSfBox() const { return m_sfBox; }
    void SetSfBox(double value) { m_sfBox = static_cast<float>(value); }
    float GetWasteMargin() const { return m_wasteMargin; }
    void SetWasteMargin(double value) { m_wasteMargin = static_cast<float>(value); }

    // The values as stored, whatever the measurement system: what the CSV
    // files hold.
    const std::string& GetStoredUnit() const { return m_unit; }
    float GetStoredUnitCost() const { return m_unitCost; }
    float GetStoredUnitPrice() const { return m_unitPrice; }
    bool SetStoredUnitCost(double value);
    bool SetStoredUnitPrice(double value);

    void CopyFrom(const CLineItem& other);

private:
    CLineItem(const CLineItem&) = default;
    CLineItem& operator=(const CLineItem&) = default;

    std::string m_type;
    std::string m_styleCode;
    std::string m_styleName;
    std::string m_colorCode;
    std::string m_calcMethod;
    std::string m_unit;
    float m_unitCost = 0.0f;
    float m_unitPrice = 0.0f;
    float m_sfBox = 0.0f;
    float m_wasteMargin = 0.0f;
    int m_autoCalc = 0;
};
