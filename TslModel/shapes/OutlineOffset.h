#pragma once

class CLineShape;
class CObjectList;
class CPolygonShape;
class CShape;
struct TslSide;

// The parallel outline at a signed distance: every side moved sideways,
// neighbouring moved sides cut back or extended to a common corner, or joined
// by a corner arc about the given outline's vertex where they cannot meet.
//
// A positive distance moves a straight side towards +y in its own frame (the
// side running from its head along +x); an arc keeps its centre and moves to
// the same side of itself. Outlines are stored clockwise on the screen, so a
// positive distance shrinks an outline (and a hole) and a negative one grows
// it.

// One side of the new outline. The moved side belongs to the entry.
struct SideMapEntry {
    // The given outline's side this entry was made from; null for an inserted
    // corner arc.
    CLineShape* pSideScr = nullptr;
    CLineShape* pSideDes = nullptr;
    // 1 when this side and its successor meet in a corner made by
    // JoinOffsetSides, and for inserted corner arcs.
    int joined = 0;
};

// Appends one entry per side of the outline to the (empty) map, each with the
// side moved by the distance; an arc that cannot move becomes its chord
// moved by the distance.
void BuildSideMap(CPolygonShape* outline, int distance, CObjectList* map);
// Joins each moved side with its successor where the two cross.
void JoinOffsetSides(CObjectList* map);
// Closes the corners still open: straight pairs are extended to the crossing
// of their lines, pairs with an arc get a corner arc inserted.
void AccomplishMapSides(CObjectList* map);
// The three steps above on one map; the two trailing values are not used.
void BuildOffsetSideMap(CPolygonShape* outline, int distance, CObjectList* map, int = 0, int = 0);
// Destroys the moved sides, frees the entries and empties the map (the list
// itself stays the caller's).
void DeleteSideMap(CObjectList* map);
// *out becomes a new POLYGON (the caller's) of the moved sides, with the
// given owner reference and parent; null for an outline without sides.
void OffsetOutline(CPolygonShape* outline, int distance, CPolygonShape** out, CShape* parent, CShape* owner);
// The sides OffsetOutline gives its polygon, in order (the polygon stands at
// the first one's head), for an outline whose every side is straight: their
// count, 0 for an outline without sides. -1, with `sides` left undefined, for
// a null outline, an arc side or more sides than `capacity`.
int OffsetStraightOutline(CPolygonShape* outline, int distance, TslSide* sides, int capacity);
