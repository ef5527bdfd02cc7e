#include "FloorPlan/Paint/WorldRgn.h"

#include "FloorPlan/Paint/ViewMapper.h"

#include <QPolygon>

#include <algorithm>

namespace {

QRect DeviceRect(const TslRect& world)
{
    const TslRect device = GetViewMapper()->WorldToDeviceRect(world);
    const int left = std::min(device.left, device.right);
    const int top = std::min(device.top, device.bottom);
    return QRect(
        left, top, std::max(device.left, device.right) - left, std::max(device.top, device.bottom) - top);
}

} // namespace

bool CWorldRgn::CreateRectRgn(int x1, int y1, int x2, int y2)
{
    return CreateRectRgnIndirect({ x1, y1, x2, y2 });
}

bool CWorldRgn::CreateRectRgnIndirect(const TslRect& rect)
{
    Attach(QRegion(DeviceRect(rect)));
    return true;
}

bool CWorldRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2)
{
    return CreateEllipticRgnIndirect({ x1, y1, x2, y2 });
}

bool CWorldRgn::CreateEllipticRgnIndirect(const TslRect& rect)
{
    Attach(QRegion(DeviceRect(rect), QRegion::Ellipse));
    return true;
}

bool CWorldRgn::CreatePolygonRgn(const TslPoint* points, int count, int fillMode)
{
    return CreatePolyPolygonRgn(points, &count, 1, fillMode);
}

bool CWorldRgn::CreatePolyPolygonRgn(const TslPoint* points, const int* counts, int polygons, int fillMode)
{
    if (points == nullptr || counts == nullptr || polygons < 0) {
        return false;
    }
    CViewMapper* mapper = GetViewMapper();
    const Qt::FillRule rule = fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    QRegion region;
    int at = 0;
    for (int p = 0; p < polygons; ++p) {
        if (counts[p] < 0) {
            return false;
        }
        QPolygon polygon(counts[p]);
        for (int i = 0; i < counts[p]; ++i, ++at) {
            const TslPoint device = mapper->WorldToDevicePoint(points[at]);
            polygon.setPoint(i, device.x, device.y);
        }
        // Each polygon is filled on its own and the results are overlaid with
        // the same rule, so with alternate filling a polygon inside another
        // is a hole.
        const QRegion part(polygon, rule);
        region = rule == Qt::OddEvenFill ? region.xored(part) : region.united(part);
    }
    Attach(region);
    return true;
}

bool CWorldRgn::SetRectRgn(int x1, int y1, int x2, int y2)
{
    return SetRectRgn({ x1, y1, x2, y2 });
}

bool CWorldRgn::SetRectRgn(const TslRect& rect)
{
    if (!HasHandle()) {
        return false;
    }
    Attach(QRegion(DeviceRect(rect)));
    return true;
}
