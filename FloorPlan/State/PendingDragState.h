#pragma once

#include "FloorPlan/State/DrawState.h"

// A drag that is not built yet: it ends with the button's release or with
// Escape and changes nothing, so the editor returns to the select state.
class CPendingDragState : public CDrawState {
public:
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
};
