#pragma once

class CDoorShape;
class CFloorShape;
class CPolygonShape;
class CShape;

// A door in a room's wall adds floor to the room: the half of its opening
// towards the room, stretched by a quarter, joins the floor's plan region (or
// the first strip of the floor's first border that it overlaps).

// Places the threshold of every counted door of every wall of the floor's
// room; 0 when the floor has no room or no floor region.
int PlaceOpeningsOfRoom(CFloorShape* floor);
// 1 when the door's threshold joined the floor; 0 for an ignored door or
// when nothing overlapped.
int PlaceOpeningOnWall(CDoorShape* door, CFloorShape* floor);
// Rebuilds the floor; 0 when the rebuild failed.
int CallShapeUpdate(CDoorShape* door, CFloorShape* floor);
// The threshold quad of a door with four outline points: from the door's
// centre line to its p2-p3 side, that side moved out by a quarter of the
// half depth with the stretch flag. A new polygon (the caller's), or null.
CPolygonShape* MakeOpeningQuad(CShape* door, int stretch);
int FitOpeningIntoFloor(CPolygonShape* quad, CFloorShape* floor, int operation);
// When the shape and the region overlap and the operation gives one region,
// the shape takes that region's sides: 1; else 0.
int JoinIfOverlapping(CShape* shape, CShape* region, int operation);
