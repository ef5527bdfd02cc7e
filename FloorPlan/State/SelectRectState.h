#pragma once

#include "FloorPlan/State/DrawState.h"
#include "core/WorldTypes.h"

// The selection rectangle, opened by a click on empty plan: the shapes
// inside it when the button is released become the selection, or with
// Control are added to it. A rectangle that holds nothing leaves the
// selection alone. Escape ends it.
class CSelectRectState : public CDrawState {
public:
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Draw(CMemDC* dc) override;

private:
    TslPoint m_anchor;
    TslPoint m_current;
};

CSelectRectState* GetSelectRectState();
