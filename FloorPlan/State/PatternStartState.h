#pragma once

#include "FloorPlan/State/DrawState.h"
#include "FloorPlan/State/StateCursor.h"
#include "core/WorldTypes.h"

class CShape;

// Set Pattern Start: the click places the pattern start of every selected
// area at the point and ends the tool; the arrow keys move the starts by
// 200 mm (metric) or one inch. While the pointer is over a selected area,
// four dotted red lines measure from its edges to the pointer.
class CPatternStartState : public CDrawState {
public:
    void Enter() override;
    void Exit() override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Draw(CMemDC* dc) override;

    int GetStep() const { return m_step; }

private:
    // Applies the function to each plan region of the selection that
    // carries a pattern start.
    template <typename Apply> static void ForEachRegion(Apply apply);

    int m_step = 254;
    TslPoint m_current;
    TslPoint m_references[4];
    bool m_shown = false;
    CStateCursor m_cursor;
};

CPatternStartState* GetPatternStartState();
