#pragma once

#include "core/ColorRef.h"
#include "core/WorldTypes.h"

class CLineItem;
class CMemDC;
class CObjectList;
class CPlanRegionShape;
class CSeamShape;
class CShape;

// What several tools share. Hold no state of their own; the model is the
// current one (GetModelManager) and only its current layer is searched.

// Repaints the floor-plan view whole, when there is one.
// Whether the shape is there and takes a press at the point.
bool Accepts(CShape* shape, int x, int y);

void RepaintActiveView();
// The rectangle spanned by two corners, left above right, top above bottom.
TslRect NormalisedRect(const TslPoint& a, const TslPoint& b);
// The feedback rectangle of the tools: a one-pixel dotted outline.
void DrawDottedRect(CMemDC* dc, const TslRect& rect, TslColorRef colour);

// The plan region under the world point: the rooms of the room list, then
// the room groups through their rooms, then the stairways, each group from
// the last shape to the first, so that of overlapping rooms the one drawn
// on top wins. Within a room: its floor, its ceiling when laid out, then
// the layers of its walls.
CPlanRegionShape* FindPlanRegionAt(int x, int y);
// The floor, wall or ceiling under the world point that a hole may go
// into: the rooms from the last to the first, then the stairways from the
// first; in each the floor (not a stairway's) whose outline holds the point,
// else a used and visible wall, else a used and visible ceiling.
CShape* FindSurfaceAt(int x, int y);
// The first seam of that region whose hit test accepts the point.
CSeamShape* FindSeamAt(int x, int y);
// The same search within one room, room group or stairway; null for any
// other shape.
CPlanRegionShape* FindRegionInShape(int x, int y, CShape* shape);
// The plan region that carries the pattern start of a selected shape: a
// room's floor region, a border strip itself, a ceiling's first region.
CPlanRegionShape* PlanRegionOf(CShape* shape);
// When the shape's hit test accepts the point, the first of its children
// whose hit test accepts it.
CShape* FindItemAt(int x, int y, CShape* shape);
// Runs "Move Shapes" on the selection, in the open undo group; with
// dockDoors the touching rooms are joined after the move.
void MoveSelection(int dx, int dy, int dockDoors);
// Adds the shape to the current floor as one undoable "Add Shapes", and
// ends the selection.
void AddShapeAsOneStep(CShape* shape);
// Runs the named command with the two values of its argument set (a host
// and what goes into it), as an undo step of its own.
void RunPairCommand(const char* name, const void* first, const void* second);
// Adds the shapes of the list that are not selected yet to the selection,
// in list order; those already selected keep their place.
void SelectShapes(CObjectList* shapes);
// The list of line items a door or window placed with the line item prices
// with: an opening borrows it, and copies of the opening (clipboard, undo)
// share it, so there is one list per line item, kept while the program runs.
CObjectList* SharedLineItemList(CLineItem* item);
