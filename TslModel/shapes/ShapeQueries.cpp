#include "TslModel/shapes/ShapeQueries.h"

#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallShapeBase.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "materials/Material.h"

#include <string>

namespace {

CMaterial* MaterialOf(CShape* shape)
{
    if (auto* region = dynamic_cast<CPlanRegionShape*>(shape))
        return region->GetMaterial();
    if (auto* floor = dynamic_cast<CFloorShape*>(shape))
        return floor->GetMaterial();
    if (auto* border = dynamic_cast<CBorderShape*>(shape))
        return border->GetMaterial();
    if (auto* ceiling = dynamic_cast<CCeilingShape*>(shape))
        return ceiling->GetMaterial();
    if (auto* layer = dynamic_cast<CWallLayer*>(shape))
        return layer->GetMaterial();
    return nullptr;
}

int LayerUsesMaterialType(CWallLayer* layer, int type)
{
    if (layer == nullptr)
        return 0;
    for (int i = 0; i < layer->GetPlanRegionCount(); ++i)
        if (ShapeHasMaterialType(layer->GetPlanRegionAt(i), type))
            return 1;
    return 0;
}

int Sign(int v)
{
    return (v > 0) - (v < 0);
}

} // namespace

int ShapeHasMaterialType(CShape* shape, int type)
{
    CMaterial* material = MaterialOf(shape);
    return material != nullptr && material->GetType() == type ? 1 : 0;
}

int RoomUsesMaterialType(CShape* shape, int type)
{
    CRoomShape* room = AsRoom(shape);
    if (room == nullptr)
        return 0;
    if (CFloorShape* floor = room->GetFloor()) {
        if (ShapeHasMaterialType(floor->GetPlanRegion(), type))
            return 1;
        for (int b = 0; b < room->GetWatchedBorderCount(); ++b)
            for (int s = 0; s < room->GetWatchedBorderPlanRegionCount(b); ++s)
                if (ShapeHasMaterialType(room->GetWatchedBorderPlanRegionAt(b, s), type))
                    return 1;
    }
    // Each wall answers as when asked itself, so that its face counts only
    // while it covers the wall, as in the estimate.
    for (int w = 0; w < room->GetWatchedWallCount(); ++w)
        if (ShapeUsesMaterialType(room->GetWatchedWallAt(w), type))
            return 1;
    if (CCeilingShape* ceiling = room->GetCeiling())
        if (ShapeHasMaterialType(ceiling->GetPlanRegion(), type))
            return 1;
    return 0;
}

int ShapeUsesMaterialType(CShape* shape, int type)
{
    if (shape == nullptr)
        return 0;
    if (AsRoom(shape) != nullptr)
        return RoomUsesMaterialType(shape, type);
    // Walls carry their materials in the plan regions of their layers, or on
    // their face while no layer has one; wall layers in their own plan
    // regions.
    if (auto* layer = dynamic_cast<CWallLayer*>(shape))
        return LayerUsesMaterialType(layer, type);
    if (auto* wall = dynamic_cast<CWallShapeBase*>(shape)) {
        auto* parts = dynamic_cast<CModelWallParts*>(wall);
        if (parts != nullptr && ShapeHasMaterialType(parts->GetWallCoveringFace(), type))
            return 1;
        CWallLayerManager* layers = wall->GetLayerManager();
        for (int i = 0; layers != nullptr && i < layers->GetCount(); ++i)
            if (LayerUsesMaterialType(layers->GetLayerAt(i), type))
                return 1;
        return 0;
    }
    if (auto* ceiling = dynamic_cast<CCeilingShape*>(shape))
        return ShapeHasMaterialType(ceiling->GetPlanRegion(), type);
    CShape* parent = shape->GetParent();
    if (parent != nullptr && parent->GetType() == TSL_SHAPE_BORDER)
        return ShapeHasMaterialType(shape, type);
    return 0;
}

void SnapSegmentLength(int startX, int startY, TslPoint& end)
{
    const TslPoint start { startX, startY };
    const int length = TruncateToInt(GetDistance(start, end));
    CSystemSetting* settings = GetSystemSetting();
    std::string text;
    GetUnitService()->FormatLength(
        text, length, settings->GetMeasurementSystem(), settings->GetMeasurementUnit(), 0, 1);
    int shown = 0;
    if (text.empty() || !GetUnitService()->ParseLength(text, shown))
        return;
    const double angle = GetVectorAngle(start, end);
    TslPoint p = end;
    RotatePointsByAngle(start.x, start.y, -angle, &p, 1);
    if (p.y == start.y && p.x != start.x)
        p.x -= (length - shown) * Sign(p.x - start.x);
    else if (p.x == start.x && p.y != start.y)
        p.y -= (length - shown) * Sign(p.y - start.y);
    else
        return;
    RotatePointsByAngle(start.x, start.y, angle, &p, 1);
    end = p;
}
