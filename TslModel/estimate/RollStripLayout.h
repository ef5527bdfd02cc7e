#pragma once

#include "core/WorldTypes.h"

#include <cstdint>
#include <vector>

class CObjectList;
class CPlanRegionShape;

// Cuts a plan region laid with roll goods (carpet, vinyl or a patterned
// roll) into strips of the roll width: one cut per piece of every strip, a
// length seam between neighbouring strips, and a last, narrow strip split
// into parts joined by T-seams where the material allows them. The work is
// done in the region's layout frame. One process-wide object
// (GetRollStripLayout); not reentrant, user-interface thread only.
class CRollStripLayout {
public:
    CRollStripLayout() = default;
    CRollStripLayout(const CRollStripLayout&) = delete;
    CRollStripLayout& operator=(const CRollStripLayout&) = delete;
    virtual ~CRollStripLayout() = default;

    // Replaces the region's seams and cuts by a fresh strip layout. Leaves
    // the region without seams and cuts when it has no roll material or its
    // direction is not 0, 1 or 8. Non-zero when a region was given.
    virtual int LayoutRegion(CPlanRegionShape* region);

private:
    // False when a stairway took the layout over and laid the region out
    // again itself (the frame is then left already).
    bool StripPass();
    // The pattern start snapped back by whole steps to the rectangle's
    // top-left corner.
    static TslPoint SnapToGrid(TslPoint start, const TslRect& rect, int stepX, int stepY);
    void MakeCuts(CObjectList* pieces, bool markLast);
    // The strip that reaches the far edge: whole when it is the only one,
    // else its last cut marked (the optimise-T-seam setting, plain goods
    // only) or split by T-seams where the material allows them.
    void MakeLastStripCuts(CObjectList* pieces, bool firstStrip, int width);
    bool SplitLastStrip(CObjectList* pieces, int width);
    void LaySeam(const TslRect& strip, bool stairSeam);

    CPlanRegionShape* m_region = nullptr;
    int32_t m_tSeamCount = 0;
    int32_t m_repeatAlong = 0;
    int32_t m_repeatAcross = 0;
    double m_angle = 0.0;
    TslPoint m_start { 0, 0 };
};

CRollStripLayout* GetRollStripLayout();
