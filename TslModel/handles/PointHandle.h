#pragma once

#include "TslModel/handles/EditHandle.h"
#include "core/ObjectList.h"

#include <vector>

class CLineShape;

// A corner (mode 0) or side (mode 1) handle of an outline, type 19; mode 2
// moves one end of a single side, which keeps its length and turns about its
// other end, for handles of owner shapes that need it.
//
// The affected sides are the real sides the handle changes (borrowed): a
// corner handle at side i has sides i - 1 and i, a side handle sides i - 1,
// i and i + 1. The moved ends are recorded once at construction: a side whose
// head (or, failing that, middle point) lies on the anchor moves with flag 1,
// one whose tail does with flag 0. The handle owns one working copy per
// affected side, which a drag changes.
class CPointHandle : public CEditHandle {
public:
    enum { kCornerMode = 0, kSideMode = 1, kEndMode = 2 };

    // Empty lists, null owner and parent, mode 0.
    CPointHandle();
    // The side list stays the caller's; the handle keeps the sides' pointers.
    CPointHandle(CObjectList* sides, int x, int y, int mode, CShape* owner, CShape* parent);
    ~CPointHandle() override;

    int GetType() override;
    // Refreshes the working copies and the style, then tests the marker.
    CShape* HitTest(int x, int y) override;
    // Corner: a square of half-side 3 pixels; side: a diamond of
    // half-diagonal 4 pixels; both around the anchor. Mode 2 writes nothing.
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;

    // 5 for fewer than three sides or three sides none of which is slanted
    // (a constrained side drag); 0 otherwise.
    int GetHandleStyle() override;
    TslPoint Drag(int x, int y) override;
    int GetFeedbackCount() override;
    CShape* GetFeedbackLine(int index) override;
    // Corner: "Move Point" (x, y, then flag and side per moved end). Side:
    // "Move Side" (dx, dy, side, side before, side after per moved side).
    TslPoint EndDrag(int x, int y) override;
    void ResetFeedback() override;
    // Corner: the head of the second side; side: its middle point; end: the
    // end of the single side that the handle was placed on.
    TslPoint GetAnchorPoint() override;

    // The handle moves onto its anchor and the first working copy takes the
    // first side's geometry again.
    virtual void Resync();

    int GetMode() const { return m_mode; }
    int GetAffectedSideCount() { return m_sides.GetCount(); }
    CLineShape* GetAffectedSide(int index);
    CLineShape* GetWorkingCopy(int index);

protected:
    void ComputeStyle();
    // The pointer as a drag of this handle may take it.
    TslPoint Constrain(int x, int y);

    CObjectList m_sides;
    CObjectList m_copies;
    int32_t m_mode = kCornerMode;
    int32_t m_anchorDx = 0;
    int32_t m_anchorDy = 0;
    int32_t m_style = 5;
    std::vector<int32_t> m_movedFlags;
    std::vector<int32_t> m_movedSides;

private:
    void RecordMovedEnds();
    void BuildCopies();
    void DestroyCopies();
};
