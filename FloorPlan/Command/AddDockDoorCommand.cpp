#include "FloorPlan/Command/AddDockDoorCommand.h"

#include "FloorPlan/Command/CommandSupport.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/plan/walls/DoorLink.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/geometry/SegmentGeometry.h"
#include "TslModel/shapes/ShapeBooleans.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/plan/walls/WallSectionShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/plan/walls/WindowShape.h"
#include "core/SystemSetting.h"
#include "core/ViewMapperBase.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

bool SameRect(const TslRect& a, const TslRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TslRect Inflated(TslRect r, int by)
{
    return { r.left - by, r.top - by, r.right + by, r.bottom + by };
}

bool Intersect(const TslRect& a, const TslRect& b)
{
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

int SectionWidth(CWallShape* wall)
{
    CWallSectionShape* section = wall != nullptr ? wall->GetWallSection() : nullptr;
    return section != nullptr ? section->GetWidth() : 0;
}

// Whether the point lies inside the opening's outline (winding rule).
bool OpeningContains(CShape* opening, TslPoint p)
{
    TslPoint points[64];
    int count = 0;
    opening->GetOutlinePoints(points, 64, &count);
    count = std::min(count, 64);
    int winding = 0;
    for (int i = 0; i < count; ++i) {
        const TslPoint a = points[i];
        const TslPoint b = points[(i + 1) % count];
        const double cross
            = static_cast<double>(b.x - a.x) * (p.y - a.y) - static_cast<double>(p.x - a.x) * (b.y - a.y);
        if (a.y <= p.y) {
            if (b.y > p.y && cross > 0)
                ++winding;
        } else if (b.y <= p.y && cross < 0) {
            --winding;
        }
    }
    return winding != 0;
}

} // namespace

CCommand* CAddDockDoorCommand::Create(CShapeSet* arguments)
{
    auto* model = arguments != nullptr ? reinterpret_cast<CModelManager*>(arguments->GetAt(0)) : nullptr;
    auto* room = arguments != nullptr ? reinterpret_cast<CShape*>(arguments->GetAt(1)) : nullptr;
    return new (std::nothrow) CAddDockDoorCommand(model, room);
}

CAddDockDoorCommand::CAddDockDoorCommand(CModelManager* model, CShape* room)
    : m_model(model)
    , m_room(room)
    , m_allRooms(room == nullptr ? 1 : 0)
{
}

int CAddDockDoorCommand::SnapTolerance()
{
    CViewMapperBase* mapper = GetInstalledViewMapper();
    const int pick = mapper != nullptr ? mapper->DeviceToWorldLength(m_pickPixels) : 0;
    return std::max(pick, GetSystemSetting()->GetDefWallThick());
}

void CAddDockDoorCommand::DropStalePartners()
{
    // The rooms are taken first: a selected door may be a partner that is
    // destroyed below, and must not be asked for its owner afterwards.
    std::vector<CRoomShape*> rooms;
    for (CShape* selected : GetSelectedShapes()) {
        CShape* shape = selected->GetOwner() != nullptr ? selected->GetOwner() : selected;
        auto* room = dynamic_cast<CRoomShape*>(shape);
        if (room != nullptr && std::find(rooms.begin(), rooms.end(), room) == rooms.end())
            rooms.push_back(room);
    }
    for (CRoomShape* room : rooms) {
        for (int w = 0; w < room->GetWallCount(); ++w) {
            CWallShape* wall = room->GetWallAt(w);
            if (wall == nullptr)
                continue;
            for (int d = wall->GetDoorCount() - 1; d >= 0; --d) {
                CDoorShape* door = wall->GetDoorAt(d);
                CDoorLink* link = door != nullptr ? door->GetLink() : nullptr;
                CDoorShape* first = link != nullptr ? link->GetEnd(1) : nullptr;
                if (first == nullptr)
                    continue;
                CDoorShape* compared = door == first ? link->GetEnd(0) : door;
                if (compared == nullptr || SameRect(compared->GetBoundingRect(), first->GetBoundingRect()))
                    continue;
                TakeDoorOffWall(dynamic_cast<CWallShapeBase*>(first->GetParent()), first);
                if (CDoorLink* left = first->GetLink())
                    left->Detach(first);
                GetModelManager()->Deselect(first);
                first->Destroy();
                // The wall's list may have lost more than one entry.
                d = std::min(d, wall->GetDoorCount());
            }
        }
    }
}

void CAddDockDoorCommand::Execute()
{
    DropStalePartners();
    if (GetSystemSetting()->GetAutoAlign() == 1) {
        CModelManager* model = GetModelManager();
        if (m_allRooms != 0) {
            for (CShape* selected : GetSelectedShapes()) {
                const int type = selected->GetType();
                if (type < TSL_SHAPE_ROOM || type > TSL_SHAPE_FREEDRAWROOM)
                    continue;
                for (int i = 0; i < model->GetRoomCount(TSL_CURRENT_LAYER); ++i) {
                    CShape* other = model->GetRoomAt(i, TSL_CURRENT_LAYER);
                    if (other != selected)
                        Pair(other, selected);
                }
                for (int i = 0; i < model->GetStairwayCount(TSL_CURRENT_LAYER); ++i) {
                    CShape* other = model->GetStairwayAt(i, TSL_CURRENT_LAYER);
                    if (other != selected)
                        Pair(other, selected);
                }
            }
        } else if (m_model != nullptr && m_room != nullptr) {
            for (int i = 0; i < model->GetRoomCount(TSL_CURRENT_LAYER); ++i) {
                CShape* other = model->GetRoomAt(i, TSL_CURRENT_LAYER);
                if (other != m_room)
                    Pair(other, m_room);
            }
        }
    }
    m_executed = 0;
}

void CAddDockDoorCommand::Pair(CShape* fixed, CShape* moving)
{
    auto* a = dynamic_cast<CRoomShape*>(fixed);
    auto* b = dynamic_cast<CRoomShape*>(moving);
    if (a == nullptr || b == nullptr)
        return;
    const int tolerance = SnapTolerance();
    if (!Intersect(Inflated(a->GetBoundingRect(), tolerance), Inflated(b->GetBoundingRect(), tolerance)))
        return;
    CFloorShape* floorA = a->GetFloor();
    CFloorShape* floorB = b->GetFloor();
    CPolygonShape* outlineA = floorA != nullptr ? floorA->GetFloorRegion() : nullptr;
    CPolygonShape* outlineB = floorB != nullptr ? floorB->GetFloorRegion() : nullptr;
    if (outlineA == nullptr || outlineB == nullptr)
        return;
    for (int i = 0; i < outlineA->GetSideCount(); ++i) {
        CLineShape* sideA = outlineA->GetSideAt(i);
        if (sideA == nullptr)
            continue;
        CWallShape* wallA = a->GetWallOfSide(sideA);
        int t = SectionWidth(wallA);
        for (int j = 0; j < outlineB->GetSideCount(); ++j) {
            CLineShape* sideB = outlineB->GetSideAt(j);
            if (sideB == nullptr)
                continue;
            CWallShape* wallB = b->GetWallOfSide(sideB);
            t = std::max(t, SectionWidth(wallB));
            int distance = 0;
            TslPoint offset {};
            if (!ParallelSegmentOverlap(sideA->GetHead(), sideA->GetTail(), sideB->GetHead(),
                    sideB->GetTail(), t, distance, offset))
                continue;
            if (distance <= -2 * t || distance >= 2 * t)
                continue;
            b->Offset(-offset.x, -offset.y);
            if (ShapesOverlap(floorB->GetFloorRegion(), floorA->GetFloorRegion()) != 0) {
                b->Offset(offset.x, offset.y);
                continue;
            }
            CopyOpenings(wallA, wallB);
            CopyOpenings(wallB, wallA);
        }
    }
}

void CAddDockDoorCommand::CopyOpenings(CWallShapeBase* from, CWallShapeBase* to)
{
    if (from == nullptr || to == nullptr)
        return;
    CShape* owner = to->GetOwner();
    if (owner != nullptr && owner->GetType() == TSL_SHAPE_STAIRWAY)
        return;
    CWallSectionShape* section = to->GetWallSection();
    auto* toWall = dynamic_cast<CWallShape*>(to);
    CLineShape* line = toWall != nullptr ? toWall->GetWallSectionLine() : nullptr;
    if (section == nullptr || line == nullptr)
        return;
    const TslPoint h = line->GetHead();
    const TslPoint e = line->GetTail();
    const int length = static_cast<int>(line->GetLength());
    if (length == 0)
        return;
    auto along = [&](TslPoint at, int w) {
        return TslPoint { at.x + w * (h.x - e.x) / length, at.y + w * (h.y - e.y) / length };
    };
    std::vector<CDoorShape*> doors;
    for (int i = 0; i < from->GetDoorCount(); ++i)
        doors.push_back(from->GetDoorAt(i));
    for (CDoorShape* source : doors) {
        CDoorLink* link = source != nullptr ? source->GetLink() : nullptr;
        if (link == nullptr)
            continue;
        const TslPoint p = along(source->GetAbsolutePosition(), source->GetWidth());
        if (section->HitTest(p.x, p.y) == nullptr)
            continue;
        bool taken = false;
        for (int i = 0; i < to->GetDoorCount() && !taken; ++i)
            taken = OpeningContains(to->GetDoorAt(i), p);
        if (taken)
            continue;
        CDoorShape* copy = GetShapeFactory()->CreateDoor(p.x, p.y, source->GetDepth(), source->GetWidth(),
            source->GetHeight(), source->GetStyle(), owner, to);
        if (copy == nullptr)
            continue;
        copy->SetDoorState(source->GetDoorState());
        if (to->CanPlaceOpening(copy, -1) == 0) {
            copy->Destroy();
            continue;
        }
        copy->SetDockDoor(1);
        to->AddDoor(copy, nullptr);
        // The copy is the pair's first end and the source its second. The
        // pair is the link the copy's wall made for it, which that wall owns
        // and frees: putting the copy on the source's link instead would
        // leave the copy pointing at a link freed with the source's wall.
        CDoorLink* pair = copy->GetLink();
        if (pair == nullptr)
            continue;
        link->Detach(source);
        pair->Attach(source, 0);
    }
    std::vector<CWindowShape*> windows;
    for (int i = 0; i < from->GetWindowCount(); ++i)
        windows.push_back(from->GetWindowAt(i));
    for (CWindowShape* source : windows) {
        if (source == nullptr)
            continue;
        const TslPoint p = along(source->GetAbsolutePosition(), source->GetWidth());
        if (section->HitTest(p.x, p.y) == nullptr)
            continue;
        bool taken = false;
        for (int i = 0; i < to->GetWindowCount() && !taken; ++i)
            taken = OpeningContains(to->GetWindowAt(i), p);
        if (taken)
            continue;
        CWindowShape* copy = GetShapeFactory()->CreateWindow(p.x, p.y, source->GetDepth(), source->GetWidth(),
            source->GetHeight(), source->GetDistanceToFloor(), source->GetDistance(), source->GetStyle(), to,
            owner);
        if (copy == nullptr)
            continue;
        if (to->CanPlaceOpening(copy, -1) == 0) {
            copy->Destroy();
            continue;
        }
        to->AddWindow(copy);
    }
}
