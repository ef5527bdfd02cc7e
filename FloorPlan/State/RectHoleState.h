#pragma once

#include "FloorPlan/State/DrawState.h"
#include "FloorPlan/State/StateCursor.h"
#include "core/WorldTypes.h"

class CShape;

// Cuts a rectangular hole into a floor, a wall or a ceiling with two clicks:
// the first picks the surface and a corner, the second the opposite corner
// on the same surface. The sides become the lengths the display shows for
// them. One undoable "Add Hole".
class CRectHoleState : public CDrawState {
public:
    void Enter() override;
    void Exit() override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Draw(CMemDC* dc) override;

    CShape* GetTarget() const { return m_target; }
    // The corner moved so that each side has the length its label shows.
    static TslPoint SnapToDisplayedLength(const TslPoint& start, TslPoint corner);

private:
    TslPoint m_start;
    TslPoint m_current;
    CShape* m_target = nullptr;
    CStateCursor m_cursor;
};

CRectHoleState* GetRectHoleState();
