#pragma once

#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/plan/walls/WallShapeBase.h"
#include "core/ObjectList.h"

#include <memory>
#include <vector>

struct ShapeDeleter {
    void operator()(CShape* shape) const
    {
        if (shape != nullptr)
            shape->Destroy();
    }
};
template <class T> using ShapePtr = std::unique_ptr<T, ShapeDeleter>;

inline ShapePtr<CPolygonShape> MakePolygon(std::vector<TslPoint> corners)
{
    CObjectList list;
    for (TslPoint& p : corners)
        list.Add(&p);
    return ShapePtr<CPolygonShape>(GetShapeFactory()->CreatePolygon(0, 0, &list, nullptr, nullptr, 0));
}

// A wall standing on one side, with a thickness, that counts its rebuilds.
class CFakeWall : public CWallShapeBase {
public:
    CFakeWall(TslPoint head, TslPoint tail, int thickness, double arcHeight = 0.0)
        : m_side(head.x, head.y, tail.x, tail.y, nullptr, nullptr, arcHeight, 1)
        , m_thickness(thickness)
    {
    }
    ~CFakeWall() override = default;

    CLineShape* GetBaseSide() override { return &m_side; }
    int GetThickness() override { return m_thickness; }
    int GetBandHeight(int index) override { return index == 0 ? m_height : 30000; }
    void NotifyChanged() override { ++m_rebuilds; }
    void OnHoleChanged() override { ++m_holeChanges; }
    void Destroy() override { }

    CLineShape m_side;
    int m_thickness = 0;
    int m_height = 30000;
    int m_rebuilds = 0;
    int m_holeChanges = 0;
};

inline std::vector<TslPoint> OutlineOf(CShape* shape)
{
    std::vector<TslPoint> points(64);
    int count = 0;
    shape->GetOutlinePoints(points.data(), 64, &count);
    points.resize(static_cast<size_t>(count));
    return points;
}

inline TslRect BoundsOf(const std::vector<TslPoint>& points)
{
    TslRect r { points.at(0).x, points.at(0).y, points.at(0).x, points.at(0).y };
    for (const TslPoint& p : points) {
        r.left = std::min(r.left, p.x);
        r.top = std::min(r.top, p.y);
        r.right = std::max(r.right, p.x);
        r.bottom = std::max(r.bottom, p.y);
    }
    return r;
}
