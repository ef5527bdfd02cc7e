#pragma once

#include "FloorPlan/State/DrawState.h"
#include "FloorPlan/State/StateCursor.h"
#include "core/WorldTypes.h"

#include <vector>

class CShape;

// Cuts a round hole into a floor, wall or ceiling with two clicks: the first
// sets the centre and picks the surface under it, the pointer then drags the
// radius with a live circle and its length, and a second click inside the
// surface adds the hole as one "Add Hole" step.
class CCircleHoleState : public CDrawState {
public:
    void Draw(CMemDC* dc) override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Enter() override;
    void Exit() override;

    CShape* GetHost() const { return m_host; }
    int GetRadius() const { return m_radius; }

private:
    TslPoint m_centre {};
    TslPoint m_rim {};
    TslPoint m_corner {};
    int m_radius = 0;
    CShape* m_host = nullptr;
    CStateCursor m_pointer;
    std::vector<TslPoint> m_preview;
};

CCircleHoleState* GetCircleHoleState();
