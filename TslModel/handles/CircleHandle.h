#pragma once

#include "TslModel/handles/ArcSideHandle.h"

// Resizes a circular outline (type 23): the distance from the outline's
// centre to the release point becomes the radius. Shows no feedback and
// changes nothing while dragged.
class CCircleHandle : public CArcSideHandle {
public:
    CCircleHandle(CLineShape* side, CPolygonShape* outline, CShape* owner);

    int GetType() override;
    int GetHandleStyle() override;
    // Answers the pointer unchanged.
    TslPoint Drag(int x, int y) override;
    // -2: no feedback lines.
    int GetFeedbackCount() override;
    CShape* GetFeedbackLine(int index) override;
    // "Move Circle Handle" (address of the centre, address of side 0's arc
    // height, address of the radius, the outline).
    TslPoint EndDrag(int x, int y) override;

    TslPoint GetCentre() const { return m_centre; }

private:
    void RecordOutline();

    CPolygonShape* m_outline = nullptr;
    TslPoint m_centre;
    double m_arcHeight = 0.0;
};
