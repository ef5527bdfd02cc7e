#pragma once

#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"

#include <memory>
#include <vector>

// Shapes for the region and boolean tests, made through the factory as the
// model makes them. Every helper hands its shape to the caller.

inline CPolygonShape* MakePolygon(
    const std::vector<TslPoint>& points, CShape* owner = nullptr, CShape* parent = nullptr)
{
    std::vector<TslPoint> corners = points;
    CObjectList list;
    for (TslPoint& p : corners)
        list.Add(&p);
    CPolygonShape* polygon = GetShapeFactory()->CreatePolygon(0, 0, &list, owner, parent, 0);
    list.RemoveAll();
    return polygon;
}

inline CPolygonShape* MakeRect(int left, int top, int right, int bottom, CShape* parent = nullptr)
{
    return MakePolygon(
        { { left, top }, { right, top }, { right, bottom }, { left, bottom } }, nullptr, parent);
}

inline CRegionShape* MakeRegion(const TslRect& outline, const std::vector<TslRect>& holes = {})
{
    CPolygonShape* polygon = MakeRect(outline.left, outline.top, outline.right, outline.bottom);
    CRegionShape* region = GetShapeFactory()->CreateRegion(polygon, nullptr, nullptr);
    polygon->Destroy();
    for (const TslRect& h : holes)
        region->AppendHole(MakeRect(h.left, h.top, h.right, h.bottom, region));
    return region;
}

inline std::vector<TslPoint> OutlineOf(CShape* shape)
{
    std::vector<TslPoint> points(1000);
    int count = 0;
    shape->GetOutlinePoints(points.data(), 1000, &count);
    points.resize(static_cast<size_t>(count < 1000 ? count : 1000));
    return points;
}

// A POLYGON hole that counts its deletions.
class CCountingHole : public CPolygonShape {
public:
    CCountingHole(const TslRect& r, int* deletions, CShape* parent = nullptr)
        : CPolygonShape(0, 0, Corners(r)->get(), parent, nullptr)
        , m_deletions(deletions)
    {
    }
    ~CCountingHole() override { ++*m_deletions; }

private:
    struct CCornerList {
        std::vector<TslPoint> points;
        CObjectList list;
        CObjectList* get() { return &list; }
        ~CCornerList() { list.RemoveAll(); }
    };
    static std::unique_ptr<CCornerList> Corners(const TslRect& r)
    {
        auto made = std::make_unique<CCornerList>();
        made->points = { { r.left, r.top }, { r.right, r.top }, { r.right, r.bottom }, { r.left, r.bottom } };
        for (TslPoint& p : made->points)
            made->list.Add(&p);
        return made;
    }
    int* m_deletions;
};
