#pragma once

class CObjectList;
class CPolygonShape;

// Builds the edit handles of one outline in bulk: its corner, side and
// arc-side handles, or one handle that moves a hole as a whole. The set owns
// its result list but never the handles in it: whoever builds takes them over
// (and destroys them). Not a shape.
//
// This is the least the regions need until the edit handles themselves are
// built: the result list stays empty.
class CHandleSet {
public:
    CHandleSet();
    CHandleSet(const CHandleSet&) = delete;
    CHandleSet& operator=(const CHandleSet&) = delete;
    virtual ~CHandleSet();

    // Stores the outline and empties the result list.
    void SetOutline(CPolygonShape* outline);
    // 1: one handle for the outline as a whole (a hole), 0: the outline's
    // point, side and arc handles.
    void SetHoleHandles(int flag);
    // The handles of the outline; the list is the set's, the handles the
    // caller's.
    CObjectList* BuildHandles();

private:
    CObjectList* m_result = nullptr;
    CPolygonShape* m_outline = nullptr;
    int m_holeHandle = 0;
    int m_arcSideHandles = 1;
    int m_sideHandles = 1;
    int m_pointHandles = 1;
};
