#include "FloorPlan/State/CircleOutline.h"

#include "FloorPlan/MemDC.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"

#include <cmath>

namespace {

constexpr int kPreviewPoints = 24;

double QuarterSine()
{
    return std::sin(std::asin(1.0) / 2.0);
}

} // namespace

int InscribedSquareSide(int radius)
{
    return static_cast<int>(radius / QuarterSine());
}

std::vector<TslPoint> InscribedSquare(int radius)
{
    const int s = InscribedSquareSide(radius);
    return { { 0, 0 }, { s, 0 }, { s, s }, { 0, s } };
}

void BendIntoCircle(CPolygonShape* outline, int radius)
{
    if (outline == nullptr) {
        return;
    }
    // The sagitta of a quarter circle's chord, negative: each side bulges
    // away from the square's centre.
    const double height = (QuarterSine() - 1.0) * radius;
    for (int i = 0; i < outline->GetSideCount(); ++i) {
        if (CLineShape* side = outline->GetSideAt(i)) {
            side->SetArcHeight(height);
        }
    }
    outline->SetCircle(1);
}

std::vector<TslPoint> CirclePreviewPoints(int radius)
{
    std::vector<TslPoint> points;
    if (radius <= 0) {
        return points;
    }
    const double pi = 2.0 * std::asin(1.0);
    for (int i = 0; i < kPreviewPoints; ++i) {
        const double angle = 2.0 * pi * i / kPreviewPoints;
        points.push_back({ static_cast<int>(std::cos(angle) * radius), static_cast<int>(std::sin(angle) * radius) });
    }
    return points;
}

void DrawCirclePreview(CMemDC* dc, const TslPoint& centre, const std::vector<TslPoint>& points)
{
    if (points.empty()) {
        return;
    }
    std::vector<TslPoint> moved;
    moved.reserve(points.size() + 1);
    for (const TslPoint& point : points) {
        moved.push_back({ centre.x + point.x, centre.y + point.y });
    }
    moved.push_back(moved.front());
    dc->Polyline(moved.data(), static_cast<int>(moved.size()));
}
