#include "TslModel/plan/BorderShape.h"
#include "TslModel/shapes/TurnRecord.h"

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/OutlineOffset.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/ShapeBounds.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "materials/Material.h"

#include <algorithm>
#include <new>

CBorderShape::CBorderShape(
    int borderType, int cutStyle, int direction, int height, CShape* parent, CShape* owner)
    : CShape(parent, owner)
    , m_borderType(borderType)
    , m_cutStyle(cutStyle)
    , m_direction(direction)
    , m_height(height)
{
    const TslPoint at = owner != nullptr ? owner->GetAbsolutePosition() : TslPoint {};
    CShape::SetPosition(at.x, at.y);
}

CBorderShape::CBorderShape(CBorderShape& source, CShape* parent, CShape* owner)
    : CShape(source, parent, owner)
    , m_borderType(source.m_borderType)
    , m_cutStyle(source.m_cutStyle)
    , m_direction(source.m_direction)
    , m_height(source.m_height)
{
    SetMaterial(source.m_material);
    for (int i = 0; i < source.GetStripCount(); ++i) {
        CPlanRegionShape* strip = source.GetStripAt(i);
        if (strip == nullptr)
            continue;
        // Outline and holes only: the copy is set up as a new plan region
        // and gets its material from the border.
        CPlanRegionShape* copy = GetShapeFactory()->CreatePlanRegion(strip, owner, this);
        if (copy == nullptr)
            continue;
        for (int h = 0; h < strip->GetHoleCount(); ++h)
            if (CPolygonShape* hole = GetShapeOutline(strip->GetHoleAt(h)))
                copy->AddHole(GetShapeFactory()->CopyPolygon(hole, copy, owner));
        m_strips.Add(copy);
    }
}

CBorderShape::~CBorderShape()
{
    DestroyChildren(m_strips);
    m_retainedMaterials.RemoveAll();
    ChangeMaterialUse(m_material, nullptr);
    m_stripSides.clear();
}

int CBorderShape::GetType()
{
    return TSL_SHAPE_BORDER;
}

TslRect CBorderShape::GetBoundingRect()
{
    return UnionOfShapeBounds(m_strips);
}

CShape* CBorderShape::HitTest(int x, int y)
{
    for (int i = 0; i < m_strips.GetCount(); ++i)
        if (auto* strip = static_cast<CShape*>(m_strips.GetAt(i)))
            if (CShape* hit = strip->HitTest(x, y))
                return hit;
    return nullptr;
}

void CBorderShape::MirrorX(int x, int y)
{
    CShape::MirrorX(x, y);
    const TslPoint at = GetAbsolutePosition();
    for (int i = 0; i < m_strips.GetCount(); ++i)
        if (auto* strip = static_cast<CShape*>(m_strips.GetAt(i)))
            strip->MirrorX(at.x, at.y);
}

void CBorderShape::MirrorY(int x, int y)
{
    CShape::MirrorY(x, y);
    const TslPoint at = GetAbsolutePosition();
    for (int i = 0; i < m_strips.GetCount(); ++i)
        if (auto* strip = static_cast<CShape*>(m_strips.GetAt(i)))
            strip->MirrorY(at.x, at.y);
}

void CBorderShape::Rotate(double angle, int cx, int cy)
{
    CShape::Rotate(angle, cx, cy);
    const TslPoint at = GetAbsolutePosition();
    for (int i = 0; i < m_strips.GetCount(); ++i)
        if (auto* strip = static_cast<CShape*>(m_strips.GetAt(i)))
            strip->Rotate(angle, at.x, at.y);
}

void CBorderShape::KeepTurnState(CTurnRecord& record)
{
    CShape::KeepTurnState(record);
    for (int i = 0; i < m_strips.GetCount(); ++i)
        if (auto* strip = static_cast<CShape*>(m_strips.GetAt(i)))
            strip->KeepTurnState(record);
}

void CBorderShape::NotifyChanged()
{
    if (m_strips.GetCount() != m_retainedMaterials.GetCount())
        return;
    for (int i = 0; i < m_strips.GetCount(); ++i)
        if (CPlanRegionShape* strip = GetStripAt(i))
            strip->SetMaterial(static_cast<CMaterial*>(m_retainedMaterials.GetAt(i)));
}

void CBorderShape::Report()
{
    GetChangeNotifier()->Notify(this, 4, 1);
}

int CBorderShape::GetReserved()
{
    return m_reserved;
}

int CBorderShape::GetHeight()
{
    return m_height;
}

void CBorderShape::SetHeight(int height)
{
    m_height = height;
    Report();
}

int CBorderShape::GetBorderType()
{
    return m_borderType;
}

void CBorderShape::SetBorderType(int type)
{
    m_borderType = type;
    Report();
}

int CBorderShape::GetCutStyle()
{
    return m_cutStyle;
}

void CBorderShape::SetCutStyle(int style)
{
    m_cutStyle = style;
    if (style == 1)
        SetDirection(1);
    else if (style == 2)
        SetDirection(0);
    Report();
}

CMaterial* CBorderShape::GetMaterial()
{
    return m_material;
}

void CBorderShape::SetMaterial(CMaterial* material)
{
    ChangeMaterialUse(m_material, material);
    for (int i = 0; i < m_strips.GetCount(); ++i)
        if (CPlanRegionShape* strip = GetStripAt(i))
            strip->SetMaterial(material);
    Report();
}

int CBorderShape::GetDirection()
{
    return m_direction;
}

void CBorderShape::SetDirection(int direction)
{
    m_direction = direction;
    for (int i = 0; i < m_strips.GetCount(); ++i)
        if (CPlanRegionShape* strip = GetStripAt(i))
            strip->SetDirection(direction);
    Report();
}

CPlanRegionShape* CBorderShape::GetStripAt(int index)
{
    return static_cast<CPlanRegionShape*>(m_strips.GetAt(index));
}

int CBorderShape::GetStripCount()
{
    return m_strips.GetCount();
}

void CBorderShape::SetStripSide(CLineShape* side, CPlanRegionShape* strip)
{
    if (strip != nullptr)
        m_stripSides[strip] = side;
}

CLineShape* CBorderShape::GetStripSide(CPlanRegionShape* strip)
{
    const auto found = m_stripSides.find(strip);
    return found != m_stripSides.end() ? found->second : nullptr;
}

void CBorderShape::AddStrip(CPlanRegionShape* strip)
{
    if (strip != nullptr)
        m_strips.Add(strip);
}

CPlanRegionShape* CBorderShape::RemoveStripAt(int index)
{
    auto* strip = static_cast<CPlanRegionShape*>(m_strips.RemoveAt(index));
    if (strip != nullptr)
        m_stripSides.erase(strip);
    return strip;
}

void CBorderShape::ClearStrips()
{
    m_retainedMaterials.RemoveAll();
    while (m_strips.GetCount() > 0) {
        auto* strip = static_cast<CPlanRegionShape*>(m_strips.RemoveAt(0));
        if (strip == nullptr)
            continue;
        m_retainedMaterials.Add(strip->GetMaterial());
        DestroyChild(strip);
    }
    m_strips.RemoveAll();
    // The map is keyed by the destroyed strips: a new strip at a reused
    // address must not inherit an old side.
    m_stripSides.clear();
}

CShape* CBorderShape::GetSurfacePlanRegionAt(int index)
{
    return GetStripAt(index);
}

CBorderShape* CBorderShape::Duplicate()
{
    return new (std::nothrow) CBorderShape(*this, nullptr, nullptr);
}

namespace {

CLineShape* NewSide(const TslPoint& from, const TslPoint& to, double arc)
{
    return GetShapeFactory()->CreateLine(from.x, from.y, to.x, to.y, arc, nullptr, nullptr);
}

void AddStripFromSides(
    CBorderShape* border, CObjectList& sides, const TslPoint& start, CLineShape* side, CShape* owner)
{
    CPolygonShape* polygon = GetShapeFactory()->CreatePolygon(start.x, start.y, &sides, owner, border, 1);
    for (int i = 0; i < sides.GetCount(); ++i)
        static_cast<CShape*>(sides.GetAt(i))->Destroy();
    sides.RemoveAll();
    if (polygon == nullptr)
        return;
    CPlanRegionShape* strip = GetShapeFactory()->CreatePlanRegion(polygon, owner, border);
    polygon->Destroy();
    if (strip == nullptr)
        return;
    strip->SetDirection(border->GetDirection());
    strip->SetMaterial(border->GetMaterial());
    border->AddStrip(strip);
    border->SetStripSide(side, strip);
}

} // namespace

void BuildBorderStrips(CBorderShape* border, CObjectList* firstMap, CObjectList* secondMap, CShape* owner)
{
    if (border == nullptr || firstMap == nullptr || secondMap == nullptr)
        return;
    const int n1 = firstMap->GetCount();
    const int n2 = secondMap->GetCount();
    if (n1 == 0 || n2 == 0)
        return;
    const int n = std::max(n1, n2);
    int i1 = 0;
    int i2 = 0;
    for (int k = 0; k < n; ++k) {
        auto* e1 = static_cast<SideMapEntry*>(firstMap->GetAt(i1 % n1));
        auto* e2 = static_cast<SideMapEntry*>(secondMap->GetAt(i2 % n2));
        CLineShape* a = e1->pSideDes;
        CLineShape* b = e2->pSideDes;
        const TslPoint aHead = a->GetHead();
        const TslPoint aTail = a->GetTail();
        const TslPoint bHead = b->GetHead();
        const TslPoint bTail = b->GetTail();
        CObjectList sides;
        TslPoint start = aHead;
        if (e1->pSideScr == e2->pSideScr) {
            sides.Add(NewSide(aHead, aTail, a->GetArcHeight()));
            sides.Add(NewSide(aTail, bTail, 0.0));
            sides.Add(NewSide(bTail, bHead, -b->GetArcHeight()));
            sides.Add(NewSide(bHead, aHead, 0.0));
        } else if (e2->pSideScr == nullptr) {
            sides.Add(NewSide(bTail, bHead, -b->GetArcHeight()));
            sides.Add(NewSide(bHead, aHead, 0.0));
            sides.Add(NewSide(aHead, bTail, 0.0));
            start = bTail;
            --i1;
        } else {
            sides.Add(NewSide(aHead, aTail, a->GetArcHeight()));
            sides.Add(NewSide(aTail, bHead, 0.0));
            sides.Add(NewSide(bHead, aHead, 0.0));
            --i2;
        }
        AddStripFromSides(border, sides, start, e2->pSideScr, owner);
        ++i1;
        ++i2;
    }
}

void BuildBorderRing(CBorderShape* border, CPolygonShape* outer, CPolygonShape* inner, CShape* owner)
{
    if (border == nullptr || outer == nullptr)
        return;
    CPlanRegionShape* ring = GetShapeFactory()->CreatePlanRegion(outer, owner, border);
    if (ring == nullptr)
        return;
    if (inner != nullptr) {
        // The region disposes of a hole it refuses.
        ring->AddHole(GetShapeFactory()->CopyPolygon(inner, ring, owner));
    }
    if (border->GetMaterial() != nullptr)
        ring->SetMaterial(border->GetMaterial());
    border->AddStrip(ring);
}

int CBorderShape::GetLayoutAngle(CPlanRegionShape* region, double& angle)
{
    // Strips laid per side follow their side; a ring has no one direction.
    if (m_cutStyle != 1 && m_cutStyle != 2)
        return 0;
    CLineShape* side = GetStripSide(region);
    if (side == nullptr)
        return 0;
    angle = GetVectorAngle(side->GetHead(), side->GetTail());
    return 1;
}
