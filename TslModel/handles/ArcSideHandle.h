#pragma once

#include "TslModel/handles/PointHandle.h"

class CPolygonShape;

// Bends one side of an outline into an arc (type 21): the pointer's distance
// from the side's chord becomes the arc height. Stands on the real side's
// middle point; the point-handle lists stay empty. Owns a working copy of the
// side; the side and the outline are borrowed.
class CArcSideHandle : public CPointHandle {
public:
    CArcSideHandle(CLineShape* side, CPolygonShape* outline, CShape* owner);
    ~CArcSideHandle() override;

    int GetType() override;
    CShape* HitTest(int x, int y) override;
    // A diamond of half-diagonal 4 pixels around the side's middle point.
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;
    int GetHandleStyle() override;
    // Answers the working side's new middle point.
    TslPoint Drag(int x, int y) override;
    // The working side's outline points less one.
    int GetFeedbackCount() override;
    // One process-wide line from outline point i to i + 1 of the working
    // side; each call destroys the line the previous call answered.
    CShape* GetFeedbackLine(int index) override;
    // "Arc Side" (side, address of the height); answers the side's middle
    // point from before the command.
    TslPoint EndDrag(int x, int y) override;
    void ResetFeedback() override;
    TslPoint GetAnchorPoint() override;
    void Resync() override;

    CLineShape* GetWorkingSide() { return m_workingSide; }
    CLineShape* GetRealSide() { return m_realSide; }

protected:
    // The arc height that puts the pointer on the arc over the given side.
    static double HeightFor(CLineShape* side, int x, int y);

    CLineShape* m_workingSide = nullptr;
    CLineShape* m_realSide = nullptr;
};
