#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/shapes/TurnRecord.h"

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/shapes/ShapeBooleans.h"
#include "TslModel/plan/ShapeFactory.h"

#include <algorithm>
#include <vector>

CWallLayer::CWallLayer(CShape* owner, CShape* wall)
    : CShape(wall, owner)
{
    const TslPoint at = owner != nullptr ? owner->GetAbsolutePosition() : TslPoint {};
    m_x = at.x;
    m_y = at.y;
}

CWallLayer::~CWallLayer()
{
    DestroyChildren(m_planRegions);
    DestroyChild(m_outline);
    m_outline = nullptr;
}

int CWallLayer::OnNotify(CShape*, int)
{
    return 1;
}

int CWallLayer::IsTransient()
{
    return 0;
}

int CWallLayer::GetType()
{
    return 35;
}

TslRect CWallLayer::GetBoundingRect()
{
    // The box of its own outline, which the shape default already gives.
    return CShape::GetBoundingRect();
}

CShape* CWallLayer::HitTest(int x, int y)
{
    for (int i = 0; i < m_planRegions.GetCount(); ++i) {
        auto* region = static_cast<CShape*>(m_planRegions.GetAt(i));
        if (region != nullptr && region->HitTest(x, y) != nullptr)
            return this;
    }
    return nullptr;
}

void CWallLayer::GetOutlinePoints(TslPoint* points, int capacity, int* count)
{
    if (m_outline == nullptr) {
        *count = 0;
        return;
    }
    m_outline->GetOutlinePoints(points, capacity, count);
}

CShape* CWallLayer::Clone(CShape*, CShape*)
{
    return nullptr;
}

void CWallLayer::MirrorX(int x, int y)
{
    for (int i = 0; i < m_planRegions.GetCount(); ++i) {
        if (auto* region = static_cast<CShape*>(m_planRegions.GetAt(i)))
            region->MirrorX(x, y);
    }
}

void CWallLayer::MirrorY(int x, int y)
{
    for (int i = 0; i < m_planRegions.GetCount(); ++i) {
        if (auto* region = static_cast<CShape*>(m_planRegions.GetAt(i)))
            region->MirrorY(x, y);
    }
}

void CWallLayer::Rotate(double angle, int cx, int cy)
{
    TslPoint at = GetAbsolutePosition();
    RotatePointsByAngle(cx, cy, angle, &at, 1);
    CShape::SetPosition(at.x, at.y);
    at = GetAbsolutePosition();
    for (int i = 0; i < m_planRegions.GetCount(); ++i) {
        if (auto* region = static_cast<CShape*>(m_planRegions.GetAt(i)))
            region->Rotate(angle, at.x, at.y);
    }
}

void CWallLayer::KeepTurnState(CTurnRecord& record)
{
    CShape::KeepTurnState(record);
    for (int i = 0; i < m_planRegions.GetCount(); ++i) {
        if (auto* region = static_cast<CShape*>(m_planRegions.GetAt(i)))
            region->KeepTurnState(record);
    }
}

void CWallLayer::NotifyChanged()
{
}

void CWallLayer::Destroy()
{
    CShape::Destroy();
}

void CWallLayer::Reset()
{
    // Every layer is reset as it is made, while its wall's room is not in the
    // model yet and the wall's reports reach nobody.
    CChangeNotifier* hub = GetChangeNotifier();
    if (m_parent != nullptr && hub->IsHeard(m_parent))
        hub->Notify(m_parent, 4, 1);
    DestroyChildren(m_planRegions);
    if (m_parent != nullptr && hub->IsHeard(m_parent))
        hub->Notify(m_parent, 4, 1);
    DestroyChild(m_outline);
    m_outline = nullptr;
    m_height = 0;
    m_material = nullptr;
    m_direction = 1;
}

void CWallLayer::SetHeight(int height)
{
    if (height >= 0)
        m_height = height;
}

int CWallLayer::GetHeight()
{
    return m_height;
}

void CWallLayer::SavePatternStart()
{
    if (auto* first = static_cast<CPlanRegionShape*>(m_planRegions.GetAt(0)))
        m_savedPatternStart = first->GetPatternStart();
}

void CWallLayer::SetShape(CPolygonShape* band)
{
    DestroyChild(m_outline);
    m_outline = band != nullptr ? band->Clone(this, m_owner) : nullptr;
    SavePatternStart();
    const bool hadRegions = m_planRegions.GetCount() > 0;
    DestroyChildren(m_planRegions);
    if (band != nullptr)
        AddPlanRegion(band, hadRegions);
}

void CWallLayer::SetBand(const TslPoint& at, const std::array<TslSide, 4>& sides)
{
    DestroyChild(m_outline);
    CPolygonShape* outline = GetShapeFactory()->CreatePolygon(
        at.x, at.y, sides.data(), static_cast<int>(sides.size()), m_owner, this);
    m_outline = outline;
    SavePatternStart();
    const bool hadRegions = m_planRegions.GetCount() > 0;
    DestroyChildren(m_planRegions);
    // The region is made from the outline's sides rather than copied from the
    // outline: a copy of a polygon just made stands where it stands, with
    // plain lines of the same ends and heights, so it is the same region, and
    // made from the values its box needs no walk over the new sides.
    if (outline != nullptr) {
        const int count = static_cast<int>(sides.size());
        AddNewPlanRegion(
            GetShapeFactory()->CreatePlanRegion(at, sides.data(), count, m_owner, this), hadRegions);
    }
}

void CWallLayer::AddPlanRegion(CPolygonShape* shape, bool withPatternStart)
{
    AddNewPlanRegion(GetShapeFactory()->CreatePlanRegion(shape, m_owner, this), withPatternStart);
}

void CWallLayer::AddNewPlanRegion(CPlanRegionShape* region, bool withPatternStart)
{
    if (region == nullptr)
        return;
    // A new region has no material and direction 1 already; setting those
    // again changes nothing but reports it, which for a room not in the model
    // (every wall made while a plan opens) reaches nobody.
    const bool asMade = m_material == nullptr && m_direction == 1;
    if (!asMade || GetChangeNotifier()->IsHeard(region)) {
        region->SetMaterial(m_material);
        region->SetDirection(m_direction);
    }
    if (withPatternStart)
        region->SetPatternStart(m_savedPatternStart.x, m_savedPatternStart.y);
    m_planRegions.Add(region);
}

void CWallLayer::RemovePlanRegion(int index)
{
    DestroyChild(static_cast<CShape*>(m_planRegions.RemoveAt(index)));
}

CPlanRegionShape* CWallLayer::GetPlanRegionAt(int index)
{
    if (index < 0 || index >= m_planRegions.GetCount())
        return nullptr;
    return static_cast<CPlanRegionShape*>(m_planRegions.GetAt(index));
}

int CWallLayer::GetPlanRegionCount()
{
    return m_planRegions.GetCount();
}

CMaterial* CWallLayer::GetMaterial()
{
    return m_material;
}

void CWallLayer::SetMaterial(CMaterial* material)
{
    m_material = material;
    for (int i = 0; i < m_planRegions.GetCount(); ++i) {
        if (auto* region = static_cast<CPlanRegionShape*>(m_planRegions.GetAt(i)))
            region->SetMaterial(material);
    }
}

int CWallLayer::GetDirection()
{
    return m_direction;
}

void CWallLayer::SetDirection(int direction)
{
    m_direction = direction;
    for (int i = 0; i < m_planRegions.GetCount(); ++i) {
        if (auto* region = static_cast<CPlanRegionShape*>(m_planRegions.GetAt(i)))
            region->SetDirection(direction);
    }
}

void CWallLayer::SetEstimationDirection(double angle)
{
    m_estimationDirection = angle;
}

double CWallLayer::GetEstimationDirection()
{
    return m_estimationDirection;
}

int CWallLayer::GetLayoutAngle(CPlanRegionShape*, double& angle)
{
    // The wall decides the line; without one the free angle has nothing to
    // turn from.
    auto* wall = dynamic_cast<CPlanRegionContainer*>(m_parent);
    if (wall == nullptr || wall->GetLayoutAngle(nullptr, angle) == 0)
        return 0;
    if (m_direction == 8)
        angle += m_estimationDirection;
    return 1;
}

CShape* CWallLayer::GetSurfacePlanRegionAt(int index)
{
    return GetPlanRegionAt(index);
}

int CWallLayer::CutOut(CShape* opening)
{
    auto* openingPolygon = dynamic_cast<CPolygonShape*>(opening);
    if (openingPolygon == nullptr)
        return 0;
    int result = 1;
    CShapeFactory* factory = GetShapeFactory();
    for (int i = 0; i < m_planRegions.GetCount(); ++i) {
        auto* region = static_cast<CPlanRegionShape*>(m_planRegions.GetAt(i));
        if (region == nullptr)
            continue;
        CRegionShape* regionCopy = factory->CreateRegion(region, nullptr, nullptr);
        CRegionShape* openingCopy = factory->CreateRegion(openingPolygon, nullptr, nullptr);
        // The cut-out hangs under the region that keeps it, so it moves with
        // the wall as the region does.
        CPolygonShape* hole = factory->CopyPolygon(openingPolygon, region, opening->GetOwner());
        CObjectList* pieces = BooleanOpShapes(regionCopy, openingCopy, 0);
        const int count = pieces != nullptr ? pieces->GetCount() : 0;
        if (count == 0) {
            RemovePlanRegion(i);
            --i;
            DestroyChild(hole);
        } else if (count == 1) {
            // The region takes the hole whatever it answers: one it cannot
            // place it has already freed.
            if (hole == nullptr || region->AddHole(hole) == 0) {
                result = 0;
            } else {
                region->SetPatternStart(m_savedPatternStart.x, m_savedPatternStart.y);
            }
        } else {
            SavePatternStart();
            RemovePlanRegion(i);
            for (int k = 0; k < count; ++k) {
                if (auto* piece = static_cast<CPolygonShape*>(pieces->GetAt(k)))
                    AddPlanRegion(piece, true);
            }
            --i;
            DestroyChild(hole);
        }
        DeleteShapeList(pieces);
        DestroyChild(regionCopy);
        DestroyChild(openingCopy);
    }
    return result;
}
