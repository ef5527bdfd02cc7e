#pragma once

class CLineShape;
class CPolygonShape;

// Walks a range of sides of an outline, forward or backward, wrapping past
// the end of the ring. The outline is borrowed.
class CSideRangeCursor {
public:
    CSideRangeCursor(CPolygonShape* outline, bool forward);
    virtual ~CSideRangeCursor() = default;

    // False unless the outline exists, 0 <= first < count and
    // -1 <= last < count; last -1 means the whole loop from first.
    bool SetRange(int first, int last);
    // Starts at the first side and hands it out.
    CLineShape* First();
    // Hands out the side at the next index and moves on.
    CLineShape* Next();
    // True once the last side has been handed out and the cursor moved on.
    bool IsDone() const;
    void SetForward(bool forward);
    CLineShape* GetLastSide();
    // Sides from first to last, both included, in the walking direction.
    int GetRangeCount() const;

    int GetFirstIndex() const { return m_first; }
    int GetCurrentIndex() const { return m_current; }
    int GetNextIndex() const { return m_next; }
    int GetLastIndex() const { return m_last; }

private:
    int Count() const;

    CPolygonShape* m_outline = nullptr;
    bool m_forward = true;
    int m_first = 0;
    int m_current = 0;
    int m_next = 0;
    int m_last = 0;
    bool m_done = false;
};

// ((i mod count) + count) mod count, or -1 for a missing outline or one
// without sides.
int WrapSideIndex(CPolygonShape* outline, int i);
// True when the points lie within the tolerance of each other in x and in y.
bool IsWithinBox(int x0, int y0, int x1, int y1, int tolerance);
