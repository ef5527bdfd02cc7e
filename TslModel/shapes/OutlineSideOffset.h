#pragma once

#include "TslModel/geometry/ArcGeometry.h"
#include "core/WorldTypes.h"

#include <array>

class CLineShape;
class CPolygonShape;
class CShape;

// The pieces of the offset quad of one outline side (CShapeHolder::
// OffsetOutlineSide): offset copies of a side and its neighbours, the mitre
// corners where the copies meet, and the crossings of lines and arc circles
// that find them. Crossing counts: 0 none, 1 touching, 2 crossing, and -1 for
// two arcs on one circle. An arc copy without a centre (a positive height of
// more than half its chord) has no crossings, so its corners fall back.

// The first side from `start` (wrapped into the outline) that is at least one
// unit long, stepping forward or backward; -1 when the walk reaches `stop`
// (the start itself is never compared with it) or meets a missing side.
int FindNonDegenerateSide(CPolygonShape* outline, int start, int stop, bool forward);
// The sides of the side's offset quad, as points and heights: the side, its
// tail to the tail corner X2, X2 to the head corner X1 (for an arc side an
// arc that runs back along the middle copy) and X1 to its head. An arc
// neighbour moved by 0 is moved by dOwn. False, the ring untouched, when a
// side is missing. The copies are worked out in plain points, as
// OffsetSideToLine and FindOffsetCorner would leave LINE shapes, their
// heights held to half the chord as a LINE holds them.
bool MakeOffsetSideRing(CLineShape* previous, CLineShape* side, CLineShape* next, double dOwn, double dPrev,
    double dNext, std::array<TslSide, 4>& ring);
// The ring of the offset quad of side `index` of the outline, the neighbours
// moved by their own distances (CShapeHolder::OffsetOutlineSide): a side
// shorter than a unit gets the sliver from its point to the head corner of
// the next usable side. False, the ring untouched, when the index is outside
// the outline or no usable side is found.
bool MakeOutlineSideRing(
    CPolygonShape* outline, int index, int dOwn, int dPrev, int dNext, std::array<TslSide, 4>& ring);
// A new POLYGON (the caller's) of the ring's sides, placed at the owner
// reference's absolute position.
CPolygonShape* MakeRingPolygon(const std::array<TslSide, 4>& ring, CShape* parent, CShape* owner);
// Fills the line with the side moved by d: a straight side by trunc(d) to
// its +y side (-y for flag 0, which negates d); an arc's ends d along the
// chord towards each other and its height grown by d. 0, the line untouched,
// for a missing side or line or a side whose ends coincide.
int OffsetSideToLine(CLineShape* side, CLineShape* line, double d, int flag);
// 1 when the side is an arc whose height has the sign of its outline's area.
int ArcFollowsOrientation(CLineShape* side);
// Where copy B (following copy A) meets A: X; the fallback R where they do
// not meet or meet beyond kPlanLengthLimit. 0 for two parallel straight
// copies, else 1.
int FindOffsetCorner(CLineShape* a, CLineShape* b, TslPoint& x, const TslPoint& fallback);
// The line U-V with the circle of the arc A-B, h; `first` is the crossing
// reached first going from U towards V. The points are set only for a
// non-zero count.
int IntersectLineWithArcCircle(const TslPoint& u, const TslPoint& v, const TslPoint& a, const TslPoint& b,
    double h, TslPoint& first, TslPoint& second);
int IntersectArcCircles(const TslPoint& a1, const TslPoint& a2, double ha, const TslPoint& b1,
    const TslPoint& b2, double hb, TslPoint& first, TslPoint& second);
TslPoint ChooseArcLineCorner(const TslPoint& head, const TslPoint& tail, double h, const TslPoint& first,
    const TslPoint& second, const TslPoint& end);
// The height of the part of the arc's circle over the chord U-V, with the
// sign of h; 0 when the arc has no radius or its sagitta vanishes.
double ArcHeightForChord(
    const TslPoint& head, const TslPoint& tail, double h, const TslPoint& u, const TslPoint& v);
// |v| truncated, plus 0.5 when the fraction is 0.3 or more, with v's sign.
double RoundToHalf(double v);
