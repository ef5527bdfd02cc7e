#pragma once

#include "FloorPlan/State/OpeningDragState.h"

// Drags a door along the walls: dropped on its own wall's side it moves by
// the drag, on another wall's side it moves to that wall at the drop point;
// dropped away from every wall it stays where it was. A door paired with
// the door of the neighbouring room in a shared wall brings its pair along
// on its own wall and leaves the pairing for another wall.
class CDoorDragState : public COpeningDragState {
public:
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnLButtonUp(unsigned flags, int x, int y) override;
};

CDoorDragState* GetDoorDragState();
