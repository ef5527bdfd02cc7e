#pragma once

#include "FloorPlan/State/FreeDrawState.h"

class CShape;

// Draws the outline of a hole of any shape inside a floor, a wall or a
// ceiling with every aid of free drawing, and adds it as one "Add Hole"
// step. The first corner picks the surface; every corner must lie on it.
class CFreeDrawHoleState : public CFreeDrawState {
public:
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void Enter() override;

    void Commit() override;
    int AcceptFirstPoint(TslPoint& point) override;
    int AcceptNextPoint(int x, int y) override;
    TslStateCursor ToolCursor() const override { return TslStateCursor::FreeDrawHole; }

    CShape* GetHost() const { return m_host; }

private:
    CShape* m_host = nullptr;
};

CFreeDrawHoleState* GetFreeDrawHoleState();
