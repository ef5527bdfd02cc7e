#pragma once

#include "FloorPlan/Paint/Rgn.h"

// A region made from world coordinates: the points and rectangles go through
// the view mapper (GetViewMapper), so the region is in the device pixels of
// the current zoom and scroll position. Each creating operation replaces the
// region the object held.
class CWorldRgn : public CRgn {
public:
    bool CreateRectRgn(int x1, int y1, int x2, int y2);
    bool CreateRectRgnIndirect(const TslRect& rect);
    bool CreateEllipticRgn(int x1, int y1, int x2, int y2);
    bool CreateEllipticRgnIndirect(const TslRect& rect);
    bool CreatePolygonRgn(const TslPoint* points, int count, int fillMode);
    bool CreatePolyPolygonRgn(const TslPoint* points, const int* counts, int polygons, int fillMode);
    // Replaces the region by the rectangle; false when the object holds none.
    bool SetRectRgn(int x1, int y1, int x2, int y2);
    bool SetRectRgn(const TslRect& rect);

    // The names the painters use for the same operations.
    bool CreateFromWorldPolygon(const TslPoint* points, int count, int fillMode)
    {
        return CreatePolygonRgn(points, count, fillMode);
    }
    bool CreateFromWorldRect(const TslRect& rect) { return CreateRectRgnIndirect(rect); }
};
