#pragma once

#include "FloorPlan/State/FreeDrawState.h"

// The free-drawing tool as a hole cutter: the closed outline is cut out of
// the floor, ceiling or wall under it as one "Add Hole" step instead of
// becoming a room. An outline over no such surface makes nothing.
class CFreeDrawHoleState : public CFreeDrawState {
public:
    void Commit() override;
};

CFreeDrawHoleState* GetFreeDrawHoleState();
