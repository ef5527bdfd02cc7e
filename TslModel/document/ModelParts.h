#pragma once

#include "core/WorldTypes.h"

#include <string>

class CLineItem;
class CLineShape;
class CMaterial;
class CPolygonShape;
class CShape;

// What the model, the model-wide move, the blueprint rescale and the area
// calculator ask of the shape kinds that carry rooms and their parts. Each
// kind implements the interface of its role next to its own operations; the
// model reaches it from a shape through dynamic_cast, so a shape that does
// not implement a role simply has no such parts. Every getter answers
// borrowed pointers (null or 0 where there is no such part); counts and
// indexed getters go in order and answer null outside their range.

// Rooms of every kind (room, hallway, closet, landing, free-drawn room) and
// stairways.
class CModelRoomParts {
public:
    virtual std::string GetRoomName() = 0;
    // The label comment.
    virtual CShape* GetRoomLabel() = 0;
    virtual int GetRoomActiveFlag() = 0;
    // Implements CModelFloorParts.
    virtual CShape* GetRoomFloor() = 0;
    // Implements CModelCeilingParts; stairways answer null.
    virtual CShape* GetRoomCeiling() = 0;
    virtual int GetRoomWallCount() = 0;
    // Implements CModelWallParts.
    virtual CShape* GetRoomWallAt(int index) = 0;
    // The outline side the wall stands on.
    virtual CLineShape* GetRoomSideOfWall(CShape* wall) = 0;
    // The free layout angle of the floor (radians): a room's estimate
    // direction, a stairway's own angle.
    virtual double GetRoomLayoutAngle() = 0;

protected:
    ~CModelRoomParts() = default;
};

// The measures of a stairway that the rescale multiplies.
class CModelStairwayParts {
public:
    virtual int GetStairHeight() = 0;
    virtual void SetStairHeight(int height) = 0;
    virtual int GetStairLength() = 0;
    virtual void SetStairLength(int length) = 0;
    virtual int GetStairWidth() = 0;
    virtual void SetStairWidth(int width) = 0;

protected:
    ~CModelStairwayParts() = default;
};

// Plan regions: the area over which one material is laid out (a
// CRegionShape with a material).
class CModelPlanRegionParts {
public:
    virtual CMaterial* GetRegionMaterial() = 0;
    virtual int GetRegionSeamCount() = 0;
    // Implements CModelSeamParts.
    virtual CShape* GetRegionSeamAt(int index) = 0;
    virtual TslPoint GetRegionPatternStart() = 0;
    // Places the cut pieces for an estimate (flag, angle in radians, the
    // pattern start turned into the layout frame, the centre of the turn).
    virtual void TransformRegionCuts(int flag, double angle, int x, int y, int cx, int cy) = 0;

protected:
    ~CModelPlanRegionParts() = default;
};

class CModelSeamParts {
public:
    virtual int GetSeamPieceCount() = 0;
    virtual CLineShape* GetSeamPieceAt(int index) = 0;

protected:
    ~CModelSeamParts() = default;
};

// The floor of a room or stairway.
class CModelFloorParts {
public:
    // A CRegionShape; never null for a built floor.
    virtual CShape* GetFloorRegionShape() = 0;
    // A CRegionShape implementing CModelPlanRegionParts.
    virtual CShape* GetFloorPlanRegionShape() = 0;
    virtual int GetFloorBorderCount() = 0;
    // Implements CModelSurfaceParts.
    virtual CShape* GetFloorBorderAt(int index) = 0;
    virtual int GetFloorHoleCount() = 0;
    // The outline polygon of the floor's index-th hole.
    virtual CPolygonShape* GetFloorHoleOutlineAt(int index) = 0;
    // 8: a free angle given by the room.
    virtual int GetFloorLayoutDirection() = 0;

protected:
    ~CModelFloorParts() = default;
};

// A part covered by plan regions: a border, a ceiling or a wall layer.
class CModelSurfaceParts {
public:
    virtual int GetSurfacePlanRegionCount() = 0;
    // A CRegionShape implementing CModelPlanRegionParts.
    virtual CShape* GetSurfacePlanRegionAt(int index) = 0;
    // 8: a free angle (GetSurfaceAngle, radians).
    virtual int GetSurfaceDirection() = 0;
    virtual double GetSurfaceAngle() = 0;

protected:
    ~CModelSurfaceParts() = default;
};

// The ceiling of a room; it implements CModelSurfaceParts too.
class CModelCeilingParts {
public:
    virtual int IsCeilingUsed() = 0;
    virtual int IsCeilingVisible() = 0;

protected:
    ~CModelCeilingParts() = default;
};

// A wall of a room or stairway.
class CModelWallParts {
public:
    virtual int IsWallUsed() = 0;
    virtual int IsWallVisible() = 0;
    // The wall-section shape while the wall is in use, else null.
    virtual CShape* GetWallSectionShape() = 0;
    // The line the wall section stands on, or null.
    virtual CLineShape* GetWallSectionLine() = 0;
    // The wall's second outline object, whose perimeter is the wall's.
    virtual CPolygonShape* GetWallOutlinePolygon() = 0;
    // The layers of the wall's layer manager, in stacking order; each
    // implements CModelSurfaceParts.
    virtual int GetWallLayerCount() = 0;
    virtual CShape* GetWallLayerAt(int index) = 0;
    // The wall's face plan region while its own material covers the wall
    // (no layer carries one), else null; a plan region like the layers'.
    virtual CShape* GetWallCoveringFace() { return nullptr; }
    // Doors and windows implement CModelOpeningParts.
    virtual int GetWallDoorCount() = 0;
    virtual CShape* GetWallDoorAt(int index) = 0;
    virtual int GetWallWindowCount() = 0;
    virtual CShape* GetWallWindowAt(int index) = 0;

protected:
    ~CModelWallParts() = default;
};

// A door or a window in a wall.
class CModelOpeningParts {
public:
    virtual CShape* GetOpeningLabel() = 0;
    virtual int GetOpeningWidth() = 0;
    // Windows: 1 the French window; doors answer 0.
    virtual int GetOpeningStyle() = 0;
    virtual CLineItem* GetOpeningLineItem() = 0;

protected:
    ~CModelOpeningParts() = default;
};

// A room group and the rooms it holds.
class CModelRoomGroupParts {
public:
    virtual int GetGroupRoomCount() = 0;
    virtual CShape* GetGroupRoomAt(int index) = 0;

protected:
    ~CModelRoomGroupParts() = default;
};

// The background image of a layer (a takeoff drawing laid under the plan):
// with the movable flag 0 its CShape::Offset does nothing.
class CModelBackgroundImage {
public:
    virtual int GetMovable() = 0;
    virtual void SetMovable(int movable) = 0;
    // Whether the image is drawn over the plan (1) or under it (0).
    virtual void SetOverlay(int overlay) = 0;
    virtual int GetOverlay() = 0;

protected:
    ~CModelBackgroundImage() = default;
};
