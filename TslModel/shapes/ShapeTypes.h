#pragma once

#include <string_view>

// Type ids of the floor-plan shapes, as CShape::GetType answers them and as
// the project file and the hub test them. 20 and 33 are answered by no kind;
// 0, 1, 4 and 5 have a type name but no class.
enum TslShapeType : int {
    TSL_SHAPE_INVALID = 0,
    TSL_SHAPE_POINT = 1,
    TSL_SHAPE_LINE = 2,
    TSL_SHAPE_POLYGON = 3,
    TSL_SHAPE_TEXT = 4,
    TSL_SHAPE_POLYLINE = 5,
    TSL_SHAPE_WALLSECTION = 6,
    TSL_SHAPE_BORDER = 7,
    TSL_SHAPE_REGION = 8,
    TSL_SHAPE_PLANREGION = 9,
    TSL_SHAPE_PLANREGIONCUT = 10,
    TSL_SHAPE_WINDOW = 11,
    TSL_SHAPE_DOOR = 12,
    TSL_SHAPE_HOLE = 13,
    TSL_SHAPE_WALL = 14,
    TSL_SHAPE_FLOOR = 15,
    TSL_SHAPE_ROOMGROUP = 16,
    TSL_SHAPE_CEILING = 17,
    TSL_SHAPE_SEAM = 18,
    TSL_SHAPE_POINTHANDLE = 19,
    TSL_SHAPE_ARCSIDEHANDLE = 21,
    TSL_SHAPE_HOLEHANDLE = 22,
    TSL_SHAPE_CIRCLEHANDLE = 23,
    TSL_SHAPE_DIRECTIONARROW = 24,
    TSL_SHAPE_RULE = 25,
    TSL_SHAPE_ROOM = 26,
    TSL_SHAPE_HALLWAY = 27,
    TSL_SHAPE_CLOSET = 28,
    TSL_SHAPE_STAIRWAY = 29,
    TSL_SHAPE_LANDING = 30,
    TSL_SHAPE_FREEDRAWROOM = 31,
    TSL_SHAPE_COMMENT = 32,
    TSL_SHAPE_BACKGROUNDIMAGE = 34,
    TSL_SHAPE_WALLLAYER = 35,
};

// The name under which the project file records a kind ("TSLSTLINE", and
// "TSLRULE" without "ST" for rules); the empty text for kinds without a
// record of their own, for unused ids and for ids outside 0 to 35.
std::string_view GetShapeTypeName(int type);

// The id whose type name is the given text (exact, case-sensitive), or -1
// when no kind is recorded under it.
int GetShapeTypeFromName(std::string_view name);
