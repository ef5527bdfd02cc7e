#include "TslModel/plan/CeilingShape.h"
#include "TslModel/shapes/TurnRecord.h"
#include "TslModel/geometry/GeometryBasics.h"

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/ShapeBooleans.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeCast.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/plan/walls/WallShape.h"
#include "core/SystemSetting.h"
#include "materials/Material.h"

#include <algorithm>
#include <new>

int GetBesideRoomOffset(const TslRect& room, const TslRect& region)
{
    const int width = region.right - region.left;
    const int centre = (region.left + region.right) / 2;
    return room.right - static_cast<int>(width * -0.625) - centre;
}

CCeilingShape::CCeilingShape(CShape* parent, CShape* owner)
    : CShape(parent, owner)
{
    const TslPoint at = parent != nullptr ? parent->GetAbsolutePosition() : TslPoint {};
    CShape::SetPosition(at.x, at.y);
    InitDefaults();
    MakePlanRegion(owner);
}

void CCeilingShape::MakePlanRegion(CShape* owner)
{
    CPolygonShape* outline = GetRoomOutline();
    if (outline == nullptr)
        return;
    m_planRegion = GetShapeFactory()->CreatePlanRegion(outline, owner, this);
    if (m_planRegion == nullptr)
        return;
    // The ceiling lies beside its room as a copy of the floor's outline: it
    // is reshaped through the room and its holes through their own handles,
    // so the region offers no handles of its own.
    m_planRegion->SetOutlineHandles(0);
    m_planRegion->SetHoleHandles(0);
    m_planRegion->InvalidateChildren();
}

CCeilingShape::CCeilingShape(CCeilingShape& source, CShape* parent, CShape* owner)
    : CShape(parent, owner)
{
    InitDefaults();
    m_x = source.m_x;
    m_y = source.m_y;
    m_data = source.m_data;
    m_used = source.m_used;
    m_visible = source.m_visible;
    m_direction = source.m_direction;
    MakePlanRegion(owner);
    if (m_planRegion != nullptr)
        m_planRegion->SetDirection(m_direction);
    SetMaterial(source.m_material);
}

void CCeilingShape::CopyHolesFrom(CCeilingShape& source)
{
    for (int i = 0; i < source.GetHoleCount(); ++i) {
        CShape* copy = source.GetHoleAt(i)->Clone(this, m_owner);
        if (copy != nullptr && AddHole(copy) == 0)
            copy->Destroy();
    }
}

CCeilingShape::~CCeilingShape()
{
    DestroyChild(m_planRegion);
    m_planRegion = nullptr;
    ChangeMaterialUse(m_material, nullptr);
    DestroyChildren(m_holes);
}

void CCeilingShape::InitDefaults()
{
    m_used = 1;
    m_visible = GetSystemSetting()->GetShowExpandWallCeiling();
    m_material = nullptr;
    m_direction = 1;
    m_planRegion = nullptr;
    m_holes.RemoveAll();
    m_estimateDirection = 0.0;
}

int CCeilingShape::GetType()
{
    return TSL_SHAPE_CEILING;
}

CShape* CCeilingShape::HitTest(int x, int y)
{
    return m_planRegion != nullptr ? m_planRegion->HitTest(x, y) : nullptr;
}

void CCeilingShape::GetOutlinePoints(TslPoint* points, int capacity, int* count)
{
    if (m_planRegion != nullptr) {
        m_planRegion->GetOutlinePoints(points, capacity, count);
        return;
    }
    if (count != nullptr)
        *count = 0;
}

void CCeilingShape::MirrorX(int x, int y)
{
    CShape::MirrorX(x, y);
    const TslPoint at = GetAbsolutePosition();
    if (m_planRegion != nullptr)
        m_planRegion->MirrorX(at.x, at.y);
}

void CCeilingShape::MirrorY(int x, int y)
{
    CShape::MirrorY(x, y);
    const TslPoint at = GetAbsolutePosition();
    if (m_planRegion != nullptr)
        m_planRegion->MirrorY(at.x, at.y);
}

void CCeilingShape::Rotate(double angle, int cx, int cy)
{
    CShape::Rotate(angle, cx, cy);
    RebuildPlanRegion();
}

void CCeilingShape::KeepTurnState(CTurnRecord& record)
{
    CShape::KeepTurnState(record);
    if (record.IsRestoring())
        RebuildPlanRegion();
}

void CCeilingShape::NotifyChanged()
{
    RebuildPlanRegion();
    RebuildHoles();
}

CPolygonShape* CCeilingShape::GetRoomOutline()
{
    // Asked for at every rebuild and every hole offered: the memo of casts
    // spares the class-graph search.
    auto* room = ShapeCast<CRoomShape>(m_owner);
    if (room == nullptr || room->GetFloor() == nullptr)
        return nullptr;
    return room->GetFloor()->GetFloorRegion();
}

TslRect CCeilingShape::GetRoomExtent()
{
    auto* room = ShapeCast<CRoomShape>(m_owner);
    if (room == nullptr || room->GetFloor() == nullptr)
        return {};
    TslRect extent = NormalisedRect(room->GetFloor()->GetBoundingRect());
    const int walls = room->GetWallCount();
    for (int i = 0; i < walls; ++i) {
        auto* wall = static_cast<CWallShape*>(room->GetWatchedWallAt(i));
        if (wall != nullptr && wall->GetUsed() && wall->GetVisible())
            extent = UniteRects(extent, NormalisedRect(wall->GetBoundingRect()));
    }
    return extent;
}

void CCeilingShape::RebuildPlanRegion()
{
    if (m_planRegion == nullptr)
        return;
    if (CPolygonShape* outline = GetRoomOutline()) {
        const TslPoint at = GetAbsolutePosition();
        m_planRegion->SetPosition(at.x, at.y);
        m_planRegion->CopySidesFrom(outline);
    }
    PlaceBesideRoom();
}

void CCeilingShape::PlaceBesideRoom()
{
    if (m_planRegion == nullptr)
        return;
    const int dx = GetBesideRoomOffset(GetRoomExtent(), NormalisedRect(m_planRegion->GetBoundingRect()));
    m_planRegion->Offset(dx, 0);
}

CShape* CCeilingShape::HitTestChild(int x, int y)
{
    for (int i = 0; i < m_holes.GetCount(); ++i) {
        CShape* hole = GetHoleAt(i);
        if (hole != nullptr && IsHoleInside(hole))
            if (CShape* hit = hole->HitTestChild(x, y))
                return hit;
    }
    return nullptr;
}

int CCeilingShape::GetUsed()
{
    return m_used;
}

void CCeilingShape::SetUsed(int used)
{
    m_used = used;
    GetChangeNotifier()->Notify(this, 4, 1);
}

int CCeilingShape::GetVisible()
{
    return m_visible;
}

void CCeilingShape::SetVisible(int visible)
{
    m_visible = visible;
    GetChangeNotifier()->Notify(this, 4, 1);
}

CMaterial* CCeilingShape::GetMaterial()
{
    return m_material;
}

void CCeilingShape::SetMaterial(CMaterial* material)
{
    ChangeMaterialUse(m_material, material);
    if (m_planRegion != nullptr)
        m_planRegion->SetMaterial(material);
    GetChangeNotifier()->Notify(this, 4, 1);
}

int CCeilingShape::GetDirection()
{
    return m_direction;
}

void CCeilingShape::SetDirection(int direction)
{
    m_direction = direction;
    if (m_planRegion != nullptr)
        m_planRegion->SetDirection(direction);
    GetChangeNotifier()->Notify(this, 4, 1);
}

CPlanRegionShape* CCeilingShape::GetPlanRegion(int)
{
    return m_planRegion;
}

int CCeilingShape::GetPlanRegionCount()
{
    return 1;
}

int CCeilingShape::GetSideCount()
{
    return m_planRegion != nullptr ? m_planRegion->GetSideCount() : 0;
}

CLineShape* CCeilingShape::GetSideAt(int index)
{
    if (m_planRegion == nullptr || index < 0 || index >= m_planRegion->GetSideCount())
        return nullptr;
    return m_planRegion->GetSideAt(index);
}

int CCeilingShape::GetPolygonCount()
{
    return m_planRegion != nullptr ? m_planRegion->GetHoleCount() + 1 : 1;
}

CPolygonShape* CCeilingShape::GetPolygonAt(int index)
{
    if (m_planRegion == nullptr)
        return nullptr;
    if (index == 0)
        return m_planRegion;
    if (index < 1 || index > m_planRegion->GetHoleCount())
        return nullptr;
    return GetShapeOutline(m_planRegion->GetHoleAt(index - 1));
}

int CCeilingShape::GetHoleCount()
{
    return m_holes.GetCount();
}

CShape* CCeilingShape::GetHoleAt(int index)
{
    return static_cast<CShape*>(m_holes.GetAt(index));
}

namespace {

// The room's outline as a region laid beside the room, where the ceiling's
// layout lies; null when it cannot be made.
CPlanRegionShape* PlacedBesideRoom(CPolygonShape* outline, const TslRect& roomExtent)
{
    CPlanRegionShape* placed = GetShapeFactory()->CreatePlanRegion(outline, nullptr, nullptr);
    if (placed != nullptr)
        placed->Offset(GetBesideRoomOffset(roomExtent, NormalisedRect(placed->GetBoundingRect())), 0);
    return placed;
}

} // namespace

int CCeilingShape::KeepsHole(CShape* hole)
{
    return IsHoleInside(hole);
}

int CCeilingShape::IsHoleInside(CShape* hole)
{
    if (hole == nullptr || m_holes.Find(hole) < 0)
        return 0;
    CPolygonShape* outline = GetRoomOutline();
    CPolygonShape* holeOutline = GetShapeOutline(hole);
    if (outline == nullptr || holeOutline == nullptr)
        return 0;
    CPlanRegionShape* placed = PlacedBesideRoom(outline, GetRoomExtent());
    if (placed == nullptr)
        return 0;
    const int inside = ClassifyShapeOverlap(holeOutline, placed) == 1 ? 1 : 0;
    placed->Destroy();
    return inside;
}

int CCeilingShape::AddHole(CShape* hole)
{
    if (hole == nullptr || hole->GetParent() != this)
        return 0;
    CPolygonShape* outline = GetRoomOutline();
    CPolygonShape* holeOutline = GetShapeOutline(hole);
    if (outline == nullptr || holeOutline == nullptr)
        return 0;
    CPlanRegionShape* placed = PlacedBesideRoom(outline, GetRoomExtent());
    if (placed == nullptr)
        return 0;
    int result = 0;
    switch (ClassifyShapeOverlap(holeOutline, placed)) {
    case 1:
        result = 1;
        break;
    case 0:
        // A hole that cuts the ceiling in two would leave a piece that the
        // ceiling cannot hold: it is refused rather than accepted and lost.
        if (CObjectList* rest = BooleanOpShapes(placed, holeOutline, 0)) {
            result = rest->GetCount() == 1 ? 1 : 0;
            DeleteShapeList(rest);
        }
        break;
    default:
        result = 0;
        break;
    }
    placed->Destroy();
    if (result == 1) {
        if (m_holes.Find(hole) < 0)
            m_holes.Add(hole);
        RebuildPlanRegion();
        RebuildHoles();
    }
    return result;
}

CShape* CCeilingShape::RemoveHoleAt(int index)
{
    auto* hole = static_cast<CShape*>(m_holes.RemoveAt(index));
    if (hole != nullptr)
        NotifyChanged();
    return hole;
}

int CCeilingShape::RemoveHole(CShape* hole)
{
    const int index = m_holes.Find(hole);
    if (index < 0)
        return 0;
    return RemoveHoleAt(index) != nullptr ? 1 : 0;
}

void CCeilingShape::RebuildHoles()
{
    if (m_planRegion == nullptr)
        return;
    m_planRegion->RemoveAllHoles();
    for (int i = 0; i < m_holes.GetCount(); ++i)
        if (CPolygonShape* outline = GetShapeOutline(GetHoleAt(i)))
            // The region disposes of a hole it refuses.
            m_planRegion->AddHole(GetShapeFactory()->CopyPolygon(outline, m_planRegion, m_owner));
}

void CCeilingShape::SetEstimateDirection(double direction)
{
    m_estimateDirection = direction;
}

double CCeilingShape::GetEstimateDirection()
{
    return m_estimateDirection;
}

CShape* CCeilingShape::GetSurfacePlanRegionAt(int index)
{
    return index == 0 ? m_planRegion : nullptr;
}

CCeilingShape* CCeilingShape::Duplicate()
{
    auto* copy = new (std::nothrow) CCeilingShape(*this, nullptr, nullptr);
    if (copy != nullptr)
        copy->CopyHolesFrom(*this);
    return copy;
}

int CCeilingShape::GetLayoutAngle(CPlanRegionShape*, double& angle)
{
    if (m_direction != 8)
        return 0;
    angle = m_estimateDirection;
    return 1;
}
