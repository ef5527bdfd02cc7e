#pragma once

#include "core/ColorRef.h"
#include "core/MaterialBase.h"
#include "materials/PatternRepeat.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CLineItem;
class CTilePattern;

// One material: carpet, vinyl, tile, laminate, hardwood, or a material made
// from a tile pattern. Made and released by CMaterialFactory; the database (or
// the tile-pattern registry, for pattern materials) owns the records it holds.
// The floor plan refers to materials by pointer and counts its uses with
// AddUser/RemoveUser; a used material must outlive its users.
//
// Every material has a non-zero id, never derived from its address: new ids
// come from a counter that never repeats one in a run, the CSV files keep
// them, and the database keeps the ids of its materials unique. References by
// id therefore survive a save and a reopen.
//
// Unit, prices and container size are stored in the basis they were entered
// in and presented in the current measurement system (materials/MeasureBasis.h).
class CMaterial : public CMaterialBase {
public:
    enum Type : int {
        kCarpet = 0,
        kVinyl = 1,
        kTile = 2,
        kLaminate = 3,
        kHardwood = 4,
        kTilePattern = 5,
    };

    CMaterial();
    virtual ~CMaterial();
    CMaterial(const CMaterial&) = delete;
    CMaterial& operator=(const CMaterial&) = delete;

    int GetId() const override { return m_id; }
    // A positive id replaces the record's own (the CSV reader restores ids
    // this way); ids made later never repeat it. 0 and negative ids are ignored.
    void SetId(int32_t id);
    // Gives the record a new id, one no record of this run has had.
    void RenewId();

    int GetType() const override { return m_type; }
    void SetType(int type) { m_type = type; }
    // "Carpet", "Vinyl", "Tile", "Laminate" or "Hardwood"; "Carpet" for any
    // other type.
    std::string GetTypeName() const;

    std::string GetStyleCode() const { return m_styleCode; }
    void SetStyleCode(const std::string& text) { m_styleCode = text; }
    std::string GetStyleName() const { return m_styleName; }
    void SetStyleName(const std::string& text) { m_styleName = text; }
    std::string GetManufacturer() const { return m_manufacturer; }
    void SetManufacturer(const std::string& text) { m_manufacturer = text; }
    std::string GetColorCode() const { return m_colorCode; }
    void SetColorCode(const std::string& text) { m_colorCode = text; }

    // The sales unit as presented in the current measurement system ("SY",
    // "SF", "SM", "MR", "EA", ...).
    std::string GetUnit() const;
    std::string& GetUnitName(std::string& out) const override { return out = GetUnit(); }
    // Stores the unit name as given.
    void SetUnit(const std::string& unit) { m_unit = unit; }
    // The linear unit of the material: "MR" in metric, "LF" otherwise.
    std::string& GetLengthUnit(std::string& out) const override;

    // Prices per presented unit. A negative value is refused (false, no
    // change); otherwise it is converted back to the stored basis.
    // Kept in single precision; handed out as double.
    double GetUnitPrice() const override;
    double GetUnitCost() const;
    bool SetUnitPrice(double value);
    bool SetUnitCost(double value);

    // Pink RGB(255,192,203) unless set.
    TslColorRef GetDisplayColor() const { return m_displayColor; }
    TslColorRef GetColor() const { return m_displayColor; }
    void SetDisplayColor(TslColorRef color) { m_displayColor = color; }

    // Lengths are kept as typed and as parsed (tenths of a millimetre). The
    // text setters parse in the current units; the empty text is length 0. A
    // text that is not a length is kept with length 0 and answers false.
    int GetWidth() const override { return m_width; }
    std::string GetWidthText() const { return m_widthText; }
    bool SetWidthText(const std::string& text);
    int GetLength() const override { return m_length; }
    std::string GetLengthText() const { return m_lengthText; }
    bool SetLengthText(const std::string& text);
    int32_t GetCutMargin() const { return m_cutMargin; }
    std::string GetCutMarginText() const { return m_cutMarginText; }
    bool SetCutMarginText(const std::string& text);
    int GetGroutWidth() const override { return m_grout; }
    std::string GetGroutText() const { return m_groutText; }
    bool SetGroutText(const std::string& text);

    // Percent, single precision: the estimator's arithmetic is done on it.
    float GetWasteMargin() const { return m_wasteMargin; }
    void SetWasteMargin(double percent) { m_wasteMargin = static_cast<float>(percent); }
    // Non-zero: tiles are estimated from the counted tiles, not the waste margin.
    int32_t GetAutoWaste() const { return m_autoWaste; }
    void SetAutoWaste(int32_t flag) { m_autoWaste = flag; }
    // Pieces in one carton or box.
    float GetCartonCount() const override { return m_cartonCount; }
    void SetCartonCount(double count) { m_cartonCount = static_cast<float>(count); }
    // Quantity per container in the presented sales unit; 0 = not sold by the
    // container.
    float GetSfBox() const;
    void SetSfBox(double value);

    int GetMaxTSeamCount() const { return m_maxTSeamCount; }
    void SetMaxTSeamCount(int count) { m_maxTSeamCount = count; }

    // The material's own record, never null.
    CPatternRepeat* GetPatternRepeat() { return &m_patternRepeat; }
    const CPatternRepeat* GetPatternRepeat() const { return &m_patternRepeat; }

    // Attached line items, owned by the material.
    int GetLineItemCount() const { return static_cast<int>(m_lineItems.size()); }
    // Null outside 0 .. count - 1.
    CLineItem* GetLineItem(int index) const;
    CLineItem* GetLineItemAt(int index) const { return GetLineItem(index); }
    // Appends and takes ownership; null is ignored.
    void AddLineItem(CLineItem* item);
    // Deletes the line item at the index; false outside the list.
    bool RemoveLineItem(int index);

    // Use counting by the floor plan. A pattern material passes each use on to
    // its pattern (and so to the pattern's tile materials). RemoveUser never
    // goes below 0. Both answer the new count.
    int AddUser();
    int RemoveUser();
    int GetUseCount() const { return m_useCount; }
    bool IsUsed() const { return m_useCount > 0; }

    // The pattern of a material made from a tile pattern; null for others.
    // The registry owns patterns; a material only refers to its pattern.
    CTilePattern* GetTilePattern() const;
    // Makes this a pattern material (type 5) of the given pattern; uses
    // already counted move to the new pattern.
    void SetTilePattern(CTilePattern* pattern);
    // The tile materials of a pattern material, in pattern order; empty for
    // any other material.
    const std::vector<CMaterial*>& GetComponentMaterials() const;

    // True when length text, width text, type, display colour, style code,
    // style name, manufacturer and colour code are all equal (texts compared
    // exactly). Prices, margins, the repeat and line items take no part.
    bool IsEqual(const CMaterial* other) const;

    // Width for roll goods, "width x length" for pieces, formatted in the
    // current measurement system; empty for a pattern material.
    std::string GetSizeText() const;
    // One-line description for lists and tooltips.
    std::string GetDescription() const;
    // Name to show beside a swatch: style name, else style code, else the type.
    std::string GetDisplayName() const;

    // The record this one was copied from, or itself.
    CMaterial* GetSource() { return m_source ? m_source : this; }
    void SetSource(CMaterial* source) { m_source = source; }

    // Copies every value and deep-copies the line items; keeps this record's
    // id, use count and source.
    void CopyFrom(const CMaterial& other);

    // Stored values, whatever the measurement system: what the CSV files hold.
    const std::string& GetStoredUnit() const { return m_unit; }
    float GetStoredUnitPrice() const { return m_unitPrice; }
    float GetStoredUnitCost() const { return m_unitCost; }
    float GetStoredSfBox() const { return m_sfBox; }
    bool SetStoredUnitPrice(double value);
    bool SetStoredUnitCost(double value);
    void SetStoredSfBox(double value) { m_sfBox = static_cast<float>(value); }

private:
    double PerStoredUnit() const;
    // Points the record at a pattern, moving the uses already counted.
    void AttachPattern(CTilePattern* pattern);

    int32_t m_id = 0;
    int m_type = kCarpet;
    std::string m_styleCode;
    std::string m_styleName;
    std::string m_manufacturer;
    std::string m_colorCode;
    std::string m_unit;
    float m_unitPrice = 0.0f;
    float m_unitCost = 0.0f;
    TslColorRef m_displayColor = TslRgb(255, 192, 203);
    std::string m_widthText = "12'0\"";
    int32_t m_width = 36576;
    std::string m_lengthText;
    int32_t m_length = 0;
    std::string m_cutMarginText;
    int32_t m_cutMargin = 0;
    std::string m_groutText;
    int32_t m_grout = 0;
    float m_wasteMargin = 0.0f;
    int32_t m_autoWaste = 0;
    float m_cartonCount = 0.0f;
    float m_sfBox = 0.0f;
    int m_maxTSeamCount = 2;
    CPatternRepeat m_patternRepeat;
    std::vector<std::unique_ptr<CLineItem>> m_lineItems;
    int m_useCount = 0;
    CTilePattern* m_tilePattern = nullptr;
    CMaterial* m_source = nullptr;
};

// A shape's hold on its material changes to next (either may be null): the
// use moves from the material held to next, and held becomes next.
void ChangeMaterialUse(CMaterial*& held, CMaterial* next);

// The five material type names, for the item-type lists.
int GetMaterialTypeCount();
// "Carpet", "Vinyl", "Tile", "Laminate", "Hardwood"; empty outside 0 .. 4.
std::string GetMaterialTypeNameAt(int index);
// As GetMaterialTypeNameAt, but "Unknown" for any other type.
std::string GetMaterialTypeName(int type);
