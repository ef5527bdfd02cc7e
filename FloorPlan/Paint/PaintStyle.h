#pragma once

#include "FloorPlan/Paint/Pen.h"
#include "core/ColorRef.h"

class CMaterial;

// Style numbers.
constexpr int kPaintStyleNormal = 0;
constexpr int kPaintStyleInactive = 1;
constexpr int kPaintStyleSelection = 2;
constexpr int kPaintStyleOtherFloor = 3;

// One of the four colour styles that every painter draws in: the current
// floor (0), its inactive shapes (1, grey), the selection (2, red) and the
// other visible floors (3, light grey). The styles and their pens are
// process-wide and never deleted by callers.
class CPaintStyle {
public:
    virtual int GetId() const = 0;
    // The line pen; callers select it and never change it.
    virtual const CPen& GetPen() const = 0;
    // The line and text colour.
    virtual TslColorRef GetColour() const = 0;
    // The fill of a material (its display colour, greyed for styles 1 and
    // 3); black for no material.
    virtual TslColorRef GetMaterialColour(const CMaterial* material) const = 0;
    // Any fill colour in this style.
    virtual TslColorRef MapColour(TslColorRef colour) const = 0;

protected:
    ~CPaintStyle() = default;
};

// Style number index & 3 (4 is style 0 again).
CPaintStyle* GetPaintStyle(int index);

// The greys of the inactive style (192 to 255) and of other floors (224 to
// 255), by the colour's luminance.
TslColorRef GreyForInactive(TslColorRef colour);
TslColorRef GreyForOtherFloor(TslColorRef colour);
