#pragma once

#include "core/WorldTypes.h"

#include <cstdint>

// Segment operations of the geometry kernel: the classified crossing of two
// segments, line crossings, clipping a line to a rectangle, overlap of
// parallel segments and the nearness of a point to a segment. Stateless.
//
// The crossing classification byte: the low half tells where the crossing
// lies on the first segment A-B, the high half where it lies on the second
// segment U-V. Exactly one bit of each half is set when the lines cross.
inline constexpr uint8_t kCrossAtA = 0x01; // within 0.0005 of A
inline constexpr uint8_t kCrossAtB = 0x02; // within 0.0005 of B
inline constexpr uint8_t kCrossInsideFirst = 0x04; // strictly between A and B
inline constexpr uint8_t kCrossOutsideFirst = 0x08; // on the extension of A-B
inline constexpr uint8_t kCrossAtU = 0x10; // within 0.0005 of U in x and y
inline constexpr uint8_t kCrossAtV = 0x20; // within 0.0005 of V in x and y
inline constexpr uint8_t kCrossInsideSecond = 0x40; // strictly between U and V
inline constexpr uint8_t kCrossOutsideSecond = 0x80;
// Whole-byte values: no crossing (a zero-length segment, or parallel lines
// apart) and both segments on one line.
inline constexpr uint8_t kCrossNone = 0x00;
inline constexpr uint8_t kCrossCollinear = 0xFF;

// True when the crossing lies on the first segment or at one of its ends
// (low half 1, 2 or 4), whatever the high half says.
bool IsCrossingOnFirst(uint8_t code);
// True for a real crossing (neither 0 nor 0xFF) that lies on both segments.
bool IsCrossingOnBoth(uint8_t code);

// Classifies the crossing of A-B with U-V. The crossing point is written,
// rounded half away from zero, only when the byte is neither 0 nor 0xFF.
uint8_t IntersectSegments(
    const TslPoint& a, const TslPoint& b, const TslPoint& u, const TslPoint& v, TslPoint& crossing);
// True and the crossing for a real crossing; with withinBoth it must also lie
// on both segments. Otherwise false and the point set to (0, 0).
bool GetSegmentIntersection(const TslPoint& a, const TslPoint& b, const TslPoint& u, const TslPoint& v,
    TslPoint& crossing, bool withinBoth);
// False for no crossing, true for segments on one line, otherwise true when
// the crossing lies on both segments.
bool SegmentsTouch(const TslPoint& a, const TslPoint& b, const TslPoint& u, const TslPoint& v);
// Crossing of the infinite lines AB and UV; false when they count as
// parallel: |d * 2.5e-5| < 1 for the cross product d of the two direction
// vectors, so short segments need a wide angle to cross; false too when the
// crossing lies beyond kPlanLengthLimit.
bool IntersectLines(
    const TslPoint& a, const TslPoint& b, const TslPoint& u, const TslPoint& v, TslPoint& crossing);

// Where the whole line through A and B meets the rectangle's border: answers
// the count and fills points[0..count-1]. Callers rely on count 2 only; a
// line that misses the rectangle, or a zero-length segment, gives 0.
int ClipSegmentToRect(const TslRect& rect, const TslPoint& a, const TslPoint& b, TslPoint points[2]);
// True when the segment touches any edge of the rectangle; false when rect is
// null and for a segment wholly inside.
bool SegmentIntersectsRect(const TslPoint& a, const TslPoint& b, const TslRect* rect);
// True when P lies in the box spanned by A and B, bounds included.
bool IsPointInSegmentBox(const TslPoint& a, const TslPoint& b, const TslPoint& p);
// True when U or V lies in the box of AB, or A or B in the box of UV.
bool CollinearSegmentsOverlap(const TslPoint& a, const TslPoint& b, const TslPoint& u, const TslPoint& v);
// Foot of the perpendicular from P onto the line AB. False, foot untouched,
// when A and B coincide.
bool ProjectPointOnLine(const TslPoint& a, const TslPoint& b, const TslPoint& p, TslPoint& foot);
// For two parallel segments that overlap along their direction: distance is
// the gap between their lines (or `width` when they lie on one line) and
// offset the move, width - gap long, from the second line towards the first.
bool ParallelSegmentOverlap(const TslPoint& a, const TslPoint& b, const TslPoint& u, const TslPoint& v,
    int32_t width, int32_t& distance, TslPoint& offset);
// True when P lies in the band of half-width w around A-B: in the segment's
// own frame, x from A (included) to B (excluded), y from -w (included) to
// +w (excluded).
bool IsPointNearSegment(const TslPoint& a, const TslPoint& b, const TslPoint& p, int32_t w);
bool IsPointNearSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x, int32_t y, int32_t w);
// Moves the segment sideways by d, towards the side its normal (-sine,
// cosine) points to. Nothing for d = 0 or a segment shorter than one unit.
void OffsetSegment(TslPoint& a, TslPoint& b, int32_t d);
// Corner where side A-B meets side U-V. True and B when B and U lie within
// one unit; else true and the crossing when it lies on both sides. False
// otherwise: the corner is then U for parallel or collinear sides, else the
// crossing of the two lines.
bool JoinStraightSides(
    const TslPoint& a, const TslPoint& b, const TslPoint& u, const TslPoint& v, TslPoint& corner);
// The point of line AB whose x lies dx from A's. False when A and B coincide
// or the line is within 0.005 of vertical in its cosine.
bool PointAtXOffset(const TslPoint& a, const TslPoint& b, double dx, TslPoint& point);
// A and B become the points at x offsets d1 and d2; false and no change when
// either does not exist.
bool CutSegmentAtXOffsets(TslPoint& a, TslPoint& b, double d1, double d2);
// True when P, seen in the frame of A->B, lies over the segment and within
// the tolerance of its line. False when A and B coincide.
bool IsPointOnSegmentBand(const TslPoint& a, const TslPoint& b, const TslPoint& p, double tolerance);
// Moves A back by d and B on by d along A->B. False when A and B coincide.
bool ExtendSegment(TslPoint& a, TslPoint& b, int32_t d);
