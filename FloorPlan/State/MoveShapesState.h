#pragma once

#include "FloorPlan/State/DrawState.h"
#include "core/WorldTypes.h"

// Moves the selection by one left-button drag: the press point to the
// release point, exactly, as one "Move Shapes" command. Escape ends the drag
// without a move. While dragging, the outlines of the selected shapes are
// shown moved.
//
// Not built yet: the teal outline of the layout piece under the press, and
// the previews of handles and of comment texts.
class CMoveShapesState : public CDrawState {
public:
    void Enter() override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Draw(CMemDC* dc) override;

private:
    TslPoint m_start;
    TslPoint m_current;
};

CMoveShapesState* GetMoveShapesState();
