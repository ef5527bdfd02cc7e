#include "FloorPlan/Paint/OutlineDrawing.h"

#include "FloorPlan/MemDC.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/Shape.h"

#include <cstdint>
#include <vector>

namespace {

constexpr int kOutlineCapacity = 1024;

// The shape's outline with the first point copied after the last, in one
// array that only grows, so that drawing allocates nothing in the common
// case. Returns the number of outline points (without the copy).
int FetchClosedOutline(CShape* shape, std::vector<TslPoint>& points)
{
    if (points.size() < kOutlineCapacity + 1) {
        points.resize(kOutlineCapacity + 1);
    }
    int count = 0;
    const int capacity = static_cast<int>(points.size()) - 1;
    shape->GetOutlinePoints(points.data(), capacity, &count);
    if (count > capacity) {
        points.resize(static_cast<std::size_t>(count) + 1);
        shape->GetOutlinePoints(points.data(), count, &count);
    }
    if (count < 0) {
        count = 0;
    }
    if (count > 0) {
        points[static_cast<std::size_t>(count)] = points[0];
    }
    return count;
}

std::vector<TslPoint>& OutlineBuffer()
{
    static std::vector<TslPoint> buffer;
    return buffer;
}

void DrawOutline(CMemDC* dc, CShape* shape, const CPen& pen, bool closed)
{
    if (dc == nullptr || shape == nullptr) {
        return;
    }
    std::vector<TslPoint>& points = OutlineBuffer();
    const int count = FetchClosedOutline(shape, points);
    const CPen previous = dc->SelectPen(pen);
    dc->Polyline(points.data(), closed && count > 0 ? count + 1 : count);
    dc->SelectPen(previous);
}

} // namespace

void DrawOpenPolyline(CMemDC* dc, CShape* shape, const CPen& pen)
{
    DrawOutline(dc, shape, pen, false);
}

void DrawClosedPolyline(CMemDC* dc, CShape* shape, const CPen& pen)
{
    DrawOutline(dc, shape, pen, true);
}

void DrawFilledPolygon(CMemDC* dc, CShape* shape, const CPen& pen, const CBrush& brush)
{
    if (dc == nullptr || shape == nullptr) {
        return;
    }
    std::vector<TslPoint>& points = OutlineBuffer();
    const int count = FetchClosedOutline(shape, points);
    const CPen previousPen = dc->SelectPen(pen);
    const CBrush previousBrush = dc->SelectBrush(brush);
    dc->Polygon(points.data(), count > 0 ? count + 1 : 0);
    dc->SelectBrush(previousBrush);
    dc->SelectPen(previousPen);
}

int RadiansToClockwiseDegrees(double angle)
{
    const double degrees = angle / kTslPi * 180.0;
    return angle >= -0.005 ? TruncateToInt(360.0 - degrees) : TruncateToInt(-degrees);
}

namespace {

// Steps along the staggered axis to the last node before the target, each
// step moving the other axis by the stagger, then corrects the other axis in
// whole steps. In 64 bits, so that a step past the 32-bit range cannot wrap
// and loop.
void AlignStaggered(int64_t& along, int64_t& across, int stepAlong, int stepAcross, int shift,
    int targetAlong, int targetAcross)
{
    if (along < targetAlong) {
        while (along + stepAlong < targetAlong) {
            along += stepAlong;
            across += shift;
        }
    } else {
        while (along > targetAlong) {
            along -= stepAlong;
            across -= shift;
        }
    }
    while (across > targetAcross) {
        across -= stepAcross;
    }
    while (across + stepAcross < targetAcross) {
        across += stepAcross;
    }
}

} // namespace

void AlignTileGrid(TslPoint& point, int stepY, int stepX, int shiftY, int shiftX, int targetX, int targetY)
{
    if (stepX <= 0 || stepY <= 0) {
        return;
    }
    int64_t x = point.x;
    int64_t y = point.y;
    if (shiftY > 0) {
        AlignStaggered(x, y, stepX, stepY, shiftY, targetX, targetY);
    } else {
        AlignStaggered(y, x, stepY, stepX, shiftX, targetY, targetX);
    }
    point.x = static_cast<int32_t>(x);
    point.y = static_cast<int32_t>(y);
}
