#pragma once

class CDoorShape;
class CShape;

// Ties the two DOOR shapes that stand for one opening in a wall that two
// rooms share, so that moving or resizing one brings the other along. The
// link owns neither door; each attached door holds the link. A door that is
// destroyed detaches itself. The wall whose door stands at the first end
// holds the link and deletes it; a wall that gives up a door the link still
// serves hands the link over to its doors, and the last door to leave it
// then frees it.
class CDoorLink {
public:
    CDoorLink() = default;
    CDoorLink(const CDoorLink&) = delete;
    CDoorLink& operator=(const CDoorLink&) = delete;

    // Ignores anything that is not a door. The door that was at that end is
    // not told.
    virtual void Attach(CShape* door, int firstEnd);
    // Detaching the first end dissolves the link; the second end only leaves.
    virtual void Detach(CDoorShape* door);
    // Depth, width and height of the other end follow the door's; a wider
    // door shifts the other along an axis-parallel wall to keep the far edge.
    virtual void SyncOtherEnd(CDoorShape* door);
    virtual CDoorShape* GetEnd(int firstEnd);
    virtual int IsFirstEnd(CDoorShape* door);
    // 0 without a door or with an end missing, else 1.
    virtual int MoveOtherEnd(CDoorShape* door, int dx, int dy);
    virtual ~CDoorLink();

    // Set by a wall that gives the link up with its door: no wall frees it
    // any more, so the door that dissolves it does.
    void SetFreedByDoors(int flag) { m_freedByDoors = flag; }
    int IsFreedByDoors() const { return m_freedByDoors; }
    int IsEmpty() const { return m_first == nullptr && m_second == nullptr ? 1 : 0; }
    // Whether a door still holds this link (an end that moved on to
    // another link no longer does).
    int IsInUse();

private:
    CDoorShape* OtherEnd(CDoorShape* door);

    CDoorShape* m_first = nullptr;
    CDoorShape* m_second = nullptr;
    int m_freedByDoors = 0;
};
