#pragma once

#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"
#include "materials/Material.h"

#include <algorithm>
#include <deque>
#include <vector>

// Materials that outlive every shape of a test (the pool is made first).
class CMaterialPool {
public:
    CMaterial& Make(int type = 0)
    {
        materials.emplace_back();
        materials.back().SetType(type);
        return materials.back();
    }

private:
    std::deque<CMaterial> materials;
};

// Corner lists for the shapes that are made from points (relative to the
// position given with them).
struct CornerList {
    explicit CornerList(std::vector<TslPoint> corners)
        : points(std::move(corners))
    {
        for (TslPoint& p : points)
            list.Add(&p);
    }
    static CornerList Rect(int w, int h) { return CornerList({ { 0, 0 }, { w, 0 }, { w, h }, { 0, h } }); }
    std::vector<TslPoint> points;
    CObjectList list;
};

inline std::vector<TslPoint> Corners(CPolygonShape* polygon)
{
    std::vector<TslPoint> out;
    for (int i = 0; i < polygon->GetPointCount(); ++i)
        out.push_back(polygon->GetPointAt(i));
    return out;
}

// The corners in ring order starting at the smallest (y, x), so that tests
// compare outlines whatever corner a builder started from.
inline std::vector<TslPoint> Ring(CPolygonShape* polygon)
{
    std::vector<TslPoint> c = Corners(polygon);
    auto first = std::min_element(c.begin(), c.end(),
        [](const TslPoint& a, const TslPoint& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    std::rotate(c.begin(), first, c.end());
    return c;
}

inline TslRect Bounds(CShape* shape)
{
    return shape->GetBoundingRect();
}
