#include "TslModel/shapes/ShapeBounds.h"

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
        const TslRect r = shape->GetBoundingRect();
        if (!any) {
            all = r;
            any = true;
            continue;
        }
        all.left = std::min(all.left, r.left);
        all.top = std::min(all.top, r.top);
        all.right = std::max(all.right, r.right);
        all.bottom = std::max(all.bottom, r.bottom);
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
