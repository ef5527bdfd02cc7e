#include "TslModel/shapes/ShapeBounds.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/Shape.h"
#include "core/ObjectList.h"

#include <algorithm>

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
