#pragma once

#include "TslModel/handles/PointHandle.h"

class CRuleShape;

// A handle on one end of a rule's line: a drag shows the line from the fixed
// end to the pointer, under the cross pointer of precise placing; the release moves that end, runs "Move
// Point" (the release point, the moved end: 1 head, 0 tail, and the line) and has the rule rebuild its
// drawing. Owner and parent are the rule; the side list holds the rule's line. The feedback line is the
// handle's own.
class CRuleEndHandle : public CPointHandle {
public:
    // On the head when (x, y) lies within 1 unit of the line's head.
    CRuleEndHandle(CObjectList* sides, int x, int y, int mode, CShape* owner, CShape* parent);
    ~CRuleEndHandle() override;

    CShape* HitTest(int x, int y) override;
    int GetHandleStyle() override;
    TslPoint Drag(int x, int y) override;
    int GetFeedbackCount() override;
    CShape* GetFeedbackLine(int index) override;
    TslPoint EndDrag(int x, int y) override;
    // The line's head or tail.
    TslPoint GetAnchorPoint() override;
    void Resync() override;

    int IsAtHead() const { return m_atHead; }
    // 1 while a drag runs, 0 outside one.
    int GetDragState() const { return m_dragState; }

private:
    CLineShape* m_feedback = nullptr;
    int32_t m_dragState = 0;
    int32_t m_atHead = 0;
};
