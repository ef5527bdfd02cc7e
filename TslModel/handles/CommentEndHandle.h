#pragma once

#include "TslModel/handles/PointHandle.h"

class CCommentShape;

// A handle on one end of a comment's arrow shaft: a drag shows the shaft
// from the fixed end to the pointer, and the release moves that end and has
// the comment set its arrow again. No command is recorded. Owner and parent
// are the comment; the feedback line is the handle's own.
class CCommentEndHandle : public CPointHandle {
public:
    CCommentEndHandle(CObjectList* sides, int x, int y, CCommentShape* comment, int atHead);
    ~CCommentEndHandle() override;

    // The square test, right and bottom edges outside.
    CShape* HitTest(int x, int y) override;
    // A square of half-side 3 pixels around the end.
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;
    int GetHandleStyle() override;
    TslPoint Drag(int x, int y) override;
    int GetFeedbackCount() override;
    CShape* GetFeedbackLine(int index) override;
    TslPoint EndDrag(int x, int y) override;
    // The shaft's head or tail.
    TslPoint GetAnchorPoint() override;
    void Resync() override;

protected:
    CCommentShape* m_comment = nullptr;
    CLineShape* m_feedback = nullptr;
    int32_t m_atHead = 1;
};
