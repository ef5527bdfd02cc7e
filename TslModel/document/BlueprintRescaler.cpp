#include "TslModel/document/BlueprintRescaler.h"

#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/plan/RuleShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/document/ViewFlags.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

void ScalePosition(CShape* shape, double factor)
{
    if (shape == nullptr)
        return;
    const TslPoint at = shape->GetAbsolutePosition();
    shape->SetPosition(ScaleCoordinate(at.x, factor), ScaleCoordinate(at.y, factor));
}

void ScaleOutline(CPolygonShape* outline, double factor)
{
    if (outline != nullptr)
        outline->Scale(factor);
}

// The outline of a region (or of any polygon-family shape).
void ScaleShapeOutline(CShape* shape, double factor)
{
    if (auto* region = dynamic_cast<CRegionShape*>(shape))
        ScaleOutline(region->GetOutlinePolygon(), factor);
    else
        ScaleOutline(dynamic_cast<CPolygonShape*>(shape), factor);
}

// Every plan region of a border, ceiling or wall layer, with its holes when
// asked.
void ScaleSurface(CShape* surface, double factor, bool holes)
{
    auto* parts = dynamic_cast<CModelSurfaceParts*>(surface);
    if (parts == nullptr)
        return;
    for (int i = 0, n = parts->GetSurfacePlanRegionCount(); i < n; ++i) {
        CShape* region = parts->GetSurfacePlanRegionAt(i);
        ScaleShapeOutline(region, factor);
        auto* withHoles = holes ? dynamic_cast<CRegionShape*>(region) : nullptr;
        if (withHoles == nullptr)
            continue;
        for (int h = 0, count = withHoles->GetHoleCount(); h < count; ++h)
            ScaleOutline(GetShapeOutline(withHoles->GetHoleAt(h)), factor);
    }
}

} // namespace

int ScaleCoordinate(int value, double factor)
{
    const double scaled = std::trunc(static_cast<double>(value) * factor);
    // A factor that throws the plan beyond the 32-bit range must not wrap a
    // coordinate around to the other side.
    if (!(scaled > std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (!(scaled < std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int>(scaled);
}

CBlueprintRescaler::CBlueprintRescaler(CModelManager* model)
    : m_model(model)
{
}

int CBlueprintRescaler::Rescale(double factor)
{
    if (GetViewFlags()->GetEstimateState() != 0)
        return 0;
    CModelManager* model = m_model != nullptr ? m_model : GetModelManager();
    for (int l = 0, layers = model->GetLayerCount(); l < layers; ++l) {
        CModelingLayer* layer = model->GetLayerAt(l);
        if (layer == nullptr)
            continue;
        // Every room kind: a hallway or closet left at the old scale would no
        // longer meet the rooms around it.
        for (int i = 0, n = model->GetRoomCount(layer); i < n; ++i)
            ScaleRoom(model->GetRoomAt(i, layer), factor);
        for (int i = 0, n = model->GetStairwayCount(layer); i < n; ++i)
            ScaleRoom(model->GetStairwayAt(i, layer), factor);
        for (int i = 0, n = model->GetCommentCount(layer); i < n; ++i)
            ScalePosition(model->GetCommentAt(i, layer), factor);
        for (int i = 0, n = model->GetRuleCount(layer); i < n; ++i) {
            auto* rule = dynamic_cast<CRuleShape*>(model->GetRuleAt(i, layer));
            if (rule == nullptr)
                continue;
            TslPoint start {};
            TslPoint end {};
            rule->GetEnds(&start, &end);
            rule->SetEnds(ScaleCoordinate(start.x, factor), ScaleCoordinate(start.y, factor),
                ScaleCoordinate(end.x, factor), ScaleCoordinate(end.y, factor));
        }
    }
    return 1;
}

void CBlueprintRescaler::ScaleRoom(CShape* room, double factor)
{
    auto* parts = dynamic_cast<CModelRoomParts*>(room);
    if (parts == nullptr)
        return;
    const bool stairway = room->GetType() == TSL_SHAPE_STAIRWAY;
    ScaleFloor(parts->GetRoomFloor(), factor);
    if (!stairway)
        ScalePosition(parts->GetRoomLabel(), factor);
    for (int i = 0, n = parts->GetRoomWallCount(); i < n; ++i)
        ScaleWall(parts->GetRoomWallAt(i), factor);
    if (stairway) {
        ScalePosition(parts->GetRoomLabel(), factor);
        if (auto* stairs = dynamic_cast<CModelStairwayParts*>(room)) {
            stairs->SetStairHeight(ScaleCoordinate(stairs->GetStairHeight(), factor));
            stairs->SetStairLength(ScaleCoordinate(stairs->GetStairLength(), factor));
            stairs->SetStairWidth(ScaleCoordinate(stairs->GetStairWidth(), factor));
        }
        return;
    }
    ScaleSurface(parts->GetRoomCeiling(), factor, false);
}

void CBlueprintRescaler::ScaleFloor(CShape* floor, double factor)
{
    auto* parts = dynamic_cast<CModelFloorParts*>(floor);
    if (parts == nullptr)
        return;
    ScaleShapeOutline(parts->GetFloorRegionShape(), factor);
    ScaleShapeOutline(parts->GetFloorPlanRegionShape(), factor);
    // A missing border is passed over: stopping there would leave the holes
    // at the old scale inside a rescaled floor.
    for (int i = 0, n = parts->GetFloorBorderCount(); i < n; ++i)
        ScaleSurface(parts->GetFloorBorderAt(i), factor, false);
    for (int i = 0, n = parts->GetFloorHoleCount(); i < n; ++i)
        ScaleOutline(parts->GetFloorHoleOutlineAt(i), factor);
    floor->NotifyChanged();
}

void CBlueprintRescaler::ScaleWall(CShape* wall, double factor)
{
    auto* parts = dynamic_cast<CModelWallParts*>(wall);
    if (parts == nullptr || parts->GetWallSectionShape() == nullptr)
        return;
    ScaleShapeOutline(parts->GetWallSectionShape(), factor);
    ScaleOutline(parts->GetWallOutlinePolygon(), factor);
    for (int i = 0, n = parts->GetWallLayerCount(); i < n; ++i)
        ScaleSurface(parts->GetWallLayerAt(i), factor, true);
    for (int i = 0, n = parts->GetWallDoorCount(); i < n; ++i)
        ScalePosition(parts->GetWallDoorAt(i), factor);
    for (int i = 0, n = parts->GetWallWindowCount(); i < n; ++i)
        ScalePosition(parts->GetWallWindowAt(i), factor);
}
