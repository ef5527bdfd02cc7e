#pragma once

#include "FloorPlan/State/DrawState.h"
#include "core/WorldTypes.h"

class CShape;

// Moves the selection by one left-button drag: the press point to the
// release point, exactly, as one "Move Shapes" command. Escape ends the drag
// without a move. While dragging, the selected shapes are shown moved: by
// their edit handles where they have some, a comment by its text, others by
// their outlines; with a layout shown and one shape selected, the piece of
// the layout cut for the area under the press is outlined in teal.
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
    CShape* m_target = nullptr;
};

CMoveShapesState* GetMoveShapesState();
