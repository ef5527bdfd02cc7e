#pragma once

#include "FloorPlan/State/DrawState.h"
#include "core/WorldTypes.h"

#include <string>
#include <vector>

// Places a round room with one click: the radius and label come from the
// "Circle Room Settings" dialog, a circle follows the pointer, and the click
// adds the room centred there as one "Add Shapes" step. The room is the
// square inscribed in the circle with its four sides bent into quarter
// circles.
class CCircleRoomState : public CDrawState {
public:
    void Draw(CMemDC* dc) override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Enter() override;
    void Exit() override;

    int GetRadius() const { return m_radius; }

private:
    TslPoint m_centre {};
    int m_radius = 0;
    std::string m_name;
    std::vector<TslPoint> m_preview;
};

CCircleRoomState* GetCircleRoomState();
