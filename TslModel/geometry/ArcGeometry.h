#pragma once

#include "core/WorldTypes.h"

#include <cstdint>

// Arc sides of the geometry kernel. Every outline side has a head A, a tail B
// and a signed arc height h: the apex lies at the chord's midpoint plus
// h * (-sine, cosine) of A->B, so a positive height bulges to the +y side of
// the chord's own frame. |h| < 0.0005 is a straight side, which has no
// centre: every operation that needs the centre refuses it. The swept angle
// from A to B seen from the centre is negative for h >= 0 and positive for
// h < 0, at most π in size; a positive height more than half the chord is
// refused.
//
// The side operations work on TslSide, the head, tail and arc height of a
// LINE side (absolute points); a LINE shape hands these out and takes them
// back through its getters and setters.
struct TslSide {
    TslPoint head;
    TslPoint tail;
    double arcHeight = 0.0;
    friend bool operator==(const TslSide&, const TslSide&) = default;
};

// ((chord / 2)^2 + h^2) / |2h|; 0 for h = 0.
double GetArcRadius(double chord, double h);
// Centre of the arc, truncated to integers. False for a straight side, a
// chord shorter than 0.0005, a positive height beyond half the chord or a
// radius beyond 1e9 (an arc too flat for its centre to be a plan point).
bool GetArcCentre(const TslPoint& a, const TslPoint& b, double h, TslPoint& centre);
bool GetArcCentreD(const TslDPoint& a, const TslDPoint& b, double h, TslDPoint& centre);
// The radius, or 0 for a degenerate chord, a straight side or a chord
// shorter than 2h.
double GetSideArcRadius(const TslPoint& a, const TslPoint& b, double h);
// n points strictly inside the arc at n + 1 equal angle steps; false when
// n < 1 or the arc has no centre.
bool ArcPoints(const TslPoint& a, const TslPoint& b, double h, TslPoint* points, int n);
// The same for a side given by its coordinates, as the LINE shape holds them.
bool ArcPoints(int32_t headX, int32_t headY, int32_t tailX, int32_t tailY, double h, TslPoint* points, int n);
// n points of the polyline that runs round the outside of the arc, tangent
// to it at A, at the n - 1 inner step angles and at B; false when n < 2 or
// the arc has no centre.
bool ArcTangentPoints(const TslPoint& a, const TslPoint& b, double h, TslPoint* points, int n);
bool ArcTangentPoints(
    int32_t headX, int32_t headY, int32_t tailX, int32_t tailY, double h, TslPoint* points, int n);
// Signed angle from the radius to A to the radius to B (negative for h > 0);
// false when the arc has no centre.
bool GetArcSweep(double& angle, const TslPoint& a, const TslPoint& b, double h, bool inDegrees);
// The point `distance` along the arc from A towards B.
bool PointAlongArc(const TslPoint& a, const TslPoint& b, double h, double distance, TslPoint& point);
// The point of the arc's circle over A + offset along the chord, on the arc's
// side of the centre; false when the circle has no point there.
bool PointOnArcAtChordOffset(const TslPoint& a, const TslPoint& b, double h, double offset, TslPoint& point);
// The chord for a straight side, else radius times the sweep. An arc without
// a centre (a positive height beyond half the chord) measures as its chord.
double GetArcLength(const TslPoint& a, const TslPoint& b, double h);
// Moves both ends radially by d, towards the +y side of the chord's frame for
// d > 0, and recomputes h keeping its sign. d = 0 changes nothing.
bool ShiftArcSide(TslPoint& a, TslPoint& b, double& h, int32_t d);
// h becomes the height of the part from A to P (part 0) or from P to B
// (part 1); false when P is not on the arc.
bool TrimArcAtPoint(const TslPoint& a, const TslPoint& b, double& h, const TslPoint& p, int part);
// The arc points over chord offsets d1 and d2 become head and tail, and h the
// height about the old centre; false and no change when either is missing.
bool CutArcAtChordOffsets(TslPoint& a, TslPoint& b, double& h, double d1, double d2);
// The same with the points at arc lengths d1 and d2 from A.
bool CutArcAtArcLengths(TslPoint& a, TslPoint& b, double& h, double d1, double d2);
// Area of the triangle of side lengths a, b, c; 0 when they make none.
double HeronArea(double a, double b, double c);
// The crossing of two arc sides that lies on both (within 20 units); the one
// nearer A1 when there are two. B1 itself when it lies within 10 units of A2.
bool IntersectArcs(const TslPoint& a1, const TslPoint& b1, double h1, const TslPoint& a2, const TslPoint& b2,
    double h2, TslPoint& crossing);
// The crossing of an arc side with the segment U-V that lies on both (within
// 20 units). With tailFirst set, B is the answer when it lies within a unit
// of U; with it clear V when it lies within a unit of A.
bool IntersectArcWithSegment(const TslPoint& a, const TslPoint& b, double h, const TslPoint& u,
    const TslPoint& v, TslPoint& crossing, bool tailFirst);
// True when P lies on the arc: its distance from the centre differs from the
// radius by less than the tolerance and its angle lies within the sweep. The
// two ends themselves always count.
bool IsPointOnArc(const TslPoint& a, const TslPoint& b, double h, const TslPoint& p, double tolerance);
// The arc height that puts an arc through A and B round the centre; 0 for a
// degenerate chord, ends not on one circle (within 5 units) or a zero radius.
double ArcHeightFromCentre(const TslPoint& a, const TslPoint& b, const TslPoint& centre);
// Moves both ends radially outwards by d (inwards for d < 0) and recomputes
// h. False for |d| < 0.0005, no centre, or an inward move that would reach
// the centre.
bool OffsetArcSide(TslPoint& a, TslPoint& b, double& h, double d);
// Direction of the vector in [0, 2π), counter-clockwise as seen on the
// screen: 0 along +x, π/2 towards -y, π along -x, 3π/2 towards +y.
double GetDirectionAngle(int32_t x0, int32_t y0, int32_t x1, int32_t y1);

// Integer distance from P to the side and the side's nearest point.
int32_t DistanceToSide(const TslSide& side, const TslPoint& p, TslPoint& nearest);
// The nearest point of the nearest side (the first among equals), and its
// index; index -1 and the point (0, 0) when there are no sides.
TslPoint FindNearestSide(const TslSide* sides, int count, const TslPoint& p, int& index);
// The part of the side between P1 and P2 (clamped to the side); false, out
// untouched, when that part is empty.
bool CutSideBetweenPoints(const TslSide& side, const TslPoint& p1, const TslPoint& p2, TslSide& out);
// Distance from head to tail, truncated.
int32_t GetChordLength(const TslSide& side);
