#pragma once

#include "FloorPlan/Painter/ShapePainter.h"

class CStairwayFloorShape;

// The shape painter with the stair lines added: after each laid-out area of
// a stairway it draws the step lines of the stairway's floor over it (not
// the two side lines and the foot line). It keeps the floor and style of
// the stairway being painted from the start of that stairway to its end and
// forgets them afterwards, so no stairway is drawn with another's floor and
// nothing is kept of a stairway that may be gone by the next paint.
class CStairwayPainter : public CShapePainter {
public:
    ~CStairwayPainter() override = default;
    void DrawRoom(CMemDC* dc, CRoomShape* room, CPaintStyle* style) override;
    void DrawFloor(CMemDC* dc, CFloorShape* floor, CPaintStyle* style) override;
    void AfterPlanRegion(CMemDC* dc) override;

    // The floor whose stair lines the next area gets; null between
    // stairways.
    CStairwayFloorShape* GetLastFloor() const { return m_lastFloor; }

private:
    CStairwayFloorShape* m_lastFloor = nullptr;
    CPaintStyle* m_lastStyle = nullptr;
};

CStairwayPainter* GetStairwayPainter();
