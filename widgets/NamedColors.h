#pragma once

#include "core/ColorRef.h"

// The 140 named colours offered for comments, in alphabetical order; fixed for
// the whole run. Two pairs share a value: Aqua and Cyan, Fuchsia and Magenta.
struct TslNamedColor {
    const char* name;
    TslColorRef color;
};

int GetNamedColorCount();
// Null outside 0 .. count - 1.
const TslNamedColor* GetNamedColorAt(int index);
