#include "FloorPlan/State/StateFunctions.h"

#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/MemDC.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/TslBaseView.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/SeamShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/ObjectList.h"
#include "projectfile/AppUtil.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_set>

namespace {

CPlanRegionShape* AsPlanRegion(CShape* shape)
{
    if (shape == nullptr || shape->GetType() != TSL_SHAPE_PLANREGION) {
        return nullptr;
    }
    return dynamic_cast<CPlanRegionShape*>(shape);
}

// The first plan region among the shape's children that accepts the point.
CPlanRegionShape* RegionChildAt(CShape* shape, int x, int y)
{
    for (int i = 0; i < shape->GetChildCount(); ++i) {
        CPlanRegionShape* region = AsPlanRegion(shape->GetChildAt(i));
        if (Accepts(region, x, y)) {
            return region;
        }
    }
    return nullptr;
}

CPlanRegionShape* RegionInRoom(CRoomShape* room, int x, int y)
{
    if (CFloorShape* floor = room->GetFloor(); Accepts(floor, x, y)) {
        if (CPlanRegionShape* region = floor->GetPlanRegion(); Accepts(region, x, y)) {
            return region;
        }
        if (CPlanRegionShape* region = RegionChildAt(floor, x, y)) {
            return region;
        }
    }
    if (CCeilingShape* ceiling = room->GetCeiling();
        ceiling != nullptr && room->IsWatchedCeilingInUse() != 0 && Accepts(ceiling, x, y)) {
        for (int i = 0; i < ceiling->GetPlanRegionCount(); ++i) {
            if (CPlanRegionShape* region = ceiling->GetPlanRegion(i); Accepts(region, x, y)) {
                return region;
            }
        }
    }
    for (int w = 0; w < room->GetWallCount(); ++w) {
        CWallShape* wall = room->GetWallAt(w);
        if (wall == nullptr || wall->GetWallLayerCount() == 0 || !Accepts(wall, x, y)) {
            continue;
        }
        for (int l = 0; l < wall->GetWallLayerCount(); ++l) {
            CWallLayer* layer = AsWallLayer(wall->GetWallLayerAt(l));
            if (layer == nullptr) {
                continue;
            }
            for (int r = 0; r < layer->GetPlanRegionCount(); ++r) {
                if (CPlanRegionShape* region = layer->GetPlanRegionAt(r); Accepts(region, x, y)) {
                    return region;
                }
            }
        }
    }
    return nullptr;
}

CPlanRegionShape* RegionInGroup(CShape* shape, int x, int y)
{
    auto* group = dynamic_cast<CRoomGroupShape*>(shape);
    if (group == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < group->GetRoomCount(); ++i) {
        if (CRoomShape* room = AsRoom(group->GetRoomAt(i))) {
            if (CPlanRegionShape* region = RegionInRoom(room, x, y)) {
                return region;
            }
        }
    }
    return nullptr;
}

} // namespace

bool Accepts(CShape* shape, int x, int y)
{
    return shape != nullptr && shape->HitTest(x, y) != nullptr;
}

void RepaintActiveView()
{
    if (CTslBaseView* view = GetActiveBaseView()) {
        view->viewport()->update();
    }
}

TslRect NormalisedRect(const TslPoint& a, const TslPoint& b)
{
    return { std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y) };
}

void DrawDottedRect(CMemDC* dc, const TslRect& rect, TslColorRef colour)
{
    const CPen pen = dc->SelectPen(CPen(PS_DOT, 1, colour));
    const CBrush brush = dc->SelectBrush(CBrush::Null());
    dc->Rectangle(rect);
    dc->SelectBrush(brush);
    dc->SelectPen(pen);
}

CPlanRegionShape* FindPlanRegionAt(int x, int y)
{
    CModelManager* model = GetModelManager();
    CModelingLayer* layer = model->GetCurrentLayer();
    if (layer == nullptr) {
        return nullptr;
    }
    for (int i = model->GetRoomCount(layer) - 1; i >= 0; --i) {
        if (CRoomShape* room = AsRoom(model->GetRoomAt(i, layer))) {
            if (CPlanRegionShape* region = RegionInRoom(room, x, y)) {
                return region;
            }
        }
    }
    for (int i = model->GetRoomGroupCount(layer) - 1; i >= 0; --i) {
        if (CPlanRegionShape* region = RegionInGroup(model->GetRoomGroupAt(i, layer), x, y)) {
            return region;
        }
    }
    for (int i = model->GetStairwayCount(layer) - 1; i >= 0; --i) {
        if (CRoomShape* stairway = AsRoom(model->GetStairwayAt(i, layer))) {
            if (CPlanRegionShape* region = RegionInRoom(stairway, x, y)) {
                return region;
            }
        }
    }
    return nullptr;
}

namespace {

CShape* SurfaceInRoom(CRoomShape* room, int x, int y, bool withFloor)
{
    if (CFloorShape* floor = room->GetFloor(); withFloor && Accepts(floor, x, y)) {
        return floor;
    }
    for (int w = 0; w < room->GetWallCount(); ++w) {
        CWallShape* wall = room->GetWallAt(w);
        if (wall != nullptr && wall->GetUsed() != 0 && wall->GetVisible() != 0 && Accepts(wall, x, y)) {
            return wall;
        }
    }
    CCeilingShape* ceiling = room->GetCeiling();
    if (ceiling != nullptr && ceiling->GetUsed() != 0 && ceiling->GetVisible() != 0 && Accepts(ceiling, x, y)) {
        return ceiling;
    }
    return nullptr;
}

} // namespace

CShape* FindSurfaceAt(int x, int y)
{
    CModelManager* model = GetModelManager();
    CModelingLayer* layer = model->GetCurrentLayer();
    if (layer == nullptr) {
        return nullptr;
    }
    for (int i = model->GetRoomCount(layer) - 1; i >= 0; --i) {
        if (CRoomShape* room = AsRoom(model->GetRoomAt(i, layer))) {
            if (CShape* surface = SurfaceInRoom(room, x, y, room->GetType() != TSL_SHAPE_STAIRWAY)) {
                return surface;
            }
        }
    }
    for (int i = 0; i < model->GetStairwayCount(layer); ++i) {
        if (CRoomShape* stairway = AsRoom(model->GetStairwayAt(i, layer))) {
            if (CShape* surface = SurfaceInRoom(stairway, x, y, false)) {
                return surface;
            }
        }
    }
    return nullptr;
}

CSeamShape* FindSeamAt(int x, int y)
{
    CPlanRegionShape* region = FindPlanRegionAt(x, y);
    if (region == nullptr) {
        return nullptr;
    }
    for (int i = 0; i < region->GetSeamCount(); ++i) {
        if (CSeamShape* seam = region->GetSeamAt(i); Accepts(seam, x, y)) {
            return seam;
        }
    }
    return nullptr;
}

CPlanRegionShape* FindRegionInShape(int x, int y, CShape* shape)
{
    if (shape == nullptr) {
        return nullptr;
    }
    switch (shape->GetType()) {
    case TSL_SHAPE_ROOM:
    case TSL_SHAPE_STAIRWAY:
        if (CRoomShape* room = AsRoom(shape)) {
            return RegionInRoom(room, x, y);
        }
        return nullptr;
    case TSL_SHAPE_ROOMGROUP:
        return RegionInGroup(shape, x, y);
    default:
        return nullptr;
    }
}

CPlanRegionShape* PlanRegionOf(CShape* shape)
{
    if (shape == nullptr) {
        return nullptr;
    }
    if (CRoomShape* room = AsRoom(shape)) {
        CFloorShape* floor = room->GetFloor();
        return floor != nullptr ? floor->GetPlanRegion() : nullptr;
    }
    if (CShape* parent = shape->GetParent(); parent != nullptr && parent->GetType() == TSL_SHAPE_BORDER) {
        return AsPlanRegion(shape);
    }
    if (CCeilingShape* ceiling = AsCeiling(shape)) {
        return ceiling->GetPlanRegion(0);
    }
    return nullptr;
}

CShape* FindItemAt(int x, int y, CShape* shape)
{
    if (!Accepts(shape, x, y)) {
        return nullptr;
    }
    for (int i = 0; i < shape->GetChildCount(); ++i) {
        if (CShape* child = shape->GetChildAt(i); Accepts(child, x, y)) {
            return child;
        }
    }
    return nullptr;
}

void AddShapeAsOneStep(CShape* shape)
{
    CObjectList shapes;
    shapes.Add(shape);
    CShapeSet arguments;
    arguments.Add(reinterpret_cast<std::intptr_t>(&shapes));
    ExecuteStateCommand("Add Shapes", &arguments, 0);
    // The new shape is the user's work now; what was selected before (and
    // took part in the joining of touching rooms) is no longer shown so.
    GetModelManager()->ClearSelection();
}

void MoveSelection(int dx, int dy, int dockDoors)
{
    CShapeSet arguments;
    arguments.Add(dx);
    arguments.Add(dy);
    arguments.Add(reinterpret_cast<std::intptr_t>(&dockDoors));
    ExecuteStateCommand("Move Shapes", &arguments, 1);
}

void SelectShapes(CObjectList* shapes)
{
    if (shapes == nullptr) {
        return;
    }
    CModelManager* model = GetModelManager();
    std::unordered_set<CShape*> selected;
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        selected.insert(model->GetSelectedAt(i));
    }
    for (int i = 0; i < shapes->GetCount(); ++i) {
        auto* shape = static_cast<CShape*>(shapes->GetAt(i));
        if (shape != nullptr && selected.insert(shape).second) {
            model->Select(shape);
        }
    }
}

void RunPairCommand(const char* name, const void* first, const void* second)
{
    CShapeSet arguments;
    arguments.Add(reinterpret_cast<std::intptr_t>(first));
    arguments.Add(reinterpret_cast<std::intptr_t>(second));
    ExecuteStateCommand(name, &arguments, 0);
}

CObjectList* SharedLineItemList(CLineItem* item)
{
    static std::map<CLineItem*, std::unique_ptr<CObjectList>> lists;
    std::unique_ptr<CObjectList>& list = lists[item];
    if (!list) {
        list = std::make_unique<CObjectList>();
        list->Add(item);
    }
    return list.get();
}
