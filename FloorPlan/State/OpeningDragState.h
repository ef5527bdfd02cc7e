#pragma once

#include "FloorPlan/State/DrawState.h"
#include "core/WorldTypes.h"

#include <vector>

class CRoomShape;
class CShape;
class CWallShape;

// What the door and the window drags share: the press and pointer points,
// the opening's outline shown moved by the drag in red dots with the
// distances to the ends of its wall side, and the walk over every room-like
// shape of the current floor (rooms, the rooms of room groups, stairways).
// The drags change the walls directly, not through a command; each drop
// marks the project modified.
class COpeningDragState : public CDrawState {
public:
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Draw(CMemDC* dc) override;

    CShape* GetOpening() const { return m_opening; }

    // The rooms, the rooms of the room groups and the stairways of the
    // current floor, in that order.
    static std::vector<CRoomShape*> RoomsOfCurrentFloor();

protected:
    // The room redraws its floor and walls round its openings.
    static void RefreshRoomOf(CWallShape* wall);

    CShape* m_opening = nullptr;
    TslPoint m_start;
    TslPoint m_current;
};
