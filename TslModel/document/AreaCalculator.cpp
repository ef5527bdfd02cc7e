#include "TslModel/document/AreaCalculator.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/shapes/ShapeCast.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace {

// The outline area less the hole areas; no absolute value.
double RegionArea(CShape* shape)
{
    auto* region = ShapeCast<CRegionShape>(shape);
    if (region == nullptr)
        return 0.0;
    CPolygonShape* outline = region->GetOutlinePolygon();
    double area = outline != nullptr ? outline->GetArea() : 0.0;
    for (int i = 0, n = region->GetHoleCount(); i < n; ++i) {
        if (CPolygonShape* hole = GetShapeOutline(region->GetHoleAt(i)))
            area -= hole->GetArea();
    }
    return area;
}

int OutlinePerimeter(CShape* shape)
{
    auto* region = ShapeCast<CRegionShape>(shape);
    CPolygonShape* outline
        = region != nullptr ? region->GetOutlinePolygon() : ShapeCast<CPolygonShape>(shape);
    return outline != nullptr ? static_cast<int>(outline->GetPerimeter()) : 0;
}

// Lengths are summed in 64 bits and held at the int range: a damaged file's
// seams may add up past it, and a sum that wrapped would be a wrong figure
// (and undefined behaviour) where a held one is only too large.
int HeldToInt(std::int64_t total)
{
    return static_cast<int>(std::clamp<std::int64_t>(
        total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <typename T> using SumOf = std::conditional_t<std::is_integral_v<T>, std::int64_t, T>;

template <typename T> T Held(SumOf<T> total)
{
    if constexpr (std::is_integral_v<T>)
        return HeldToInt(total);
    else
        return total;
}

template <typename Measure>
auto SumOverSurface(CShape* surface, Measure measure) -> decltype(measure(nullptr))
{
    using T = decltype(measure(nullptr));
    SumOf<T> total {};
    auto* parts = ShapeCast<CModelSurfaceParts>(surface);
    if (parts == nullptr)
        return T {};
    for (int i = 0, n = parts->GetSurfacePlanRegionCount(); i < n; ++i)
        total += measure(parts->GetSurfacePlanRegionAt(i));
    return Held<T>(total);
}

template <typename Measure> auto SumOverWall(CShape* wall, Measure measure) -> decltype(measure(nullptr))
{
    using T = decltype(measure(nullptr));
    SumOf<T> total {};
    auto* parts = ShapeCast<CModelWallParts>(wall);
    if (parts == nullptr)
        return T {};
    for (int i = 0, n = parts->GetWallLayerCount(); i < n; ++i)
        total += SumOverSurface(parts->GetWallLayerAt(i), measure);
    return Held<T>(total);
}

int OpeningWidths(CModelWallParts* wall, bool doors, bool frenchWindows)
{
    int total = 0;
    if (doors) {
        for (int i = 0, n = wall->GetWallDoorCount(); i < n; ++i) {
            if (auto* door = ShapeCast<CModelOpeningParts>(wall->GetWallDoorAt(i)))
                total += door->GetOpeningWidth();
        }
    }
    if (frenchWindows) {
        for (int i = 0, n = wall->GetWallWindowCount(); i < n; ++i) {
            auto* window = ShapeCast<CModelOpeningParts>(wall->GetWallWindowAt(i));
            if (window != nullptr && window->GetOpeningStyle() == 1)
                total += window->GetOpeningWidth();
        }
    }
    return total;
}

// The side measured along its outline points when it is an arc.
int SideLength(CLineShape* side)
{
    if (side == nullptr)
        return 0;
    if (std::fabs(side->GetArcHeight()) <= 0.5)
        return static_cast<int>(side->GetLength());
    TslPoint points[20];
    int count = 0;
    side->GetOutlinePoints(points, 20, &count);
    if (count > 20)
        count = 20;
    int length = 0;
    for (int i = 1; i < count; ++i)
        length += static_cast<int>(GetDistance(points[i - 1], points[i]));
    return length;
}

// Over every wall not in use: its side's length less its doors and French
// windows.
int OpenSideLength(CModelRoomParts* room)
{
    int total = 0;
    for (int i = 0, n = room->GetRoomWallCount(); i < n; ++i) {
        CShape* wall = room->GetRoomWallAt(i);
        auto* parts = ShapeCast<CModelWallParts>(wall);
        if (parts == nullptr || parts->IsWallUsed() != 0)
            continue;
        total += SideLength(room->GetRoomSideOfWall(wall)) - OpeningWidths(parts, true, true);
    }
    return total;
}

} // namespace

double CAreaCalculator::GetCeilingArea(CShape* ceiling)
{
    return SumOverSurface(ceiling, RegionArea);
}

double CAreaCalculator::GetWallArea(CShape* wall)
{
    return std::fabs(SumOverWall(wall, RegionArea));
}

double CAreaCalculator::GetBorderArea(CShape* border)
{
    return SumOverSurface(border, RegionArea);
}

double CAreaCalculator::GetFloorArea(CShape* floor)
{
    auto* parts = ShapeCast<CModelFloorParts>(floor);
    return parts != nullptr ? RegionArea(parts->GetFloorRegionShape()) : 0.0;
}

int CAreaCalculator::GetBorderPerimeter(CShape*)
{
    return 0;
}

int CAreaCalculator::GetWallPerimeter(CShape* wall)
{
    auto* parts = ShapeCast<CModelWallParts>(wall);
    CPolygonShape* outline = parts != nullptr ? parts->GetWallOutlinePolygon() : nullptr;
    return outline != nullptr ? static_cast<int>(outline->GetPerimeter()) : 0;
}

int CAreaCalculator::GetCeilingPerimeter(CShape* ceiling)
{
    return SumOverSurface(ceiling, OutlinePerimeter);
}

int CAreaCalculator::GetFloorPerimeter(CShape* floor)
{
    if (floor == nullptr || floor->GetParent() == nullptr)
        return 0;
    CShape* parent = floor->GetParent();
    int total = 0;
    auto* room = ShapeCast<CModelRoomParts>(parent);
    const int type = parent->GetType();
    // Every room kind: a hallway or closet must lose its doorways as a room
    // does, or its cove base is overstated.
    const bool isRoom = CModelManager::IsRoomOfAnyKind(type);
    if (room != nullptr && (isRoom || type == TSL_SHAPE_STAIRWAY)) {
        for (int i = 0, n = room->GetRoomWallCount(); i < n; ++i) {
            if (auto* wall = ShapeCast<CModelWallParts>(room->GetRoomWallAt(i)))
                total -= OpeningWidths(wall, true, isRoom);
        }
        total -= OpenSideLength(room);
        if (room->GetRoomFloor() != nullptr)
            floor = room->GetRoomFloor();
    }
    auto* parts = ShapeCast<CModelFloorParts>(floor);
    return total + (parts != nullptr ? OutlinePerimeter(parts->GetFloorRegionShape()) : 0);
}

int CAreaCalculator::GetSeamLength(CShape* planRegion)
{
    auto* region = ShapeCast<CModelPlanRegionParts>(planRegion);
    if (region == nullptr)
        return 0;
    std::int64_t total = 0;
    for (int i = 0, n = region->GetRegionSeamCount(); i < n; ++i) {
        auto* seam = ShapeCast<CModelSeamParts>(region->GetRegionSeamAt(i));
        if (seam == nullptr)
            continue;
        for (int p = 0, pieces = seam->GetSeamPieceCount(); p < pieces; ++p) {
            if (CLineShape* piece = seam->GetSeamPieceAt(p))
                total += static_cast<int>(piece->GetLength());
        }
    }
    return HeldToInt(total);
}

int CAreaCalculator::GetBorderSeamLength(CShape* border)
{
    return SumOverSurface(border, [this](CShape* region) { return GetSeamLength(region); });
}

int CAreaCalculator::GetCeilingSeamLength(CShape* ceiling)
{
    return SumOverSurface(ceiling, [this](CShape* region) { return GetSeamLength(region); });
}

int CAreaCalculator::GetWallSeamLength(CShape* wall)
{
    int total = SumOverWall(wall, [this](CShape* region) { return GetSeamLength(region); });
    // A material on the face alone is laid out on the face, not on the bare
    // layers over it. The wall's area stays the layers': they cover the face.
    if (auto* parts = ShapeCast<CModelWallParts>(wall))
        total += GetSeamLength(parts->GetWallCoveringFace());
    return total;
}

int CAreaCalculator::GetFloorSeamLength(CShape* floor)
{
    auto* parts = ShapeCast<CModelFloorParts>(floor);
    return parts != nullptr ? GetSeamLength(parts->GetFloorPlanRegionShape()) : 0;
}

CAreaCalculator* GetAreaCalculator()
{
    static CAreaCalculator calculator;
    return &calculator;
}
