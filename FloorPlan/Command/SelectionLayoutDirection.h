#pragma once

#include <vector>

class CShape;

// Applies one layout direction, in degrees, to every selected area of the
// current layer (rooms of the room kinds, ceilings and wall layers): each
// gets the free-angle direction mode and the angle, turned into the plan's
// clockwise radians. Other shapes, stairways among them, are left alone. No
// command is recorded.
void SetSelectionLayoutDirection(double angleDegrees);
// The same for the listed shapes.
void SetShapesLayoutDirection(const std::vector<CShape*>& shapes, double angleDegrees);
