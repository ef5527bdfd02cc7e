#pragma once

#include "core/ObjectList.h"

class CPolygonShape;

// Builds the edit handles of one outline in bulk: corner and side handles,
// arc-side handles, a hole handle, or for a circle only circle handles. The
// result list is the set's own, but the handles in it are not: whoever
// builds takes them over (and gives them up through CShape::Destroy). A
// handle that cannot be allocated leaves a null entry in its place.
class CHandleSet {
public:
    // No outline; arc-side, side and point handles on, hole handle off.
    CHandleSet() = default;
    CHandleSet(CPolygonShape* outline, int holeHandle, int arcSideHandles, int sideHandles, int pointHandles);
    CHandleSet(const CHandleSet&) = delete;
    CHandleSet& operator=(const CHandleSet&) = delete;
    // Empties the list without destroying the handles.
    virtual ~CHandleSet();

    // Stores the outline and empties the result list.
    virtual void SetOutline(CPolygonShape* outline);
    virtual void SetHoleHandles(int flag);
    // Per side in order a corner handle at its head and a side handle at its
    // middle, then one arc-side handle per side, then the hole handle; a
    // circle gets one circle handle per side whatever the flags say.
    virtual CObjectList* BuildHandles();

private:
    CObjectList m_result;
    CPolygonShape* m_outline = nullptr;
    int m_holeHandle = 0;
    int m_arcSideHandles = 1;
    int m_sideHandles = 1;
    int m_pointHandles = 1;
};
