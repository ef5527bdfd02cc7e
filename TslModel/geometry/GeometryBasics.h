#pragma once

#include "core/WorldTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// The numeric ground floor of the geometry kernel: tolerances, rounding,
// point and vector operations and the rotation of point arrays. Every
// function is stateless and works on the caller's values; the array
// operations leave the array untouched when they answer false.
//
// Conventions: world points are integers (tenths of a millimetre) with the
// y axis pointing down the plan; a positive angle turns +x towards +y
// (clockwise on the screen); unit vectors are handed out as (sine, cosine),
// the y component first.

// Zero-length vectors and segments, equal points, end-point hits and arc
// heights treated as straight.
inline constexpr double kLengthTolerance = 0.0005;
// A sine or cosine smaller than this in magnitude is taken as exactly 0, so
// quarter turns map grid points onto grid points.
inline constexpr double kRotationCutoff = 1e-10;
// Distance under which IsNearPoint calls two points near (20 mm).
inline constexpr double kNearPointDistance = 200.0;
// IsShorterThan(..., kDegenerateChord) marks a side whose ends coincide.
inline constexpr double kDegenerateChord = 1.0;

// π, computed once as 2·asin(1) like every other angle of the kernel.
inline const double kTslPi = 2.0 * std::asin(1.0);

// Tolerant comparisons.
bool IsGreater(double a, double b, double tol); // a - tol > b
bool IsLess(double a, double b, double tol); // a + tol < b
// a when a - tol > b, else b (a tie within tol gives b).
double MaxWithTolerance(double a, double b, double tol);
// a when a + tol < b, else b (a tie within tol gives b).
double MinWithTolerance(double a, double b, double tol);

// Nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3). Values
// outside the 32-bit range saturate and NaN gives 0, so no caller can run
// into an undefined conversion.
int32_t RoundHalfAway(double v);
// Truncation towards zero with the same saturation.
int32_t TruncateToInt(double v);
// A wide sum or product of coordinates back in the 32-bit range: a value
// past an end of the range stops at that end.
constexpr int32_t ClampToInt(int64_t v)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The middle of two points and the centre of a rectangle, halves truncated
// towards zero. The sums are wide: two coordinates near an end of the range
// add up past it.
TslPoint GetMiddle(const TslPoint& a, const TslPoint& b);
TslPoint GetRectCentre(const TslRect& r);

// Distances; integer differences are formed in double precision.
double GetDistance(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
double GetDistance(const TslPoint& a, const TslPoint& b);
double GetDistanceD(const TslDPoint& a, const TslDPoint& b);
// True when the distance + 0.0005 < length.
bool IsShorterThan(int32_t x0, int32_t y0, int32_t x1, int32_t y1, double length);
bool IsShorterThan(const TslPoint& a, const TslPoint& b, double length);
// True when the distance is strictly less than 200 units.
bool IsNearPoint(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// True when the distance is strictly less than `distance`.
bool IsWithinDistance(int32_t x0, int32_t y0, int32_t x1, int32_t y1, double distance);
// True when the two points lie less than 0.0005 apart.
bool IsSamePointD(const TslDPoint& a, const TslDPoint& b);

// Unit vector of (dx, dy) as (sine, cosine). False, outputs untouched, for a
// vector shorter than the length tolerance in both components.
bool GetUnitVectorOf(int32_t dx, int32_t dy, double& sine, double& cosine);
bool GetUnitVector(int32_t x0, int32_t y0, int32_t x1, int32_t y1, double& sine, double& cosine);
bool GetUnitVector(const TslPoint& a, const TslPoint& b, double& sine, double& cosine);
bool GetUnitVectorOfD(double dx, double dy, double& sine, double& cosine);
bool GetUnitVectorD(const TslDPoint& a, const TslDPoint& b, double& sine, double& cosine);

// Direction of the vector from the first point to the second in (-π, π]
// (a sine of exactly 0 counts as positive, so -x gives π); 0 when the points
// coincide. With inDegrees the value is in degrees.
double GetVectorAngle(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool inDegrees = false);
double GetVectorAngle(const TslPoint& a, const TslPoint& b, bool inDegrees = false);

TslDPoint ToDoublePoint(const TslPoint& p);
// Each coordinate by RoundHalfAway.
TslPoint ToIntPoint(const TslDPoint& p);

// Turns the points about (cx, cy) by the direction (sine, cosine), rounding
// half away from zero; a sine or cosine below 1e-10 in magnitude counts as 0.
// False when both are below 1e-10 or n < 1.
bool RotatePoints(int32_t cx, int32_t cy, double sine, double cosine, TslPoint* points, int n);
bool RotatePointsByAngle(int32_t cx, int32_t cy, double angle, TslPoint* points, int n);
// Turns +x onto the direction of (vx, vy); false for a vector shorter than
// the length tolerance.
bool RotatePointsToVector(int32_t cx, int32_t cy, double vx, double vy, TslPoint* points, int n);
// As RotatePoints, on doubles and without rounding.
bool RotatePointsD(double cx, double cy, double sine, double cosine, TslDPoint* points, int n);
// Every coordinate becomes (coordinate - centre) * factor + centre, truncated
// towards zero. False for a negative factor (beyond the tolerance) or n < 1;
// a factor of 0 collapses the points onto the centre.
bool ScalePoints(int32_t cx, int32_t cy, double factor, TslPoint* points, int n);
// Mirrors the points across the line through (x0, y0) and (x1, y1). False
// when n <= 0, points is null or the two line points coincide.
bool MirrorPointsAcrossLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1, TslPoint* points, int n);
// The smallest rectangle holding the first n points (corners inclusive).
// An empty rectangle when n <= 0 or points is null.
TslRect BoundsOfPoints(const TslPoint* points, int n);
// The rectangle with left <= right and top <= bottom.
TslRect NormalisedRect(const TslRect& rect);
// The smallest rectangle holding both; each is taken as given, so swapped
// corners want NormalisedRect first.
TslRect UniteRects(const TslRect& a, const TslRect& b);
