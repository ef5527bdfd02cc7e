#include "FloorPlan/Paint/PaintStyle.h"

#include "materials/Material.h"

namespace {

int Luminance(TslColorRef colour)
{
    const double luminance
        = TslGreenOf(colour) * 0.587 + TslBlueOf(colour) * 0.114 + TslRedOf(colour) * 0.299;
    return static_cast<int>(luminance) & 0xFF;
}

TslColorRef GreyLevel(int level)
{
    return static_cast<TslColorRef>(level & 0xFF) * 0x010101u;
}

class CListedStyle : public CPaintStyle {
public:
    using Mapper = TslColorRef (*)(TslColorRef);

    CListedStyle(int id, TslColorRef penColour, TslColorRef colour, Mapper mapper)
        : m_id(id)
        , m_pen(PS_SOLID, 1, penColour)
        , m_colour(colour)
        , m_mapper(mapper)
    {
    }

    int GetId() const override { return m_id; }
    const CPen& GetPen() const override { return m_pen; }
    TslColorRef GetColour() const override { return m_colour; }
    TslColorRef GetMaterialColour(const CMaterial* material) const override
    {
        return MapColour(material != nullptr ? material->GetDisplayColor() : 0);
    }
    TslColorRef MapColour(TslColorRef colour) const override
    {
        return m_mapper != nullptr ? m_mapper(colour) : colour;
    }

private:
    int m_id;
    CPen m_pen;
    TslColorRef m_colour;
    Mapper m_mapper;
};

} // namespace

TslColorRef GreyForInactive(TslColorRef colour)
{
    return GreyLevel(192 + Luminance(colour) / 4);
}

TslColorRef GreyForOtherFloor(TslColorRef colour)
{
    return GreyLevel(224 + Luminance(colour) / 8);
}

CPaintStyle* GetPaintStyle(int index)
{
    static CListedStyle normal(kPaintStyleNormal, 0x000000u, 0x000000u, nullptr);
    static CListedStyle inactive(kPaintStyleInactive, 0x808080u, 0x808080u, GreyForInactive);
    static CListedStyle selection(kPaintStyleSelection, 0x0000FFu, 0x0000FFu, nullptr);
    static CListedStyle otherFloor(kPaintStyleOtherFloor, 0xC0C0C0u, 0xE0E0E0u, GreyForOtherFloor);
    static CPaintStyle* const styles[] = { &normal, &inactive, &selection, &otherFloor };
    return styles[index & 3];
}
