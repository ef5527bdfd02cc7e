#include "TslModel/shapes/ShapeBooleans.h"

#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/shapes/ShapeCast.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace {


std::vector<TslPoint> OutlinePointsOf(CShape* shape)
{
    // The outline is taken into one buffer kept for the thread and copied at
    // its size: a fresh zeroed buffer of the largest size for every shape was
    // most of the cost of the estimate's clips. A shape whose outline asks
    // for another outline meanwhile gets a buffer of its own.
    thread_local std::vector<TslPoint> buffer(kMaxClipContourPoints);
    thread_local bool busy = false;
    std::vector<TslPoint> own;
    std::vector<TslPoint>& points = busy ? own : buffer;
    points.resize(kMaxClipContourPoints);
    const bool outer = !busy;
    busy = true;
    int count = 0;
    shape->GetOutlinePoints(points.data(), kMaxClipContourPoints, &count);
    if (outer)
        busy = false;
    const auto used = static_cast<std::ptrdiff_t>(std::clamp(count, 0, kMaxClipContourPoints));
    return std::vector<TslPoint>(points.begin(), points.begin() + used);
}

// A POLYGON of absolute points, placed at the world origin.
CPolygonShape* PolygonOfPoints(const std::vector<TslPoint>& points, CShape* owner, CShape* parent)
{
    std::vector<TslPoint> corners = points;
    CObjectList list;
    for (TslPoint& p : corners)
        list.Add(&p);
    CPolygonShape* polygon = GetShapeFactory()->CreatePolygon(0, 0, &list, owner, parent, 0);
    list.RemoveAll();
    return polygon;
}

std::unique_ptr<gpc_polygon> Clip(CShape* a, CShape* b, int operation)
{
    gpc_polygon p;
    gpc_polygon q;
    ShapeToClipperPolygon(a, p);
    ShapeToClipperPolygon(b, q);
    return ClipPolygons(p, q, operation);
}

double ContourArea(const gpc_vertex_list& contour)
{
    const int n = contour.num_vertices();
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const gpc_vertex& p = contour.vertex[static_cast<size_t>(i)];
        const gpc_vertex& q = contour.vertex[static_cast<size_t>((i + 1) % n)];
        sum += p.x * q.y - q.x * p.y;
    }
    return sum * 0.5;
}

} // namespace

int ToClipOperation(int operation)
{
    switch (operation) {
    case 0:
        return GPC_DIFF;
    case 2:
        return GPC_XOR;
    case 3:
        return GPC_UNION;
    default:
        return GPC_INT;
    }
}

void ShapeToClipperPolygon(CShape* shape, gpc_polygon& polygon)
{
    gpc_free_polygon(&polygon);
    if (shape == nullptr)
        return;
    const std::vector<TslPoint> outline = OutlinePointsOf(shape);
    AddClipperContour(polygon, outline.data(), static_cast<int>(outline.size()), 0);
    auto* region = ShapeCast<CRegionShape>(shape);
    if (region == nullptr)
        return;
    const int holes = region->GetHoleCount();
    for (int i = 0; i < holes; ++i) {
        CShape* hole = region->GetHoleAt(i);
        if (hole == nullptr)
            continue;
        const std::vector<TslPoint> points = OutlinePointsOf(hole);
        AddClipperContour(polygon, points.data(), static_cast<int>(points.size()), 1);
    }
}

CObjectList* ClipperPolygonToShapes(const gpc_polygon& polygon, CObjectList* list)
{
    if (list == nullptr)
        list = CreateObjectList();
    if (list == nullptr)
        return nullptr;
    const int count = polygon.num_contours();
    std::vector<CRegionShape*> regionOf(static_cast<size_t>(count), nullptr);
    for (int i = 0; i < count; ++i) {
        const int hole = i < static_cast<int>(polygon.hole.size()) ? polygon.hole[static_cast<size_t>(i)] : 0;
        if (hole != 0)
            continue;
        CPolygonShape* outline = PolygonOfPoints(
            ClipperContourToPoints(polygon.contour[static_cast<size_t>(i)]), nullptr, nullptr);
        if (outline == nullptr)
            continue;
        CRegionShape* region = GetShapeFactory()->CreateRegion(outline, nullptr, nullptr);
        outline->Destroy();
        if (region == nullptr)
            continue;
        regionOf[static_cast<size_t>(i)] = region;
        list->Add(region);
    }
    // A hole belongs to the outer contour that the clipper nested it in, so
    // an island inside a hole of another region never takes that hole.
    for (int i = 0; i < count; ++i) {
        const int hole = i < static_cast<int>(polygon.hole.size()) ? polygon.hole[static_cast<size_t>(i)] : 0;
        if (hole == 0)
            continue;
        const int outer = GetOuterContourIndex(polygon, i);
        CRegionShape* region = outer >= 0 ? regionOf[static_cast<size_t>(outer)] : nullptr;
        if (region == nullptr)
            continue;
        // Made from points, the hole takes the outlines' winding.
        CPolygonShape* holeShape = PolygonOfPoints(
            ClipperContourToPoints(polygon.contour[static_cast<size_t>(i)]), region->GetOwner(), region);
        region->AppendHole(holeShape);
    }
    return list;
}

CObjectList* BooleanOpShapes(CShape* a, CShape* b, int operation)
{
    std::unique_ptr<gpc_polygon> result = Clip(a, b, ToClipOperation(operation));
    CObjectList* list = result != nullptr ? ClipperPolygonToShapes(*result, nullptr) : CreateObjectList();
    if (result != nullptr)
        gpc_free_polygon(result.get());
    return list;
}

CObjectList* ClipShapeToRect(CShape* shape, const TslRect& rect)
{
    gpc_polygon p;
    gpc_polygon q;
    ShapeToClipperPolygon(shape, p);
    RectToClipperPolygon(rect, q);
    std::unique_ptr<gpc_polygon> result = ClipPolygons(p, q, GPC_INT);
    CObjectList* list = result != nullptr ? ClipperPolygonToShapes(*result, nullptr) : CreateObjectList();
    if (result != nullptr)
        gpc_free_polygon(result.get());
    return list;
}

bool IsSingleIntersection(CShape* a, CShape* b)
{
    std::unique_ptr<gpc_polygon> result = Clip(a, b, GPC_INT);
    return result != nullptr && result->num_contours() == 1;
}

CRegionShape* MakeOutlineRegion(CShape* shape)
{
    if (shape == nullptr)
        return nullptr;
    if (CPolygonShape* outline = GetShapeOutline(shape))
        return GetShapeFactory()->CreateRegion(outline, nullptr, nullptr);
    CPolygonShape* polygon = PolygonOfPoints(OutlinePointsOf(shape), nullptr, nullptr);
    if (polygon == nullptr)
        return nullptr;
    CRegionShape* region = GetShapeFactory()->CreateRegion(polygon, nullptr, nullptr);
    polygon->Destroy();
    return region;
}

int ClassifyShapeOverlap(CShape* a, CShape* b)
{
    CRegionShape* first = MakeOutlineRegion(a);
    CRegionShape* second = MakeOutlineRegion(b);
    int relation = 2;
    std::unique_ptr<gpc_polygon> common = Clip(first, second, GPC_INT);
    if (common != nullptr && common->num_contours() > 0) {
        std::unique_ptr<gpc_polygon> rest = Clip(first, second, GPC_DIFF);
        relation = rest != nullptr && rest->num_contours() == 0 ? 1 : 0;
    }
    if (first != nullptr)
        first->Destroy();
    if (second != nullptr)
        second->Destroy();
    return relation;
}

double GetClipperPolygonArea(const gpc_polygon& polygon)
{
    double area = 0.0;
    for (int i = 0; i < polygon.num_contours(); ++i) {
        const double a = std::abs(ContourArea(polygon.contour[static_cast<size_t>(i)]));
        const int hole = i < static_cast<int>(polygon.hole.size()) ? polygon.hole[static_cast<size_t>(i)] : 0;
        area += hole != 0 ? -a : a;
    }
    return area;
}

int ShapesOverlap(CShape* a, CShape* b)
{
    if (a == nullptr || b == nullptr || a == b)
        return 0;
    std::unique_ptr<gpc_polygon> common = Clip(a, b, GPC_INT);
    if (common == nullptr)
        return 0;
    return GetClipperPolygonArea(*common) > std::numeric_limits<double>::min() ? 1 : 0;
}

void DeleteShapeList(CObjectList* list)
{
    if (list == nullptr)
        return;
    const int count = list->GetCount();
    for (int i = 0; i < count; ++i) {
        if (auto* shape = static_cast<CShape*>(list->GetAt(i)))
            shape->Destroy();
    }
    DestroyObjectList(list);
}
