#include "FloorPlan/State/FreeDrawHoleState.h"

#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/HoleShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <cstdint>

namespace {

// The surface a hole at the point is cut from, and the room it belongs to.
CShape* SurfaceAt(const TslPoint& point, CShape*& room)
{
    CShape* hit = GetModelManager()->HitTest(nullptr, point.x, point.y);
    if (hit == nullptr) {
        return nullptr;
    }
    if (hit->GetType() == TSL_SHAPE_WALLLAYER) {
        hit = hit->GetParent();
    }
    if (hit == nullptr) {
        return nullptr;
    }
    if (CRoomShape* kind = AsRoom(hit)) {
        room = kind;
        return kind->GetFloor();
    }
    const int type = hit->GetType();
    if (type != TSL_SHAPE_WALL && type != TSL_SHAPE_CEILING && type != TSL_SHAPE_FLOOR) {
        return nullptr;
    }
    room = hit->GetOwner() != nullptr ? hit->GetOwner() : hit->GetParent();
    return hit;
}

} // namespace

void CFreeDrawHoleState::Commit()
{
    std::vector<TslPoint> points = BuildOutlinePoints();
    if (points.size() < 3) {
        return;
    }
    int64_t sumX = 0;
    int64_t sumY = 0;
    for (const TslPoint& point : points) {
        sumX += point.x;
        sumY += point.y;
    }
    const auto count = static_cast<int64_t>(points.size());
    CShape* room = nullptr;
    CShape* surface = SurfaceAt({ static_cast<int>(sumX / count), static_cast<int>(sumY / count) }, room);
    if (surface == nullptr) {
        return;
    }
    CObjectList corners;
    for (TslPoint& point : points) {
        corners.Add(&point);
    }
    CHoleShape* hole = GetShapeFactory()->CreateHole(0, 0, &corners, surface, room);
    corners.RemoveAll();
    if (hole == nullptr) {
        return;
    }
    CShapeSet arguments;
    arguments.Add(reinterpret_cast<std::intptr_t>(surface));
    arguments.Add(reinterpret_cast<std::intptr_t>(hole));
    ExecuteStateCommand("Add Hole", &arguments, 0);
}

CFreeDrawHoleState* GetFreeDrawHoleState()
{
    static CFreeDrawHoleState state;
    return &state;
}
