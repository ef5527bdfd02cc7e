#pragma once

#include "TslModel/handles/PointHandle.h"

class CDoorHandleTarget;

// Chooses the jamb and the direction the door leaf swings to: the pointer's
// nearest jamb and its side of that jamb give the swing angle, shown as a
// leaf 508 units (2 inches) thick from the jamb's middle toward the pointer.
// The release gives the angle to the door, which rebuilds itself; no command
// is recorded. The parent is the door, the owner its owner; the four
// feedback lines are the handle's own.
class CDoorSwingHandle : public CPointHandle {
public:
    static constexpr int kLeafThickness = 508;

    explicit CDoorSwingHandle(CDoorHandleTarget* door);
    ~CDoorSwingHandle() override;

    // Places itself and refreshes the feedback first, then the square test.
    CShape* HitTest(int x, int y) override;
    // A square of half-side 3 pixels around the handle point.
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;
    int GetHandleStyle() override;
    // Answers the nearest point of the nearest jamb.
    TslPoint Drag(int x, int y) override;
    int GetFeedbackCount() override;
    // Lines 0 to 3; null otherwise.
    CShape* GetFeedbackLine(int index) override;
    TslPoint EndDrag(int x, int y) override;
    // Keeps the feedback as it is.
    void ResetFeedback() override;
    // 0.85 of the way from the head to the tail of side 0 of the door's third
    // drawing part.
    TslPoint GetAnchorPoint() override;

    double GetSwingAngle() const { return m_swingAngle; }
    void UpdateFeedback(TslPoint m, TslPoint q, int towardNegative);

private:
    CDoorHandleTarget* m_door = nullptr;
    CLineShape* m_lines[4] = { nullptr, nullptr, nullptr, nullptr };
    double m_swingAngle = 0.0;
};
