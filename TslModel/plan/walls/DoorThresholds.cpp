#include "TslModel/plan/walls/DoorThresholds.h"

#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/ShapeBooleans.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/plan/walls/WallShape.h"
#include "core/ObjectList.h"

namespace {

constexpr int kUnion = 3;

} // namespace

int PlaceOpeningsOfRoom(CFloorShape* floor)
{
    if (floor == nullptr)
        return 0;
    auto* room = dynamic_cast<CRoomShape*>(floor->GetOwner());
    CRegionShape* region = floor->GetFloorRegion();
    if (room == nullptr || region == nullptr)
        return 0;
    for (int i = 0; i < region->GetSideCount(); ++i) {
        CWallShape* wall = room->GetWallOfSide(region->GetSideAt(i));
        if (wall == nullptr)
            continue;
        for (int k = 0; k < wall->GetDoorCount(); ++k) {
            CDoorShape* door = wall->GetDoorAt(k);
            if (door != nullptr && door->GetIgnoreArea() == 0)
                PlaceOpeningOnWall(door, floor);
        }
    }
    return 1;
}

int PlaceOpeningOnWall(CDoorShape* door, CFloorShape* floor)
{
    if (door == nullptr || door->GetIgnoreArea() != 0)
        return 0;
    CPolygonShape* quad = MakeOpeningQuad(door, 1);
    if (quad == nullptr)
        return 0;
    const int ok = FitOpeningIntoFloor(quad, floor, kUnion);
    quad->Destroy();
    return ok != 0 ? 1 : 0;
}

int CallShapeUpdate(CDoorShape*, CFloorShape* floor)
{
    if (floor == nullptr)
        return 0;
    try {
        floor->NotifyChanged();
    } catch (...) {
        return 0;
    }
    return 1;
}

CPolygonShape* MakeOpeningQuad(CShape* door, int stretch)
{
    if (door == nullptr)
        return nullptr;
    TslPoint p[4] {};
    int count = 0;
    door->GetOutlinePoints(p, 4, &count);
    if (count != 4)
        return nullptr;
    p[0] = { (p[0].x + p[3].x) / 2, (p[0].y + p[3].y) / 2 };
    p[1] = { (p[1].x + p[2].x) / 2, (p[1].y + p[2].y) / 2 };
    if (stretch != 0) {
        p[3] = { (5 * p[3].x - p[0].x) / 4, (5 * p[3].y - p[0].y) / 4 };
        p[2] = { (5 * p[2].x - p[1].x) / 4, (5 * p[2].y - p[1].y) / 4 };
    }
    CObjectList list;
    for (TslPoint& point : p)
        list.Add(&point);
    return GetShapeFactory()->CreatePolygon(0, 0, &list, nullptr, nullptr, 0);
}

int FitOpeningIntoFloor(CPolygonShape* quad, CFloorShape* floor, int operation)
{
    if (quad == nullptr || floor == nullptr)
        return 0;
    CRegionShape* region = GetShapeFactory()->CreateRegion(quad, nullptr, nullptr);
    if (region == nullptr)
        return 0;
    int joined = 0;
    if (floor->GetBorderCount() == 0) {
        joined = JoinIfOverlapping(floor->GetPlanRegion(), region, operation);
    } else if (CBorderShape* border = floor->GetBorderAt(0)) {
        if (border->GetCutStyle() == 0) {
            joined = JoinIfOverlapping(border->GetStripAt(0), region, operation);
        } else {
            for (int i = 0; i < border->GetStripCount() && joined == 0; ++i)
                joined = JoinIfOverlapping(border->GetStripAt(i), region, operation);
        }
    }
    region->Destroy();
    return joined;
}

int JoinIfOverlapping(CShape* shape, CShape* region, int operation)
{
    auto* target = dynamic_cast<CPolygonShape*>(shape);
    if (target == nullptr || region == nullptr || ShapesOverlap(shape, region) == 0)
        return 0;
    CObjectList* result = BooleanOpShapes(shape, region, operation);
    int joined = 0;
    if (result != nullptr && result->GetCount() == 1) {
        if (auto* united = static_cast<CPolygonShape*>(result->GetAt(0))) {
            target->CopySidesFrom(united);
            joined = 1;
        }
    }
    // The shape copied the sides; the result and its region are freed here.
    DeleteShapeList(result);
    return joined;
}
