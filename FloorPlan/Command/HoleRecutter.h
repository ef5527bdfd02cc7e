#pragma once

class CLineShape;
class CShape;

// Replays the addition of holes after an edit moved a hole or changed a floor
// outline: the holes are taken out and put in again through "Add Hole"
// commands that the re-cutter keeps, undoes and redoes itself.
class CHoleRecutter {
public:
    virtual ~CHoleRecutter() = default;
    virtual void Apply(CShape* shape) = 0;
    virtual void UndoCut() = 0;
    virtual void RedoCut() = 0;
    // Has the room of the floor rebuild its walls along the sides.
    virtual void RefreshWalls(CLineShape** sides, int count);
};
