#pragma once

class CLineShape;
class CPolygonShape;
class CShape;
class CWallShapeBase;

// What a wall needs of the room that made it: the floor outline whose side
// it stands on, the wall standing on another side of that outline, and the
// floor that watches the wall's doors. Rooms implement it.
class CWallRoom {
public:
    virtual CPolygonShape* GetWallOutline() = 0;
    // The wall on the side, or null.
    virtual CWallShapeBase* GetWallBySide(CLineShape* side) = 0;
    virtual CShape* GetWallFloor() = 0;

protected:
    ~CWallRoom() = default;
};
