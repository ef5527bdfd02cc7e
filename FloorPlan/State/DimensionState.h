#pragma once

#include "FloorPlan/State/DrawState.h"
#include "FloorPlan/State/StateCursor.h"
#include "core/WorldTypes.h"

#include <string>

// Inserts a dimension line between two clicked points as one undoable
// "Add Shapes". Between the clicks a dotted blue line follows the pointer
// with the distance in the current units; a right click drops the first
// point, Escape ends the tool.
class CDimensionState : public CDrawState {
public:
    void Enter() override;
    void Exit() override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnRButtonDown(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Draw(CMemDC* dc) override;

    int IsStarted() const { return m_started; }
    // "Distance:" and the length from the first point to the pointer.
    std::string GetDistanceText() const;

private:
    TslPoint m_start;
    TslPoint m_current;
    int m_started = 0;
    CStateCursor m_cursor;
};

CDimensionState* GetDimensionState();
