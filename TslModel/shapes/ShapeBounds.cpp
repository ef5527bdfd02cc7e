#include "TslModel/shapes/ShapeBounds.h"

#include "TslModel/geometry/ArcGeometry.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/Shape.h"
#include "core/ObjectList.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace {

// As many points as CPolygonShape::GetBoundingRect gathers at most.
constexpr int kMaxOutlinePoints = 500;

} // namespace

TslRect UnionOfShapeBounds(CObjectList& shapes)
{
    TslRect all;
    bool any = false;
    for (int i = 0; i < shapes.GetCount(); ++i) {
        auto* shape = static_cast<CShape*>(shapes.GetAt(i));
        if (shape == nullptr)
            continue;
        all = any ? UniteRects(all, shape->GetBoundingRect()) : shape->GetBoundingRect();
        any = true;
    }
    return all;
}

CShape* FirstShapeHitAt(CObjectList& shapes, int count, int x, int y)
{
    for (int i = 0; i < count; ++i) {
        auto* shape = static_cast<CShape*>(shapes.GetAt(i));
        if (shape != nullptr && shape->HitTest(x, y) != nullptr)
            return shape;
    }
    return nullptr;
}

bool BoxOfPlainStraightSides(CPolygonShape& polygon, TslRect& box)
{
    const int sides = polygon.GetSideCount();
    if (sides > kMaxOutlinePoints)
        return false;
    TslRect found;
    int count = 0;
    // Every side's head from the polygon's position, found once (see
    // CLineShape::HeadOn).
    bool placed = false;
    TslPoint at;
    for (int i = 0; i < sides; ++i) {
        CLineShape* side = polygon.GetSideAt(i);
        if (side == nullptr)
            continue;
        // A kind derived from a line may give other outline points.
        if (typeid(*side) != typeid(CLineShape) || side->IsArc())
            return false;
        if (!placed) {
            at = polygon.GetAbsolutePosition();
            placed = true;
        }
        const TslPoint head = side->HeadOn(&polygon, at);
        if (count++ == 0) {
            found = { head.x, head.y, head.x, head.y };
            continue;
        }
        found.left = std::min(found.left, head.x);
        found.right = std::max(found.right, head.x);
        found.top = std::min(found.top, head.y);
        found.bottom = std::max(found.bottom, head.y);
    }
    if (count < 3)
        return false;
    box = found;
    return true;
}

bool BoxOfStraightSideValues(const TslSide* sides, int count, TslRect& box)
{
    if (sides == nullptr || count < 3 || count > kMaxOutlinePoints)
        return false;
    TslRect found { sides[0].head.x, sides[0].head.y, sides[0].head.x, sides[0].head.y };
    for (int i = 0; i < count; ++i) {
        // The height past which a new line is an arc (CLineShape::IsArc).
        if (std::fabs(sides[i].arcHeight) > 0.5)
            return false;
        const TslPoint& head = sides[i].head;
        found.left = std::min(found.left, head.x);
        found.right = std::max(found.right, head.x);
        found.top = std::min(found.top, head.y);
        found.bottom = std::max(found.bottom, head.y);
    }
    box = found;
    return true;
}
