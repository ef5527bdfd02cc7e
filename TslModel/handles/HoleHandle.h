#pragma once

#include "TslModel/handles/PointHandle.h"

class CPolygonShape;

// Moves a hole as a whole (type 22) from a handle in the middle of its
// outline. Owns a working copy of the hole outline; the outline (whose
// parent is the HOLE shape) is borrowed and is the handle's parent.
class CHoleHandle : public CPointHandle {
public:
    CHoleHandle(CPolygonShape* holeOutline, CShape* owner);
    ~CHoleHandle() override;

    int GetType() override;
    // Tests the marker's bounding rectangle, right and bottom edges outside.
    CShape* HitTest(int x, int y) override;
    // A diamond of half-diagonal 6 pixels around the outline's centre.
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;
    int GetHandleStyle() override;
    TslPoint Drag(int x, int y) override;
    int GetFeedbackCount() override;
    CShape* GetFeedbackLine(int index) override;
    // "Move Hole" (the HOLE shape, address of the offset pair).
    TslPoint EndDrag(int x, int y) override;
    // The working outline takes the hole outline's place again.
    void ResetFeedback() override;
    // The centre of the hole outline's bounding rectangle.
    TslPoint GetAnchorPoint() override;

    CPolygonShape* GetWorkingOutline() { return m_workingOutline; }

private:
    void MoveWorkingOutline(int x, int y);

    CPolygonShape* m_workingOutline = nullptr;
    CPolygonShape* m_holeOutline = nullptr;
};
