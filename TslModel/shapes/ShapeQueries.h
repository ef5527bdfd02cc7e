#pragma once

#include "core/WorldTypes.h"

class CShape;

// Questions about what a shape carries, and the snapping of a drawn segment,
// for the model and the floor-plan editor. Stateless; shapes are not changed.

// 1 when the shape carries a material (plan regions, floors, borders,
// ceilings, wall layers) whose type is the given one: 0 Carpet, 1 Vinyl,
// 2 Tile, 3 Laminate, 4 Hardwood, 5 tile pattern.
int ShapeHasMaterialType(CShape* shape, int type);
// 1 when the room's floor plan region, a strip of one of its borders, the
// face or a layer's plan region of one of its walls, or its ceiling's plan
// region carries a material of the type (in that order).
int RoomUsesMaterialType(CShape* room, int type);
// The same test for any shape the editor's menus offer: rooms, walls, wall
// layers, ceilings and border strips; 0 for every other shape.
int ShapeUsesMaterialType(CShape* shape, int type);

// Moves the end so that the segment is as long as its length is shown in
// the current measurement settings, keeping its direction.
void SnapSegmentLength(int startX, int startY, TslPoint& end);
