#pragma once

class CPlanRegionShape;

// What a plan region asks of the shape that holds it (a floor, border,
// ceiling, wall or wall layer): the direction of its goods, which the
// container owns, and the angle of the layout frame. Containers implement it
// next to their shape protocol; a plan region whose parent does not keeps
// its own direction and lays out at angle 0.
class CPlanRegionContainer {
public:
    static constexpr int kOwnDirection = -1;

    // The container's layout direction code (8: a free angle), or
    // kOwnDirection when its regions keep their own (a wall's face).
    virtual int GetLayoutDirection() = 0;
    // Takes the code and hands it to its plan regions, which lay out again.
    // A container laid at a free angle keeps 8: its regions follow the free
    // angle until the container itself is given another code.
    virtual void SetLayoutDirection(int direction) = 0;
    // 1 and the angle (radians) by which the region's layout direction turns
    // from the x axis when one applies (a border: the angle of the region's
    // side; a wall: its base side; a room's floor or a ceiling in direction
    // 8: the free angle), else 0. The frame turns the region by minus this
    // angle, the cuts' direction markers by plus it.
    virtual int GetLayoutAngle(CPlanRegionShape* region, double& angle) = 0;
    // The region was given the code the container already holds, or the
    // user edited its seams: a room's floor takes it as the user's choice.
    virtual void FixLayoutDirection() { }

protected:
    ~CPlanRegionContainer() = default;
};
