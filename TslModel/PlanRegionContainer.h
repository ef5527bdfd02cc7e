#pragma once

class CPlanRegionShape;

// What a plan region asks of the shape that holds it (a floor, border,
// ceiling, wall or wall layer): the direction of its goods, which the
// container owns, and the angle of the layout frame. Containers implement it
// next to their shape protocol; a plan region whose parent does not keeps
// its own direction and lays out at angle 0.
class CPlanRegionContainer {
public:
    // The container's layout direction code (8: a free angle).
    virtual int GetLayoutDirection() = 0;
    // Takes the code (a container keeping a free angle may keep 8) and lays
    // its plan regions out again.
    virtual void SetLayoutDirection(int direction) = 0;
    // 1 and the angle (radians) by which the region's layout direction turns
    // from the x axis when one applies (a border: the angle of the region's
    // side), else 0. The cuts' direction markers are turned by it too.
    virtual int GetLayoutAngle(CPlanRegionShape* region, double& angle) = 0;

protected:
    ~CPlanRegionContainer() = default;
};
