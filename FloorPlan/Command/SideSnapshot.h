#pragma once

#include "core/WorldTypes.h"

#include <unordered_map>

class CLineShape;

// What the outline edits remember of each side right after they changed it,
// so that they can tell whether another edit has changed it since.
class CSideSnapshot {
public:
    void Store(CLineShape* side);
    // True when the side has no entry, or its ends are where they were and
    // its arc height differs by no more than 0.05.
    bool IsUnchanged(CLineShape* side) const;

private:
    struct CEntry {
        TslPoint head {};
        TslPoint tail {};
        double arcHeight = 0.0;
    };
    std::unordered_map<CLineShape*, CEntry> m_entries;
};
