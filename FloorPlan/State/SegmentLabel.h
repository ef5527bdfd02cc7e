#pragma once

#include "core/WorldTypes.h"

#include <string>

class CMemDC;

// The length of a segment as the plan's settings show lengths.
std::string FormatSegmentLength(const TslPoint& a, const TslPoint& b);
// The length of the segment beside its middle, on a transparent background:
// in the plan's dimension font, or with inDimensionFont false in the font
// the caller selected.
void DrawSegmentLength(CMemDC* dc, const TslPoint& a, const TslPoint& b, bool inDimensionFont = true);
