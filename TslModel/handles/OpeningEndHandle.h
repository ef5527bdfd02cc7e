#pragma once

#include "TslModel/handles/PointHandle.h"

class COpeningHandleTarget;

// The common part of the door and window end handles: one end of an
// opening (the head or tail of side 2 of its outline) that slides along the
// wall. A drag shows the part of the wall side between the opening's other
// end and the pointer; the release makes that part the opening's new extent.
// No command is recorded. The parent is the opening, the owner its owner;
// the feedback line is the handle's own.
class COpeningEndHandle : public CPointHandle {
public:
    COpeningEndHandle(COpeningHandleTarget* opening, int atHead);
    ~COpeningEndHandle() override;

    // A square of half-side 3 pixels around the end.
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;
    int GetHandleStyle() override;
    // Answers the pointer unchanged.
    TslPoint Drag(int x, int y) override;
    int GetFeedbackCount() override;
    CShape* GetFeedbackLine(int index) override;
    // The feedback line becomes a zero line.
    void ResetFeedback() override;
    // The head (at-head) or tail of side 2 of the opening's outline.
    TslPoint GetAnchorPoint() override;

    int IsAtHead() const { return m_atHead; }

protected:
    // The width from the feedback line; a tail handle first moves the
    // opening so that its second end lands on the feedback line's head.
    void ApplyFeedback();

    COpeningHandleTarget* m_opening = nullptr;
    CLineShape* m_feedback = nullptr;
    int32_t m_atHead = 1;
};
