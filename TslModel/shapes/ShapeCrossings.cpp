#include "TslModel/shapes/ShapeCrossings.h"

#include "TslModel/geometry/ArcGeometry.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LayoutDirected.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/geometry/PolygonGeometry.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/geometry/SegmentGeometry.h"
#include "TslModel/shapes/ShapeBooleans.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kPolygonTableSize = 50;
constexpr int kOutlineTableSize = 200;
constexpr int kMaxSidePoints = 20;
constexpr int kMaxProbePoints = 100;

std::array<TslPoint, kPolygonTableSize> g_polygonCrossings;
std::array<TslPoint, kOutlineTableSize> g_outlineCrossings;

bool IsArcHeight(double h)
{
    return std::fabs(h) >= kLengthTolerance;
}

} // namespace

TslPoint* IntersectSegmentWithPolygon(
    CPolygonShape* polygon, const TslPoint& a, const TslPoint& b, int* count)
{
    g_polygonCrossings.fill({});
    int k = 0;
    const int sides = polygon != nullptr ? polygon->GetSideCount() : 0;
    for (int i = 0; i < sides && k < kPolygonTableSize; ++i) {
        CLineShape* side = polygon->GetSideAt(i);
        if (side == nullptr)
            continue;
        if (!IsArcHeight(side->GetArcHeight())) {
            TslPoint crossing;
            if (GetSegmentIntersection(a, b, side->GetHead(), side->GetTail(), crossing, true))
                g_polygonCrossings[static_cast<size_t>(k++)] = crossing;
            continue;
        }
        TslPoint points[kMaxSidePoints];
        int n = 0;
        side->GetOutlinePoints(points, kMaxSidePoints, &n);
        n = std::min(n, kMaxSidePoints);
        if (n <= 0) {
            if (count != nullptr)
                *count = 0;
            return nullptr;
        }
        for (int j = 1; j < n && k < kPolygonTableSize; ++j) {
            TslPoint crossing;
            if (GetSegmentIntersection(a, b, points[j - 1], points[j], crossing, true))
                g_polygonCrossings[static_cast<size_t>(k++)] = crossing;
        }
    }
    if (count != nullptr)
        *count = k;
    return k > 0 ? g_polygonCrossings.data() : nullptr;
}

TslPoint* IntersectLineWithOutline(CShape* region, const TslPoint& a, const TslPoint& b, int* count)
{
    g_outlineCrossings.fill({});
    if (count != nullptr)
        *count = 0;
    int found = 0;
    const TslPoint* outline = IntersectSegmentWithPolygon(GetShapeOutline(region), a, b, &found);
    if (outline == nullptr || found == 0)
        return nullptr;
    int total = std::min(found, kOutlineTableSize);
    std::copy(outline, outline + total, g_outlineCrossings.begin());
    if (auto* withHoles = dynamic_cast<CRegionShape*>(region)) {
        for (int i = 0; i < withHoles->GetHoleCount() && total < kOutlineTableSize; ++i) {
            int n = 0;
            const TslPoint* crossings
                = IntersectSegmentWithPolygon(GetShapeOutline(withHoles->GetHoleAt(i)), a, b, &n);
            if (crossings == nullptr)
                continue;
            n = std::min(n, kOutlineTableSize - total);
            std::copy(crossings, crossings + n, g_outlineCrossings.begin() + total);
            total += n;
        }
    }
    if (count != nullptr)
        *count = total;
    return g_outlineCrossings.data();
}

TslPoint* GetCrossingsThroughPoint(CShape* region, int x, int y, int flag, int* count)
{
    if (region == nullptr || IsPointInShape(GetShapeOutline(region), x, y) == 0)
        return nullptr;
    TslRect bounds = region->GetBoundingRect();
    TslPoint a;
    TslPoint b;
    if (flag == 0) {
        a = { x, bounds.top - 8 };
        b = { x, bounds.bottom + 8 };
    } else {
        a = { bounds.left - 8, y };
        b = { bounds.right + 8, y };
    }
    int found = 0;
    TslPoint* crossings = IntersectLineWithOutline(region, a, b, &found);
    if (crossings == nullptr) {
        if (count != nullptr)
            *count = 0;
        return nullptr;
    }
    bounds = { bounds.left - 1, bounds.top - 1, bounds.right + 1, bounds.bottom + 1 };
    int kept = 0;
    for (int i = 0; i < found; ++i) {
        const TslPoint p = crossings[i];
        if (p.x >= bounds.left && p.x < bounds.right && p.y >= bounds.top && p.y < bounds.bottom)
            crossings[kept++] = p;
    }
    if (kept > 1)
        SortPoints(crossings, 0, kept - 1, flag != 0);
    if (count != nullptr)
        *count = kept;
    return crossings;
}

int IsPointInShape(CShape* shape, int x, int y)
{
    if (shape == nullptr)
        return 0;
    TslPoint points[kMaxProbePoints];
    int count = 0;
    shape->GetOutlinePoints(points, kMaxProbePoints, &count);
    return IsPointInPolygon(points, std::min(count, kMaxProbePoints), x, y);
}

bool CutSideAtChordOffsets(CLineShape* side, CLineShape* out, double d1, double d2)
{
    if (side == nullptr || out == nullptr)
        return false;
    TslPoint head = side->GetHead();
    TslPoint tail = side->GetTail();
    double height = side->GetArcHeight();
    if (!IsArcHeight(height) || !CutArcAtChordOffsets(head, tail, height, d1, d2))
        return false;
    out->SetHead(head.x, head.y);
    out->SetTail(tail.x, tail.y);
    out->SetArcHeight(height);
    return true;
}

int IsSpanInsideShape(CShape* directionShape, CShape* region, int x1, int y1, int x2, int y2, int flag)
{
    if (directionShape == nullptr || region == nullptr)
        return 0;
    auto* directed = dynamic_cast<CLayoutDirected*>(directionShape);
    return IsSpanInsideShape(
        directed != nullptr ? directed->GetDirection() : 1, region, x1, y1, x2, y2, flag);
}

int IsSpanInsideShape(int direction, CShape* region, int x1, int y1, int x2, int y2, int flag)
{
    if (region == nullptr)
        return 0;
    const bool vertical = (flag == 0 && direction == 0) || (flag == 1 && (direction == 1 || direction == 8));
    TslPoint start;
    int width = 0;
    int height = 0;
    if (vertical) {
        start = { x1 - 100, y1 };
        width = 200;
        height = y2 - y1;
    } else {
        start = { x1, y1 - 100 };
        width = x2 - x1;
        height = 200;
    }
    TslPoint corners[4] = { { 0, 0 }, { width, 0 }, { width, height }, { 0, height } };
    CObjectList list;
    for (TslPoint& p : corners)
        list.Add(&p);
    CPolygonShape* probe = GetShapeFactory()->CreatePolygon(start.x, start.y, &list, nullptr, nullptr, 0);
    list.RemoveAll();
    if (probe == nullptr)
        return 0;
    CRegionShape* probeRegion = GetShapeFactory()->CreateRegion(probe, nullptr, nullptr);
    int inside = 0;
    if (probeRegion != nullptr) {
        CObjectList* common = BooleanOpShapes(region, probeRegion, 1);
        auto* first = common != nullptr ? static_cast<CRegionShape*>(common->GetAt(0)) : nullptr;
        if (first != nullptr && first->GetArea() - probe->GetArea() * 0.5 >= 0.0)
            inside = 1;
        DeleteShapeList(common);
        probeRegion->Destroy();
    }
    probe->Destroy();
    return inside;
}
