#pragma once

class CMaterialBase;

// One square metre, foot and yard in the plan's area unit (hundredths of a
// square millimetre).
inline constexpr double kSquareMetreArea = 100000000.0;
inline constexpr double kSquareFootArea = 9290304.0;
inline constexpr double kSquareYardArea = 83612736.0;

// Converts between the plan's measures (areas in hundredths of a square
// millimetre, lengths in tenths of a millimetre) and a material's own sales
// unit. Holds no data; make one on the stack.
class CMaterialUnits {
public:
    enum UnitCode {
        kUsualUnit = 0, // as a price target: the usual unit of the current system
        kMetreOfRoll = 1,
        kCentimetreOfRoll = 2,
        kMillimetreOfRoll = 3,
        kSquareMetre = 4,
        kSquareFoot = 7,
        kSquareYard = 8,
        kOtherUnit = 9,
    };

    // The code of the material's unit name, compared exactly ("MR", "CM",
    // "MM", "SM", "SF", "SY"); 9 for any other name or no material.
    int GetUnitCode(const CMaterialBase* material) const;
    // The unit price converted to a price per the target unit (0: the usual
    // unit of the store's measurement system). 0 for no material or a type
    // other than 0..4; the price unchanged where the units cannot convert.
    double GetUnitPriceIn(const CMaterialBase* material, int target) const;
    // An area as a quantity of the material's unit; unchanged where the unit
    // does not apply to the material's type.
    double AreaToQuantity(double area, const CMaterialBase* material) const;
    // A quantity of square metres, feet or yards as an area; other units
    // unchanged.
    double QuantityToArea(double quantity, const CMaterialBase* material) const;
    // A length as metres ("MR") or feet ("LF") by the material's length unit
    // (case ignored); 0 for any other unit.
    double LengthToQuantity(double length, const CMaterialBase* material) const;
    virtual ~CMaterialUnits() = default;
};
