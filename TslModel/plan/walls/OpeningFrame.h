#pragma once

#include "core/WorldTypes.h"

#include <vector>

class CLineShape;
class CPolygonShape;
class CShape;

// The frame of a wall side in which doors and windows build their drawing:
// x runs along the side from its start, y across it, the wall body on the
// negative side. Points built in the frame are turned by the side's angle
// and placed at the side's start.
struct COpeningFrame {
    TslPoint origin {};
    double angle = 0.0;

    // The distance of an absolute point along the side from the origin.
    int OffsetAlong(const TslPoint& absolute) const;
    // Frame points turned into world offsets from the origin (not moved).
    std::vector<TslPoint> Turn(std::vector<TslPoint> points) const;
    TslPoint ToWorld(const TslPoint& p) const;
    // A polygon at the origin from frame points; the caller's.
    CPolygonShape* MakePolygon(const std::vector<TslPoint>& points, CShape* owner, CShape* parent) const;
    // A line between two frame points; the caller's.
    CLineShape* MakeLine(
        const TslPoint& a, const TslPoint& b, double arcHeight, CShape* owner, CShape* parent) const;
};

// The frame of a straight run from a to b.
COpeningFrame MakeOpeningFrame(const TslPoint& a, const TslPoint& b);
