#pragma once

#include "core/WorldTypes.h"

#include <string>

class CMemDC;

// The length of a segment as the plan's settings show lengths.
std::string FormatSegmentLength(const TslPoint& a, const TslPoint& b);
// The length of the segment in the plan's dimension font, on a transparent
// background, beside the segment's middle.
void DrawSegmentLength(CMemDC* dc, const TslPoint& a, const TslPoint& b);
