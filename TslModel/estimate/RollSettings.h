#pragma once

#include <cstdint>

// How a roll material is laid: read from the material and the settings by
// the roll-goods estimate, handed to the layout solver and kept by the
// estimator afterwards. Lengths in tenths of a millimetre. The five pattern
// values are set only when the material is patterned.
struct CRollSettings {
    // 1 when the material's pattern repeat has non-zero horizontal and
    // vertical repeats.
    int32_t patterned = 0;
    double rollWidth = 0.0;
    double rollLength = 0.0;
    double cutMargin = 0.0;
    double horizontalRepeat = 0.0;
    double verticalRepeat = 0.0;
    double horizontalDrop = 0.0;
    double verticalDrop = 0.0;
    // The horizontal drop again; the solver reads the drop from here.
    double horizontalDropCopy = 0.0;
    int32_t maxTSeamCount = 0;
};
