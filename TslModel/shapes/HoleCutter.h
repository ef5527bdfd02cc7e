#pragma once

#include "core/ObjectList.h"

#include <unordered_map>

class CLineShape;
class CPolygonShape;
class CShape;

// Cuts a hole out of a target shape whose outline the hole crosses by
// changing the target's own outline in place, stretch by stretch between the
// corners the old and the new outline share, so that the target keeps its
// identity and the sides that the cut does not touch keep theirs. Sides taken
// out of the outline go to the removed list, sides made for it to the added
// list, so that an edit command can undo or finish the change. The cutter
// owns both lists but not the sides in them: the command keeps or destroys
// them (RemoveShape). Target and hole are borrowed. One cutter serves one
// cut.
class CHoleCutter {
public:
    CHoleCutter();
    CHoleCutter(const CHoleCutter&) = delete;
    CHoleCutter& operator=(const CHoleCutter&) = delete;
    virtual ~CHoleCutter();

    // 0 when either shape is missing; 3 when the hole covers the whole
    // target or the two outlines share no corner; 2 when the cut would split
    // the target; 1 when the target's outline now runs round the hole. The
    // target is unchanged unless the answer is 1.
    int SetShapes(CPolygonShape* target, CShape* hole);
    // Destroys a side of the added list, else of the removed list, and takes
    // it out of that list; nothing for a side in neither.
    void RemoveShape(CLineShape* side);

    CObjectList& GetRemovedSides() { return m_removed; }
    CObjectList& GetAddedSides() { return m_added; }
    // Kept for the command; the cutter does not fill it.
    std::unordered_map<void*, void*>& GetShapeMap() { return m_shapeMap; }

private:
    int GetRelation(CPolygonShape* cut);
    int ReconcileOutline(CPolygonShape* cut);

    CPolygonShape* m_target = nullptr;
    CShape* m_hole = nullptr;
    std::unordered_map<void*, void*> m_shapeMap;
    CObjectList m_removed;
    CObjectList m_added;
};

// True when some shape of the list other than the test shape and the skipped
// one lies inside the test shape's outline or overlaps it
// (ClassifyShapeOverlap 0 or 1), both compared by their outlines.
bool OverlapsAnyShape(CObjectList* shapes, CShape* test, CShape* skip);
