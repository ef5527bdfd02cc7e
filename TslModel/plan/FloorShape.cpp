#include "TslModel/plan/FloorShape.h"
#include "TslModel/shapes/TurnRecord.h"

#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/walls/DoorThresholds.h"
#include "TslModel/handles/EditHandleHost.h"

#include "TslModel/plan/BorderShape.h"
#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/geometry/ArcGeometry.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/handles/HandleSet.h"
#include "TslModel/document/ModelListener.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/shapes/OutlineOffset.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/shapes/ShapeBounds.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/ShapeBooleans.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeCast.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"

#include <new>

namespace {

int SumHeights(CObjectList& borders, int typeA, int typeB)
{
    int sum = 0;
    for (int i = 0; i < borders.GetCount(); ++i) {
        auto* border = static_cast<CBorderShape*>(borders.GetAt(i));
        if (border != nullptr && (border->GetBorderType() == typeA || border->GetBorderType() == typeB))
            sum += border->GetHeight();
    }
    return sum;
}

CPolygonShape* OffsetCopy(CPolygonShape* outline, int distance, CShape* parent, CShape* owner)
{
    CPolygonShape* result = nullptr;
    OffsetOutline(outline, distance, &result, parent, owner);
    return result;
}

void DestroyPolygon(CPolygonShape* polygon)
{
    if (polygon != nullptr)
        polygon->Destroy();
}

} // namespace

CFloorShape::CFloorShape(int x, int y, CShape* parent, CShape* owner)
    : CShape(parent, owner)
{
    CShape::SetPosition(x, y);
    SetMaterial(GetMaterialDatabase()->GetCurrentMaterial());
}

CFloorShape::CFloorShape(int x, int y, CObjectList* corners, CShape* parent, CShape* owner)
    : CFloorShape(x, y, parent, owner)
{
    m_floorRegion = new CRegionShape(x, y, corners, this, owner);
    // Not virtual dispatch: the room floor's own pipeline.
    CFloorShape::NotifyChanged();
    // The edit handles are made when first asked for: a plan read from a
    // file makes every room, and most are never edited.
    m_handlesPending = true;
}

CFloorShape::CFloorShape(CFloorShape& source, CShape* parent, CShape* owner)
    : CShape(source, parent, owner)
    , m_direction(source.m_direction)
    , m_directionFixed(source.m_directionFixed)
    , m_directionTurned(source.m_directionTurned)
{
    if (source.m_floorRegion != nullptr)
        m_floorRegion = new CRegionShape(*source.m_floorRegion, this, owner);
    if (source.m_planRegion != nullptr) {
        m_planRegion = GetShapeFactory()->CreatePlanRegion(source.m_planRegion, owner, this);
        if (m_planRegion != nullptr) {
            m_planRegion->SetDirection(m_direction);
            for (int i = 0; i < source.m_planRegion->GetHoleCount(); ++i)
                if (CPolygonShape* hole = GetShapeOutline(source.m_planRegion->GetHoleAt(i)))
                    m_planRegion->AddHole(GetShapeFactory()->CopyPolygon(hole, m_planRegion, owner));
        }
    }
    SetMaterial(source.m_material);
    // A roll material resets a free direction of the region; the copy lays
    // out in the direction of its source.
    if (m_planRegion != nullptr)
        m_planRegion->SetDirection(m_direction);
    // Laid as its source, the copy is as free to turn, and as turned, as
    // the source was.
    m_directionFixed = source.m_directionFixed;
    m_directionTurned = source.m_directionTurned;
    CFloorShape::RebuildHandles();
    for (int i = 0; i < source.GetBorderCount(); ++i) {
        CBorderShape* border = source.GetBorderAt(i);
        if (border == nullptr)
            continue;
        auto* copy = new CBorderShape(*border, this, owner);
        copy->SetMaterial(border->GetMaterial());
        m_borders.Add(copy);
    }
    for (int i = 0; i < source.GetHoleCount(); ++i) {
        CShape* copy = GetShapeFactory()->CloneShape(source.GetHoleAt(i), this, owner);
        if (copy != nullptr && CFloorShape::AddHole(copy) == 0)
            copy->Destroy();
    }
}

CFloorShape::~CFloorShape()
{
    DestroyChild(m_floorRegion);
    m_floorRegion = nullptr;
    DestroyChild(m_planRegion);
    m_planRegion = nullptr;
    DropStripsFromModel();
    // The borders are the floor's: left alive they would keep their strips
    // and a use of their material with nothing to reach them.
    DestroyChildren(m_borders);
    DestroyChildren(m_holes);
    DestroyChildren(m_handles);
    ChangeMaterialUse(m_material, nullptr);
}

int CFloorShape::GetType()
{
    return TSL_SHAPE_FLOOR;
}

CShape* CFloorShape::HitTest(int x, int y)
{
    if (m_floorRegion != nullptr)
        for (int i = 0; i < m_floorRegion->GetHoleCount(); ++i)
            if (CShape* hole = m_floorRegion->GetHoleAt(i); hole && hole->HitTest(x, y))
                return nullptr;
    for (int i = 0; i < m_holes.GetCount(); ++i)
        if (CShape* hole = GetHoleAt(i); hole && hole->HitTest(x, y))
            return nullptr;
    if (m_planRegion != nullptr)
        if (CShape* hit = m_planRegion->HitTest(x, y))
            return hit;
    for (int i = 0; i < m_borders.GetCount(); ++i)
        if (CBorderShape* border = GetBorderAt(i))
            if (CShape* hit = border->HitTest(x, y))
                return hit;
    return nullptr;
}

void CFloorShape::GetOutlinePoints(TslPoint* points, int capacity, int* count)
{
    if (m_floorRegion != nullptr) {
        m_floorRegion->GetOutlinePoints(points, capacity, count);
        return;
    }
    if (count != nullptr)
        *count = 0;
}

TslRect CFloorShape::GetBoundingRect()
{
    // The floor region is a region as such, taking its outline points from
    // its sides as a polygon does: of straight sides its heads.
    TslRect box;
    if (m_floorRegion != nullptr && BoxOfPlainStraightSides(*m_floorRegion, box))
        return box;
    return CShape::GetBoundingRect();
}

void CFloorShape::MirrorX(int x, int y)
{
    CShape::MirrorX(x, y);
    const TslPoint at = GetAbsolutePosition();
    MirrorChildren(at.x, at.y, 1);
}

void CFloorShape::MirrorY(int x, int y)
{
    CShape::MirrorY(x, y);
    const TslPoint at = GetAbsolutePosition();
    MirrorChildren(at.x, at.y, 0);
}

void CFloorShape::MirrorChildren(int x, int y, int horizontal)
{
    CShape* regions[] = { m_floorRegion, m_planRegion };
    for (CShape* region : regions) {
        if (region == nullptr)
            continue;
        if (horizontal != 0)
            region->MirrorX(x, y);
        else
            region->MirrorY(x, y);
    }
    for (int i = 0; i < m_borders.GetCount(); ++i) {
        CBorderShape* border = GetBorderAt(i);
        if (border == nullptr)
            continue;
        if (horizontal != 0)
            border->MirrorX(x, y);
        else
            border->MirrorY(x, y);
    }
    // The holes turn over with the floor, as they turn with it: left where
    // they were, they would stand outside the mirrored outline and the next
    // rebuild would drop them from the plan region.
    for (int i = 0; i < m_holes.GetCount(); ++i) {
        CShape* hole = GetHoleAt(i);
        if (hole == nullptr)
            continue;
        if (horizontal != 0)
            hole->MirrorX(x, y);
        else
            hole->MirrorY(x, y);
    }
}

void CFloorShape::Rotate(double angle, int cx, int cy)
{
    CShape::Rotate(angle, cx, cy);
    const TslPoint at = GetAbsolutePosition();
    if (m_floorRegion != nullptr)
        m_floorRegion->Rotate(angle, at.x, at.y);
    if (m_planRegion != nullptr)
        m_planRegion->Rotate(angle, at.x, at.y);
    for (int i = 0; i < m_borders.GetCount(); ++i)
        if (CBorderShape* border = GetBorderAt(i))
            border->Rotate(angle, at.x, at.y);
    for (int i = 0; i < m_holes.GetCount(); ++i)
        if (CShape* hole = GetHoleAt(i))
            hole->Rotate(angle, at.x, at.y);
}

void CFloorShape::KeepTurnState(CTurnRecord& record)
{
    CShape::KeepTurnState(record);
    if (m_floorRegion != nullptr)
        m_floorRegion->KeepTurnState(record);
    if (m_planRegion != nullptr)
        m_planRegion->KeepTurnState(record);
    for (int i = 0; i < m_borders.GetCount(); ++i)
        if (CBorderShape* border = GetBorderAt(i))
            border->KeepTurnState(record);
    for (int i = 0; i < m_holes.GetCount(); ++i)
        if (CShape* hole = GetHoleAt(i))
            hole->KeepTurnState(record);
}

void CFloorShape::NotifyChanged()
{
    DropStripsFromModel();
    ClearBorderStrips();
    BuildRoomBorderStrips();
    for (int i = 0; i < m_borders.GetCount(); ++i)
        if (CBorderShape* border = GetBorderAt(i))
            border->NotifyChanged();
    UpdatePlanRegion();
    BuildHoleBorderStrips();
    CutHolesIntoStrips();
    PlaceOpeningsOfRoom(this);
}

int CFloorShape::OnNotify(CShape* subject, int event)
{
    // A door placed in or taken from a wall of the room adds or drops its
    // threshold.
    if (subject != nullptr && subject->IsTransient() == 0 && subject->GetType() == 12) {
        auto* door = static_cast<CDoorShape*>(subject);
        if (event == 1)
            return PlaceOpeningOnWall(door, this);
        if (event == 2)
            return CallShapeUpdate(door, this);
    }
    return 1;
}

void CFloorShape::UpdatePlanRegion()
{
    if (m_floorRegion == nullptr)
        return;
    const int inset = SumHeights(m_borders, 1, 0);
    const int outset = SumHeights(m_borders, 2, 0);
    // A floor is rebuilt three times while a plan opens, nearly always of a
    // few straight sides: the region takes the moved sides themselves, not a
    // polygon made of them, copied and destroyed. Longer outlines take the
    // polygon.
    constexpr int kFewSides = 16;
    TslSide sides[kFewSides];
    const int count = OffsetStraightOutline(m_floorRegion, inset, sides, kFewSides);
    if (count == 0)
        return;
    if (count > 0) {
        if (m_planRegion == nullptr) {
            m_planRegion = GetShapeFactory()->CreatePlanRegion(sides[0].head, sides, count, m_owner, this);
            if (m_planRegion != nullptr)
                m_planRegion->SetMaterial(m_material);
        } else {
            m_planRegion->RemoveAllHoles();
            m_planRegion->CopySidesFromValues(sides, count);
        }
    } else {
        CPolygonShape* outline = OffsetCopy(m_floorRegion, inset, nullptr, nullptr);
        if (outline == nullptr)
            return;
        if (m_planRegion == nullptr) {
            m_planRegion = GetShapeFactory()->CreatePlanRegion(outline, m_owner, this);
            if (m_planRegion != nullptr)
                m_planRegion->SetMaterial(m_material);
        } else {
            m_planRegion->RemoveAllHoles();
            m_planRegion->CopySidesFrom(outline);
        }
        DestroyPolygon(outline);
    }
    if (m_planRegion == nullptr)
        return;
    for (int i = 0; i < m_holes.GetCount(); ++i) {
        CPolygonShape* holeOutline = GetShapeOutline(GetHoleAt(i));
        if (holeOutline == nullptr)
            continue;
        CPolygonShape* hole = outset < 1 ? GetShapeFactory()->CopyPolygon(holeOutline, m_planRegion, m_owner)
                                         : OffsetCopy(holeOutline, -outset, m_planRegion, m_owner);
        // The region disposes of a hole it refuses.
        m_planRegion->AddHole(hole);
    }
}

void CFloorShape::BuildRoomBorderStrips()
{
    if (m_floorRegion == nullptr)
        return;
    int depth = 0;
    CObjectList outer;
    CObjectList inner;
    for (int i = 0; i < m_borders.GetCount(); ++i) {
        CBorderShape* border = GetBorderAt(i);
        if (border == nullptr || (border->GetBorderType() != 0 && border->GetBorderType() != 1))
            continue;
        const int h = border->GetHeight();
        if (border->GetCutStyle() == 0) {
            CPolygonShape* from = OffsetCopy(m_floorRegion, depth, nullptr, nullptr);
            CPolygonShape* to = OffsetCopy(m_floorRegion, depth + h, nullptr, nullptr);
            BuildBorderRing(border, from, to, m_owner);
            DestroyPolygon(from);
            DestroyPolygon(to);
        } else {
            BuildOffsetSideMap(m_floorRegion, depth, &outer);
            BuildOffsetSideMap(m_floorRegion, depth + h, &inner);
            BuildBorderStrips(border, &outer, &inner, m_owner);
            DeleteSideMap(&inner);
            DeleteSideMap(&outer);
        }
        depth += h;
    }
}

void CFloorShape::BuildHoleBorderStrips()
{
    for (int k = 0; k < m_holes.GetCount(); ++k) {
        CPolygonShape* outline = GetShapeOutline(GetHoleAt(k));
        if (outline == nullptr)
            continue;
        int depth = 0;
        CObjectList outer;
        CObjectList inner;
        for (int i = 0; i < m_borders.GetCount(); ++i) {
            CBorderShape* border = GetBorderAt(i);
            if (border == nullptr || (border->GetBorderType() != 0 && border->GetBorderType() != 2))
                continue;
            const int h = border->GetHeight();
            if (border->GetCutStyle() == 0) {
                CPolygonShape* from = OffsetCopy(outline, -(depth + h), nullptr, nullptr);
                CPolygonShape* to = OffsetCopy(outline, -depth, nullptr, nullptr);
                BuildBorderRing(border, from, to, m_owner);
                DestroyPolygon(from);
                DestroyPolygon(to);
            } else {
                BuildOffsetSideMap(outline, -depth, &inner);
                BuildOffsetSideMap(outline, -(depth + h), &outer);
                BuildBorderStrips(border, &outer, &inner, m_owner);
                DeleteSideMap(&inner);
                DeleteSideMap(&outer);
            }
            depth += h;
        }
    }
}

void CFloorShape::CutHolesIntoStrips()
{
    for (int k = 0; k < m_holes.GetCount(); ++k) {
        CPolygonShape* outline = GetShapeOutline(GetHoleAt(k));
        if (outline == nullptr)
            continue;
        for (int i = 0; i < m_borders.GetCount(); ++i) {
            CBorderShape* border = GetBorderAt(i);
            if (border == nullptr)
                continue;
            for (int s = 0; s < border->GetStripCount(); ++s)
                if (CPlanRegionShape* strip = border->GetStripAt(s))
                    strip->AddHole(GetShapeFactory()->CopyPolygon(outline, strip, m_owner));
        }
    }
}

int CFloorShape::GetChildCount()
{
    BuildPendingHandles();
    return m_handles.GetCount();
}

CShape* CFloorShape::GetChildAt(int index)
{
    BuildPendingHandles();
    return static_cast<CShape*>(m_handles.GetAt(index));
}

CShape* CFloorShape::HitTestChild(int x, int y)
{
    // In the editor's arc-wall mode only arc-side handles answer, in every
    // other mode only the others, so that a click finds the handle the mode
    // drags; a handle passed over lets the search go on.
    const bool arcWallMode = GetEditorEditMode() == 100;
    BuildPendingHandles();
    for (int i = 0; i < m_handles.GetCount(); ++i) {
        auto* handle = static_cast<CShape*>(m_handles.GetAt(i));
        if (handle != nullptr && handle->HitTest(x, y) != nullptr
            && (handle->GetType() == TSL_SHAPE_ARCSIDEHANDLE) == arcWallMode)
            return handle;
    }
    for (int i = 0; i < m_holes.GetCount(); ++i)
        if (CShape* hole = GetHoleAt(i))
            if (CShape* hit = hole->HitTestChild(x, y))
                return hit;
    return nullptr;
}

void CFloorShape::BuildPendingHandles()
{
    if (m_handlesPending)
        CFloorShape::RebuildHandles();
}

void CFloorShape::RebuildHandles()
{
    m_handlesPending = false;
    DestroyChildren(m_handles);
    if (m_floorRegion == nullptr)
        return;
    CHandleSet set;
    set.SetOutline(m_floorRegion);
    set.SetHoleHandles(0);
    if (CObjectList* handles = set.BuildHandles())
        for (int i = 0; i < handles->GetCount(); ++i)
            if (void* handle = handles->GetAt(i))
                m_handles.Add(handle);
}

CMaterial* CFloorShape::GetMaterial()
{
    return m_material;
}

void CFloorShape::SetMaterial(CMaterial* material)
{
    ChangeMaterialUse(m_material, material);
    if (m_planRegion != nullptr)
        m_planRegion->SetMaterial(material);
    GetChangeNotifier()->Notify(this, 4, 1);
}

void CFloorShape::SetMaterialWithoutCuts(CMaterial* material)
{
    ChangeMaterialUse(m_material, material);
    if (m_planRegion != nullptr)
        m_planRegion->SetMaterialWithoutCuts(material);
    GetChangeNotifier()->Notify(this, 4, 1);
}

int CFloorShape::GetDirection()
{
    return m_direction;
}

void CFloorShape::SetDirection(int direction)
{
    m_direction = direction;
    if (m_planRegion != nullptr)
        m_planRegion->SetDirection(direction);
    m_directionFixed = true;
    m_directionTurned = false;
    GetChangeNotifier()->Notify(this, 4, 1);
}

void CFloorShape::LayDirection(int direction)
{
    const bool fixed = m_directionFixed;
    SetDirection(direction);
    m_directionFixed = fixed;
}

void CFloorShape::TurnDirection(int direction)
{
    const bool turned = m_directionTurned != (direction != m_direction);
    LayDirection(direction);
    m_directionTurned = turned;
}

CPlanRegionShape* CFloorShape::GetPlanRegion()
{
    return m_planRegion;
}

CRegionShape* CFloorShape::GetFloorRegion()
{
    return m_floorRegion;
}

int CFloorShape::GetBorderCount()
{
    return m_borders.GetCount();
}

CBorderShape* CFloorShape::GetBorderAt(int index)
{
    return static_cast<CBorderShape*>(m_borders.GetAt(index));
}

CBorderShape* CFloorShape::AddBorder(int height, int borderType, int cutStyle)
{
    auto* border = new (std::nothrow) CBorderShape(borderType, cutStyle, 1, height, this, m_owner);
    if (border == nullptr)
        return nullptr;
    m_borders.Add(border);
    CChangeNotifier* hub = GetChangeNotifier();
    if (m_planRegion != nullptr)
        hub->Subscribe(border, m_planRegion, 4);
    if (CChangeObserver* tree = GetModelTreeListener())
        hub->Subscribe(border, tree, 3);
    if (m_floorRegion != nullptr)
        hub->Unsubscribe(border, m_floorRegion, 4);
    hub->Notify(border, 1, 1);
    return border;
}

int CFloorShape::RemoveBorder(CBorderShape* border)
{
    const int index = m_borders.Find(border);
    return index < 0 ? 0 : RemoveBorderAt(index);
}

int CFloorShape::RemoveBorderAt(int index)
{
    CBorderShape* border = GetBorderAt(index);
    if (border == nullptr)
        return 0;
    CChangeNotifier* hub = GetChangeNotifier();
    hub->Notify(border, 2, 1);
    for (int i = 0; i < border->GetStripCount(); ++i)
        hub->UnregisterObject(border->GetStripAt(i));
    DropStripsFromModel();
    m_borders.RemoveAt(index);
    DestroyChild(border);
    NotifyChanged();
    return 1;
}

int CFloorShape::GetHoleCount()
{
    return m_holes.GetCount();
}

CShape* CFloorShape::GetHoleAt(int index)
{
    return static_cast<CShape*>(m_holes.GetAt(index));
}

int CFloorShape::AddHole(CShape* hole)
{
    if (hole == nullptr || m_floorRegion == nullptr)
        return 0;
    CPolygonShape* outline = GetShapeOutline(hole);
    if (outline == nullptr || ClassifyShapeOverlap(outline, m_floorRegion) != 1)
        return 0;
    // The border rings offset each hole outwards by a negative distance,
    // which grows an outline only in its own winding; a file may store a
    // hole wound the other way.
    outline->NormalizeOrientation();
    if (m_holes.Find(hole) < 0)
        m_holes.Add(hole);
    NotifyChanged();
    return 1;
}

int CFloorShape::RemoveHole(CShape* hole)
{
    const int index = m_holes.Find(hole);
    if (index < 0)
        return 0;
    RemoveHoleAt(index);
    return 1;
}

CShape* CFloorShape::RemoveHoleAt(int index)
{
    return static_cast<CShape*>(m_holes.RemoveAt(index));
}

void CFloorShape::Refresh()
{
    NotifyChanged();
}

int CFloorShape::GetReserved()
{
    return 0;
}

void CFloorShape::DropStripsFromModel()
{
    CModelManager* model = CModelManager::GetIfAlive();
    if (model == nullptr || m_owner == nullptr)
        return;
    // Strip by strip: the model finds a shape's entries without walking its
    // selection and region lists, which a floor changed in a large plan
    // would otherwise walk every time. The strips are this floor's own, so
    // an entry of a part that is already gone is never touched.
    for (int b = 0; b < GetBorderCount(); ++b)
        if (CBorderShape* border = GetBorderAt(b))
            for (int i = 0; i < border->GetStripCount(); ++i)
                if (CShape* strip = border->GetStripAt(i))
                    model->RemoveOwnerShape(m_owner, strip);
}

void CFloorShape::ClearBorderStrips()
{
    for (int i = 0; i < m_borders.GetCount(); ++i)
        if (CBorderShape* border = GetBorderAt(i))
            border->ClearStrips();
}

CShape* CFloorShape::GetFloorRegionShape()
{
    return m_floorRegion;
}

CShape* CFloorShape::GetFloorPlanRegionShape()
{
    return m_planRegion;
}

CShape* CFloorShape::GetFloorBorderAt(int index)
{
    return GetBorderAt(index);
}

CPolygonShape* CFloorShape::GetFloorHoleOutlineAt(int index)
{
    return GetShapeOutline(GetHoleAt(index));
}

int CFloorShape::GetLayoutAngle(CPlanRegionShape*, double& angle)
{
    // Asked for at every layout frame entered and every pattern start read
    // from a file.
    auto* room = ShapeCast<CRoomShape>(m_parent);
    if (room == nullptr)
        return 0;
    if (room->GetType() == TSL_SHAPE_STAIRWAY) {
        angle = room->GetAngle();
        return 1;
    }
    if (m_direction == 8) {
        angle = room->GetEstimateDirection();
        return 1;
    }
    return 0;
}
