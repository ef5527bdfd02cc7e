#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/TurnRecord.h"

#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/plan/HoleShape.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/document/ModelListener.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeCast.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallSectionShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/plan/walls/WindowShape.h"
#include "core/SystemSetting.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

namespace {

void AddOnce(std::vector<CMaterial*>& materials, CMaterial* material)
{
    if (material != nullptr && std::find(materials.begin(), materials.end(), material) == materials.end())
        materials.push_back(material);
}

// The materials a report about a room touches: its floor, every border and
// strip, its walls and its ceiling.
void CollectRoomMaterials(CShape* subject, std::vector<CMaterial*>& materials)
{
    auto* room = ShapeCast<CRoomShape>(subject);
    if (room == nullptr)
        return;
    if (CFloorShape* floor = room->GetFloor()) {
        AddOnce(materials, floor->GetMaterial());
        if (CPlanRegionShape* region = floor->GetPlanRegion())
            AddOnce(materials, region->GetMaterial());
    }
    // Each count asked once: the room finds a wall's regions by walking its
    // walls and layers, and nothing here changes them.
    for (int b = 0, borders = room->GetWatchedBorderCount(); b < borders; ++b) {
        if (auto* border = ShapeCast<CBorderShape>(room->GetWatchedBorderAt(b)))
            AddOnce(materials, border->GetMaterial());
        for (int s = 0, strips = room->GetWatchedBorderPlanRegionCount(b); s < strips; ++s)
            if (auto* strip = ShapeCast<CPlanRegionShape>(room->GetWatchedBorderPlanRegionAt(b, s)))
                AddOnce(materials, strip->GetMaterial());
    }
    // Each wall's face and layers: a room taken out of the estimate (or put
    // back) changes what their materials need too.
    std::vector<CShape*> regions;
    for (int w = 0, walls = room->GetWatchedWallCount(); w < walls; ++w) {
        regions.clear();
        room->ListWatchedWallPlanRegions(w, regions);
        for (CShape* listed : regions)
            if (auto* region = ShapeCast<CPlanRegionShape>(listed))
                AddOnce(materials, region->GetMaterial());
    }
    if (CCeilingShape* ceiling = room->GetCeiling())
        AddOnce(materials, ceiling->GetMaterial());
}

void CollectCeilingMaterials(CShape* subject, std::vector<CMaterial*>& materials)
{
    if (auto* ceiling = ShapeCast<CCeilingShape>(subject))
        AddOnce(materials, ceiling->GetMaterial());
}

void InstallMaterialCollectors()
{
    static const bool installed = [] {
        CChangeNotifier* hub = GetChangeNotifier();
        for (int type = TSL_SHAPE_ROOM; type <= TSL_SHAPE_FREEDRAWROOM; ++type)
            hub->SetMaterialCollector(type, &CollectRoomMaterials);
        hub->SetMaterialCollector(TSL_SHAPE_CEILING, &CollectCeilingMaterials);
        return true;
    }();
    (void)installed;
}

} // namespace

double CRoomShape::NormaliseAngle(double angle)
{
    const double full = 2.0 * kTslPi;
    while (angle < 0.0)
        angle += full;
    while (angle >= full)
        angle -= full;
    return angle;
}

void CRoomShape::RestoreAngle(double angle)
{
    // A file may hold any number: one step brings it into range, where the
    // loop of NormaliseAngle would take forever for a huge one.
    if (!std::isfinite(angle))
        return;
    m_angle = NormaliseAngle(std::fmod(angle, 2.0 * kTslPi));
}

CRoomShape::CRoomShape(int x, int y, int kind)
    : CShape(nullptr, nullptr)
{
    InstallMaterialCollectors();
    CShape::SetPosition(x, y);
    InitDefaults();
    m_kind = kind;
}

CRoomShape::CRoomShape(int x, int y, CObjectList* corners, CShape*, int kind)
    : CRoomShape(x, y, kind)
{
    m_floor = new CFloorShape(x, y, corners, this, this);
    m_ceiling = new CCeilingShape(this, this);
    m_kind = kind;
    CRoomShape::NotifyChanged();
}

CRoomShape::CRoomShape(CRoomShape& source)
    : CShape(source, nullptr, nullptr)
{
    InstallMaterialCollectors();
    InitDefaults();
    m_activeFlag = source.m_activeFlag;
    m_kind = source.m_kind;
    std::string unique;
    SetName(GetModelManager()->MakeUniqueName(unique, source.GetName()));
    if (CFloorShape* floor = source.GetFloor())
        m_floor = new CFloorShape(*floor, this, this);
    if (CCeilingShape* ceiling = source.GetCeiling())
        m_ceiling = new CCeilingShape(*ceiling, this, this);
    m_source = &source;
    m_angle = source.m_angle;
    // A copy lays its floor out as the source does: the free layout angle
    // goes with the direction code that uses it.
    m_estimateDirection = source.m_estimateDirection;
    CRoomShape::NotifyChanged();
    const int count = GetWallCount();
    for (int i = 0; i < count; ++i) {
        CWallShape* theirs = source.GetWatchedWallAt(i) != nullptr ? source.GetWallAt(i) : nullptr;
        CWallShape* mine = GetWallAt(i);
        if (theirs == nullptr || mine == nullptr)
            continue;
        if (CWallSectionShape* section = theirs->GetWallSection())
            mine->SetThickness(section->GetWidth());
        else
            mine->SetThickness(theirs->GetThickness());
        mine->CopyLayersFrom(theirs->GetLayerManager());
        mine->SetUsed(theirs->GetUsed());
        mine->SetVisible(theirs->GetVisible());
    }
    for (int i = 0; i < count; ++i) {
        CWallShape* theirs = source.GetWatchedWallAt(i) != nullptr ? source.GetWallAt(i) : nullptr;
        CWallShape* mine = GetWallAt(i);
        if (theirs == nullptr || mine == nullptr)
            continue;
        mine->SetHeight(theirs->GetHeight());
        mine->NotifyChanged();
        CopyOpenings(*theirs, *mine);
    }
    // The ceiling lies beside the room and its shown walls: its holes fit
    // only once the copy's walls are shown as the source's are.
    if (m_ceiling != nullptr && source.GetCeiling() != nullptr)
        m_ceiling->CopyHolesFrom(*source.GetCeiling());
    if (m_floor != nullptr && m_floor->GetPlanRegion() != nullptr)
        m_floor->GetPlanRegion()->NotifyChanged();
    if (m_ceiling != nullptr)
        m_ceiling->NotifyChanged();
}

void CRoomShape::CopyOpenings(CWallShape& from, CWallShape& to)
{
    for (int i = 0; i < from.GetDoorCount(); ++i) {
        if (auto* door = dynamic_cast<CDoorShape*>(from.GetDoorAt(i)->Clone(&to, this)))
            to.AddDoor(door, nullptr);
    }
    // An opening the wall refuses is the copy's own to free.
    for (int i = 0; i < from.GetWindowCount(); ++i) {
        auto* window = dynamic_cast<CWindowShape*>(from.GetWindowAt(i)->Clone(&to, this));
        if (window == nullptr)
            continue;
        if (to.CanPlaceOpening(window, -1) != 0)
            to.AddWindow(window);
        else
            window->Destroy();
    }
    for (int i = 0; i < from.GetHoleCount(); ++i) {
        auto* hole = dynamic_cast<CHoleShape*>(from.GetHoleAt(i)->Clone(&to, this));
        if (hole != nullptr && to.AddHole(hole) == 0)
            hole->Destroy();
    }
}

CRoomShape::~CRoomShape()
{
    for (auto& entry : m_walls)
        DestroyChild(entry.second);
    m_walls.clear();
    DestroyChild(m_floor);
    m_floor = nullptr;
    DestroyChild(m_ceiling);
    m_ceiling = nullptr;
    DestroyChild(m_label);
    m_label = nullptr;
    DestroyChildren(m_extraShapes);
    m_texts.clear();
}

void CRoomShape::InitDefaults()
{
    m_floor = nullptr;
    m_ceiling = nullptr;
    m_name = "Room";
    m_activeFlag = 1;
    m_kind = TSL_SHAPE_ROOM;
    m_extraShapes.RemoveAll();
    m_positionWord = 0;
    m_ceilingDirty = 0;
    m_floorDirty = 0;
    m_word = 0;
    m_additionMessage.clear();
    m_angle = 0.0;
    m_mark = 0;
    m_estimateDirection = 0.0;
    m_wallHeight = 29972;
    m_label = GetShapeFactory()->CreateComment(0, 0, m_name, 0, 0, this, this);
}

int CRoomShape::GetType()
{
    return m_kind;
}

void CRoomShape::SetPosition(int x, int y)
{
    CShape::SetPosition(x, y);
    m_positionWord = 0;
}

CShape* CRoomShape::GetOwner()
{
    return nullptr;
}

CShape* CRoomShape::GetParent()
{
    return nullptr;
}

CShape* CRoomShape::HitTest(int x, int y)
{
    if (m_floor != nullptr && m_floor->HitTest(x, y) != nullptr)
        return m_floor;
    // In outline order, not in the order the walls were made: where two
    // walls meet at a corner, the earlier side answers.
    for (int i = 0; i < GetWallCount(); ++i) {
        CWallShape* wall = GetWallOfSide(GetOutline()->GetSideAt(i));
        if (wall != nullptr && wall->GetUsed() && wall->GetVisible() && wall->HitTest(x, y) != nullptr)
            return wall;
    }
    if (m_ceiling != nullptr && m_ceiling->GetUsed() && m_ceiling->GetVisible()
        && m_ceiling->HitTest(x, y) != nullptr)
        return m_ceiling;
    return nullptr;
}

void CRoomShape::GetOutlinePoints(TslPoint* points, int capacity, int* count)
{
    if (m_floor != nullptr) {
        m_floor->GetOutlinePoints(points, capacity, count);
        return;
    }
    if (count != nullptr)
        *count = 0;
}

CShape* CRoomShape::Clone(CShape*, CShape*)
{
    auto* copy = new (std::nothrow) CRoomShape(*this);
    if (copy != nullptr && copy->m_floor != nullptr)
        copy->m_floor->NotifyChanged();
    return copy;
}

void CRoomShape::MirrorChildren(int x, int y, int horizontal)
{
    const int previousShift = GetCeilingShift();
    if (m_floor != nullptr) {
        if (horizontal != 0)
            m_floor->MirrorX(x, y);
        else
            m_floor->MirrorY(x, y);
    }
    for (auto& entry : m_walls) {
        if (entry.second == nullptr)
            continue;
        if (horizontal != 0)
            entry.second->MirrorX(x, y);
        else
            entry.second->MirrorY(x, y);
        // As after a turn: the face, the section and the openings are built
        // from the mirrored side.
        entry.second->NotifyChanged();
    }
    if (m_ceiling == nullptr)
        return;
    m_ceiling->NotifyChanged();
    // Each ceiling hole turns over with the floor under it, so it keeps its
    // place on the ceiling (see RotateCeilingHoles).
    MoveCeilingHolesWithFloor(previousShift, [=](CShape* hole) {
        if (horizontal != 0)
            hole->MirrorX(x, y);
        else
            hole->MirrorY(x, y);
    });
}

void CRoomShape::MirrorX(int x, int)
{
    const TslPoint at = GetAbsolutePosition();
    SetPosition(2 * x - at.x, at.y);
    const TslPoint now = GetAbsolutePosition();
    MirrorChildren(now.x, now.y, 1);
    m_angle = NormaliseAngle(-m_angle);
}

void CRoomShape::MirrorY(int, int y)
{
    const TslPoint at = GetAbsolutePosition();
    SetPosition(at.x, 2 * y - at.y);
    const TslPoint now = GetAbsolutePosition();
    MirrorChildren(now.x, now.y, 0);
    m_angle = NormaliseAngle(-m_angle);
}

void CRoomShape::Rotate(double angle, int cx, int cy)
{
    const TslPoint previous = GetAbsolutePosition();
    const int previousShift = GetCeilingShift();
    TslPoint at = previous;
    RotatePointsByAngle(cx, cy, angle, &at, 1);
    SetPosition(at.x, at.y);
    if (m_floor != nullptr)
        m_floor->Rotate(angle, at.x, at.y);
    for (auto& entry : m_walls) {
        if (entry.second == nullptr)
            continue;
        entry.second->Rotate(angle, at.x, at.y);
        entry.second->NotifyChanged();
    }
    if (m_ceiling != nullptr) {
        m_ceiling->Rotate(angle, at.x, at.y);
        RotateCeilingHoles(angle, previousShift);
    }
    if (m_label != nullptr)
        m_label->Rotate(angle, at.x, at.y);
    m_angle = NormaliseAngle(angle + m_angle);
}

void CRoomShape::Offset(int dx, int dy)
{
    CShape::Offset(dx, dy);
    std::vector<CShape*> regions;
    regions.push_back(GetWatchedFloorPlanRegion());
    for (int b = 0; b < GetWatchedBorderCount(); ++b) {
        for (int i = 0; i < GetWatchedBorderPlanRegionCount(b); ++i)
            regions.push_back(GetWatchedBorderPlanRegionAt(b, i));
    }
    for (int i = 0; i < GetWatchedCeilingPlanRegionCount(); ++i)
        regions.push_back(GetWatchedCeilingPlanRegionAt(i));
    for (int w = 0; w < GetWatchedWallCount(); ++w)
        ListWatchedWallPlanRegions(w, regions);
    for (CShape* region : regions) {
        if (auto* plan = dynamic_cast<CPlanRegionShape*>(region))
            plan->OffsetLayout(dx, dy);
    }
}

void CRoomShape::KeepTurnState(CTurnRecord& record)
{
    CShape::KeepTurnState(record);
    record.Keep(this, GetType(), m_angle);
    record.Keep(this, GetType(), m_positionWord);
    if (m_floor != nullptr)
        m_floor->KeepTurnState(record);
    for (auto& entry : m_walls) {
        if (entry.second == nullptr)
            continue;
        entry.second->KeepTurnState(record);
        if (record.IsRestoring())
            entry.second->NotifyChanged();
    }
    if (m_ceiling != nullptr) {
        m_ceiling->KeepTurnState(record);
        for (int i = 0; i < m_ceiling->GetHoleCount(); ++i)
            if (CShape* hole = m_ceiling->GetHoleAt(i))
                hole->KeepTurnState(record);
        if (record.IsRestoring())
            m_ceiling->RebuildHoles();
    }
    if (m_label != nullptr)
        m_label->KeepTurnState(record);
}

void CRoomShape::NotifyChanged()
{
    if (m_floor != nullptr)
        m_floor->NotifyChanged();
    UpdateWalls();
    if (m_ceiling != nullptr)
        m_ceiling->NotifyChanged();
    UpdateLayout();
}

int CRoomShape::GetChildCount()
{
    return m_floor != nullptr ? m_floor->GetChildCount() : 0;
}

CShape* CRoomShape::GetChildAt(int index)
{
    return m_floor != nullptr ? m_floor->GetChildAt(index) : nullptr;
}

CShape* CRoomShape::HitTestChild(int x, int y)
{
    return m_floor != nullptr ? m_floor->HitTestChild(x, y) : nullptr;
}

void CRoomShape::UpdateLayout()
{
    if (m_label == nullptr)
        return;
    const TslRect r = GetBoundingRect();
    const TslRect l = m_label->GetBoundingRect();
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    m_label->SetPosition(cx - (l.right - l.left) / 2, cy + (r.bottom - r.top) / -4);
}

void CRoomShape::RebuildHandles()
{
    if (m_floor != nullptr)
        m_floor->RebuildHandles();
}

CFloorShape* CRoomShape::GetFloor()
{
    if (m_floorDirty != 0 && m_floor != nullptr) {
        m_floorDirty = 0;
        m_floor->NotifyChanged();
    }
    return m_floor;
}

CPolygonShape* CRoomShape::GetOutline()
{
    return m_floor != nullptr ? m_floor->GetFloorRegion() : nullptr;
}

bool CRoomShape::IsOnOutline(CLineShape* side)
{
    CPolygonShape* outline = GetOutline();
    if (outline == nullptr || side == nullptr)
        return false;
    for (int i = 0; i < outline->GetSideCount(); ++i)
        if (outline->GetSideAt(i) == side)
            return true;
    return false;
}

int CRoomShape::GetWallCount()
{
    CPolygonShape* outline = GetOutline();
    return outline != nullptr ? outline->GetSideCount() : 0;
}

CWallShape* CRoomShape::GetWallAt(int index)
{
    if (index < 0 || index >= GetWallCount())
        return nullptr;
    CLineShape* side = GetOutline()->GetSideAt(index);
    // Asked for every wall many times over by each estimate: walls are made
    // in their sides' order, so a side's wall is as a rule at the side's own
    // index (and a side has one wall at most).
    const auto at = static_cast<std::size_t>(index);
    if (at < m_walls.size() && m_walls[at].first == side)
        return m_walls[at].second;
    if (CWallShape* wall = GetWallOfSide(side))
        return wall;
    CWallShape* wall = CreateWall(side);
    if (wall != nullptr)
        m_walls.emplace_back(side, wall);
    return wall;
}

void CRoomShape::RemoveWall(CWallShape* wall)
{
    for (auto it = m_walls.begin(); it != m_walls.end(); ++it) {
        if (it->second == wall && wall != nullptr) {
            m_walls.erase(it);
            DestroyChild(wall);
            return;
        }
    }
}

void CRoomShape::RemoveWallAt(int index)
{
    if (index < 0 || index >= GetWallCount())
        return;
    CLineShape* side = GetOutline()->GetSideAt(index);
    for (auto it = m_walls.begin(); it != m_walls.end(); ++it) {
        if (it->first == side) {
            CWallShape* wall = it->second;
            m_walls.erase(it);
            DestroyChild(wall);
            return;
        }
    }
}

CCeilingShape* CRoomShape::GetCeiling()
{
    if (m_ceilingDirty != 0 && m_ceiling != nullptr) {
        m_ceilingDirty = 0;
        m_floorDirty = 0;
        m_ceiling->NotifyChanged();
        m_floorDirty = 1;
    }
    return m_ceiling;
}

CWallShape* CRoomShape::GetWallOfSide(CLineShape* side)
{
    for (auto& entry : m_walls)
        if (entry.first == side)
            return entry.second;
    return nullptr;
}

CLineShape* CRoomShape::GetSideOfWall(CWallShape* wall)
{
    for (auto& entry : m_walls)
        if (entry.second == wall)
            return entry.first;
    return nullptr;
}

CRoomGroupShape* CRoomShape::GroupWith(CShape* room)
{
    auto* group = new (std::nothrow) CRoomGroupShape();
    if (group == nullptr)
        return nullptr;
    group->AddRoom(this);
    group->AddRoom(room);
    return group;
}

std::string CRoomShape::GetName()
{
    return m_label != nullptr ? m_label->GetText() : m_name;
}

void CRoomShape::SetName(const std::string& name)
{
    if (m_label != nullptr)
        m_label->SetText(name);
    m_name = name;
}

CCommentShape* CRoomShape::GetLabel()
{
    return m_label;
}

CShape* CRoomShape::GetRoomLabel()
{
    return m_label;
}

int CRoomShape::GetActiveFlag()
{
    return m_activeFlag;
}

void CRoomShape::SetActiveFlag(int flag)
{
    m_activeFlag = flag;
    GetChangeNotifier()->Notify(this, 4, 1);
}

void CRoomShape::RotateAboutCentre(double angle)
{
    const TslRect r = GetBoundingRect();
    Rotate(angle, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void CRoomShape::MirrorAboutCentre(int horizontal)
{
    const TslRect r = GetBoundingRect();
    MirrorChildren((r.left + r.right) / 2, (r.top + r.bottom) / 2, horizontal);
}

const std::string& CRoomShape::GetAdditionMessage()
{
    return m_additionMessage;
}

void CRoomShape::SetAdditionMessage(const std::string& text)
{
    m_additionMessage = text;
}

double CRoomShape::GetAngle()
{
    return m_angle;
}

CWallShape* CRoomShape::CreateWall(CLineShape* side)
{
    GetFloor();
    const int thickness = GetSystemSetting()->GetDefWallThick();
    auto* wall = new (std::nothrow) CWallShape(m_wallHeight, thickness, this, this, side);
    if (wall == nullptr)
        return nullptr;
    CChangeNotifier* hub = GetChangeNotifier();
    if (CChangeObserver* tree = GetModelTreeListener())
        hub->Subscribe(wall, tree, 7);
    hub->Subscribe(wall, GetLayoutEstimator(), 7);
    if (wall->IsBaseShown())
        hub->Notify(wall, 1, 1);
    return wall;
}

void CRoomShape::UpdateWalls()
{
    CPolygonShape* outline = GetOutline();
    if (outline == nullptr)
        return;
    CChangeNotifier* hub = GetChangeNotifier();
    // A room never watched and without walls is being made: it is in no
    // model, so nothing reported on its new parts before the watch below
    // reaches anyone, and the watch makes every subscription its walls and
    // their regions would make for themselves, in the same order, with the
    // same observers. They are left to the watch, made once instead of twice.
    const bool watchMakesAll = m_walls.empty() && hub->IsRegistered(this) == nullptr
        && hub->GetWatchEstimator() == GetLayoutEstimator()
        && hub->GetWatchTreeListener() == GetModelTreeListener();
    const int gate = watchMakesAll ? hub->EnableRegistration(0) : 0;
    bool made = false;
    for (int i = 0; i < outline->GetSideCount(); ++i) {
        CLineShape* side = outline->GetSideAt(i);
        if (CWallShape* wall = GetWallOfSide(side)) {
            wall->NotifyChanged();
            continue;
        }
        if (CWallShape* wall = CreateWall(side)) {
            m_walls.emplace_back(side, wall);
            made = true;
        }
    }
    if (watchMakesAll)
        hub->EnableRegistration(gate);
    if (made) {
        // A room watched before has its parts watched anew, the new walls
        // among them. One never watched (being made) has nothing to forget:
        // its parts hold only the subscriptions they made themselves, which
        // watching makes again.
        if (hub->IsRegistered(this) != nullptr)
            hub->UnwatchRoom(this);
        hub->WatchRoom(this);
    }
}

void CRoomShape::UpdateWalls(CLineShape** sides, int count)
{
    if (sides != nullptr && count > 0 && m_floor != nullptr)
        m_floor->NotifyChanged();
    std::vector<CLineShape*> marked;
    for (int i = 0; sides != nullptr && i < count; ++i) {
        CLineShape* side = sides[i];
        if (!IsOnOutline(side))
            continue;
        if (CWallShape* wall = GetWallOfSide(side))
            wall->NotifyChanged();
        else if (CWallShape* made = CreateWall(side))
            m_walls.emplace_back(side, made);
        marked.push_back(side);
        RefreshNeighbourSections(side, marked);
    }
    UpdateDoorsOfOtherSides(sides, count);
    RetireLostWalls();
    if (m_ceiling != nullptr)
        m_ceiling->NotifyChanged();
}

void CRoomShape::RefreshNeighbourSections(CLineShape* side, std::vector<CLineShape*>& marked)
{
    CPolygonShape* outline = GetOutline();
    if (outline == nullptr)
        return;
    CLineShape* neighbours[] = { outline->GetPrevSide(side), outline->GetNextSide(side) };
    for (CLineShape* neighbour : neighbours) {
        if (neighbour == nullptr || std::find(marked.begin(), marked.end(), neighbour) != marked.end())
            continue;
        if (CWallShape* wall = GetWallOfSide(neighbour)) {
            wall->UpdateWallSection();
            marked.push_back(neighbour);
        }
    }
}

void CRoomShape::UpdateDoorsOfOtherSides(CLineShape** sides, int count)
{
    std::vector<CLineShape*> given;
    if (sides != nullptr && count > 0)
        given.assign(sides, sides + count);
    CPolygonShape* outline = GetOutline();
    if (outline == nullptr)
        return;
    for (int i = 0; i < outline->GetSideCount(); ++i) {
        CLineShape* side = outline->GetSideAt(i);
        if (std::find(given.begin(), given.end(), side) != given.end())
            continue;
        if (CWallShape* wall = GetWallOfSide(side))
            wall->UpdateDoors();
    }
}

void CRoomShape::RetireLostWalls()
{
    // A wall whose side left the outline goes for good: kept in the map it
    // would stand on a side that no longer exists and never be freed.
    for (auto it = m_walls.begin(); it != m_walls.end();) {
        if (m_floor != nullptr && IsOnOutline(it->first)) {
            ++it;
            continue;
        }
        CWallShape* wall = it->second;
        it = m_walls.erase(it);
        GetModelManager()->Deselect(wall);
        GetChangeNotifier()->NotifyNow(wall, 2);
        DestroyChild(wall);
    }
}

int CRoomShape::GetCeilingShift()
{
    CPlanRegionShape* region = m_ceiling != nullptr ? m_ceiling->GetPlanRegion() : nullptr;
    if (region == nullptr || m_floor == nullptr)
        return 0;
    const TslRect placed = region->GetBoundingRect();
    const TslRect floor = m_floor->GetBoundingRect();
    return std::min(placed.left, placed.right) - std::min(floor.left, floor.right);
}

void CRoomShape::RotateCeilingHoles(double angle, int previousShift)
{
    if (m_ceiling == nullptr)
        return;
    // The ceiling is the floor's outline moved beside the room, and the move
    // changes with the turn (the room's width does). The holes came along
    // with the room's move; each keeps its place on the ceiling: taken back
    // onto the floor as it stood, turned with the floor about the room, and
    // moved beside the room as the ceiling now is. Turning about the middle
    // of the ceiling instead would shift every hole of a room that is not
    // square.
    const TslPoint at = GetAbsolutePosition();
    MoveCeilingHolesWithFloor(previousShift, [&](CShape* hole) { hole->Rotate(angle, at.x, at.y); });
}

void CRoomShape::MoveCeilingHolesWithFloor(int previousShift, const std::function<void(CShape*)>& turn)
{
    const int shift = GetCeilingShift();
    for (int i = 0; i < m_ceiling->GetHoleCount(); ++i) {
        CShape* hole = m_ceiling->GetHoleAt(i);
        if (hole == nullptr)
            continue;
        hole->Offset(-previousShift, 0);
        turn(hole);
        hole->Offset(shift, 0);
    }
    m_ceiling->RebuildHoles();
}

void CRoomShape::RefreshPlanRegions()
{
    if (m_floor != nullptr) {
        if (CPlanRegionShape* region = m_floor->GetPlanRegion())
            region->NotifyChanged();
        for (int b = 0; b < m_floor->GetBorderCount(); ++b)
            if (CBorderShape* border = m_floor->GetBorderAt(b))
                for (int s = 0; s < border->GetStripCount(); ++s)
                    border->GetStripAt(s)->NotifyChanged();
    }
    if (m_ceiling != nullptr)
        if (CPlanRegionShape* region = m_ceiling->GetPlanRegion())
            region->NotifyChanged();
    for (int w = 0; w < GetWallCount(); ++w) {
        CWallShape* wall = GetWallOfSide(GetOutline()->GetSideAt(w));
        CWallLayerManager* layers = wall != nullptr ? wall->GetLayerManager() : nullptr;
        for (int l = 0; layers != nullptr && l < layers->GetCount(); ++l)
            if (CWallLayer* layer = layers->GetLayerAt(l))
                for (int r = 0; r < layer->GetPlanRegionCount(); ++r)
                    if (CPlanRegionShape* region = layer->GetPlanRegionAt(r))
                        region->NotifyChanged();
    }
}

int CRoomShape::GetMark()
{
    return m_mark;
}

void CRoomShape::SetMark(int mark)
{
    m_mark = mark;
}

void CRoomShape::SetEstimateDirection(double direction)
{
    m_estimateDirection = direction;
}

double CRoomShape::GetEstimateDirection()
{
    return m_estimateDirection;
}

CShape* CRoomShape::GetWatchedFloor()
{
    return m_floor;
}

CShape* CRoomShape::GetWatchedFloorPlanRegion()
{
    return m_floor != nullptr ? m_floor->GetPlanRegion() : nullptr;
}

CShape* CRoomShape::GetWatchedFloorRegion()
{
    return m_floor != nullptr ? m_floor->GetFloorRegion() : nullptr;
}

int CRoomShape::GetWatchedBorderCount()
{
    return (m_floor != nullptr ? m_floor->GetBorderCount() : 0) + GetExtraBorderCount();
}

CShape* CRoomShape::GetWatchedBorderAt(int index)
{
    const int own = m_floor != nullptr ? m_floor->GetBorderCount() : 0;
    if (index < 0)
        return nullptr;
    if (index < own)
        return m_floor->GetBorderAt(index);
    return GetExtraBorderAt(index - own);
}

int CRoomShape::GetWatchedBorderPlanRegionCount(int border)
{
    auto* b = dynamic_cast<CBorderShape*>(GetWatchedBorderAt(border));
    return b != nullptr ? b->GetStripCount() : 0;
}

CShape* CRoomShape::GetWatchedBorderPlanRegionAt(int border, int index)
{
    auto* b = dynamic_cast<CBorderShape*>(GetWatchedBorderAt(border));
    return b != nullptr ? b->GetStripAt(index) : nullptr;
}

CShape* CRoomShape::GetWatchedCeiling()
{
    return m_ceiling;
}

int CRoomShape::IsWatchedCeilingInUse()
{
    return m_ceiling != nullptr ? m_ceiling->GetUsed() : 0;
}

int CRoomShape::GetWatchedCeilingPlanRegionCount()
{
    return m_ceiling != nullptr ? m_ceiling->GetPlanRegionCount() : 0;
}

CShape* CRoomShape::GetWatchedCeilingPlanRegionAt(int index)
{
    return m_ceiling != nullptr && index == 0 ? m_ceiling->GetPlanRegion() : nullptr;
}

int CRoomShape::GetWatchedWallCount()
{
    return GetWallCount();
}

CShape* CRoomShape::GetWatchedWallAt(int index)
{
    // The outline once, not once for the count and again for the side.
    CPolygonShape* outline = GetOutline();
    if (outline == nullptr || index < 0 || index >= outline->GetSideCount())
        return nullptr;
    CLineShape* side = outline->GetSideAt(index);
    // The watch asks for every wall several times over: walls are made in
    // their sides' order, so a side's wall is as a rule at the side's own
    // index (and a side has one wall at most).
    const auto at = static_cast<std::size_t>(index);
    if (at < m_walls.size() && m_walls[at].first == side)
        return m_walls[at].second;
    return GetWallOfSide(side);
}

int CRoomShape::IsWatchedWallInUse(CShape* wall)
{
    // One of this room's walls, as GetWatchedWallAt gave it.
    auto* w = static_cast<CWallShape*>(wall);
    return w != nullptr ? w->GetUsed() : 0;
}

int CRoomShape::GetWatchedWallPlanRegionCount(int wall)
{
    auto* w = static_cast<CWallShape*>(GetWatchedWallAt(wall));
    if (w == nullptr)
        return 0;
    int count = w->GetPlanRegion() != nullptr ? 1 : 0;
    CWallLayerManager* layers = w->GetLayerManager();
    for (int l = 0; layers != nullptr && l < layers->GetCount(); ++l)
        if (CWallLayer* layer = layers->GetLayerAt(l))
            count += layer->GetPlanRegionCount();
    return count;
}

CShape* CRoomShape::GetWatchedWallPlanRegionAt(int wall, int index)
{
    auto* w = static_cast<CWallShape*>(GetWatchedWallAt(wall));
    if (w == nullptr || index < 0)
        return nullptr;
    // The face comes first, then the regions of every layer, layer by layer:
    // materials can be laid on either, and the hub must hear both.
    if (CPlanRegionShape* face = w->GetPlanRegion()) {
        if (index == 0)
            return face;
        --index;
    }
    CWallLayerManager* layers = w->GetLayerManager();
    for (int l = 0; layers != nullptr && l < layers->GetCount(); ++l) {
        CWallLayer* layer = layers->GetLayerAt(l);
        if (layer == nullptr)
            continue;
        if (index < layer->GetPlanRegionCount())
            return layer->GetPlanRegionAt(index);
        index -= layer->GetPlanRegionCount();
    }
    return nullptr;
}

void CRoomShape::ListWatchedWallPlanRegions(int wall, std::vector<CShape*>& regions)
{
    auto* w = static_cast<CWallShape*>(GetWatchedWallAt(wall));
    if (w == nullptr)
        return;
    if (CPlanRegionShape* face = w->GetPlanRegion())
        regions.push_back(face);
    CWallLayerManager* layers = w->GetLayerManager();
    for (int l = 0; layers != nullptr && l < layers->GetCount(); ++l) {
        if (CWallLayer* layer = layers->GetLayerAt(l)) {
            for (int i = 0, count = layer->GetPlanRegionCount(); i < count; ++i)
                regions.push_back(layer->GetPlanRegionAt(i));
        }
    }
}

CShape* CRoomShape::GetRoomFloor()
{
    return GetFloor();
}

CShape* CRoomShape::GetRoomCeiling()
{
    return GetCeiling();
}

CShape* CRoomShape::GetRoomWallAt(int index)
{
    return GetWallAt(index);
}

CLineShape* CRoomShape::GetRoomSideOfWall(CShape* wall)
{
    for (auto& entry : m_walls)
        if (entry.second == wall)
            return entry.first;
    return nullptr;
}

CPolygonShape* CRoomShape::GetWallOutline()
{
    return GetOutline();
}

CWallShapeBase* CRoomShape::GetWallBySide(CLineShape* side)
{
    return GetWallOfSide(side);
}

CShape* CRoomShape::GetWallFloor()
{
    return m_floor;
}
