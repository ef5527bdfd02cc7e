#pragma once

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/plan/walls/WallRoom.h"
#include "core/ObjectList.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class CCeilingShape;
class CCommentShape;
class CFloorShape;
class CLineShape;
class CPolygonShape;
class CRoomGroupShape;
class CWallShape;

// The top-level area of a floor plan that materials are estimated for: a
// room of any kind (26 room, 27 hallway, 28 closet, 30 landing, 31
// free-drawn room; the stairway, 29, builds on this class). It carries its
// floor, one wall per side of the floor outline (made on first need), the
// ceiling and the label, and keeps them in step when it is moved, turned,
// mirrored, copied or destroyed. Children are placed relative to the room.
//
// Owner and parent of a room always read null: a room is top-level. The
// room owns floor, walls, ceiling, label and its extra shapes. Angles are
// kept in [0, 2pi).
class CRoomShape : public CShape, public CWatchedRoomParts, public CModelRoomParts, public CWallRoom {
public:
    // Corners (TslPoint*, relative to (x, y)) of the floor outline; `parent`
    // is handed to the floor region.
    CRoomShape(int x, int y, CObjectList* corners, CShape* parent, int kind);
    // A copy of the source room: kind, flags, floor and ceiling, walls with
    // their flags and openings, layout direction and free angle.
    CRoomShape(CRoomShape& source);
    ~CRoomShape() override;

    int GetType() override;
    void SetPosition(int x, int y) override;
    CShape* GetOwner() override;
    CShape* GetParent() override;
    CShape* HitTest(int x, int y) override;
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;
    CShape* Clone(CShape* parent, CShape* owner) override;
    void MirrorX(int x, int y) override;
    void MirrorY(int x, int y) override;
    void Rotate(double angle, int cx, int cy) override;
    // Moves the room with its layout: the plan regions' seams and cut
    // patterns are kept in plan coordinates and would stay behind.
    void Offset(int dx, int dy) override;
    void KeepTurnState(CTurnRecord& record) override;
    void NotifyChanged() override;
    int GetChildCount() override;
    CShape* GetChildAt(int index) override;
    CShape* HitTestChild(int x, int y) override;
    void UpdateLayout() override;
    void RebuildHandles() override;

    virtual CFloorShape* GetFloor();
    virtual int GetWallCount();
    virtual CWallShape* GetWallAt(int index);
    virtual void RemoveWall(CWallShape* wall);
    virtual void RemoveWallAt(int index);
    virtual CCeilingShape* GetCeiling();
    virtual CWallShape* GetWallOfSide(CLineShape* side);
    virtual CLineShape* GetSideOfWall(CWallShape* wall);
    // A new group (the caller's) of this room and the other.
    virtual CRoomGroupShape* GroupWith(CShape* room);
    virtual std::string GetName();
    virtual void SetName(const std::string& name);
    virtual int GetActiveFlag();
    virtual void SetActiveFlag(int flag);
    virtual void RotateAboutCentre(double angle);
    virtual void MirrorAboutCentre(int horizontal);
    // The comment that shows the name on the plan; the room owns it.
    virtual CCommentShape* GetLabel();
    virtual const std::string& GetAdditionMessage();
    virtual void SetAdditionMessage(const std::string& text);
    virtual double GetAngle();
    // The accumulated turn as a project file recorded it; nothing is turned.
    // Brought into [0, 2 pi); a value that is not finite is ignored.
    void RestoreAngle(double angle);
    // The side update after the outline changed at the given sides.
    virtual void UpdateWalls(CLineShape** sides, int count);
    virtual void RefreshPlanRegions();
    virtual int GetMark();
    virtual void SetMark(int mark);
    virtual void SetEstimateDirection(double direction);
    virtual double GetEstimateDirection();

    int GetWallHeight() const { return m_wallHeight; }
    void SetWallHeight(int height) { m_wallHeight = height; }
    // While set, the next GetFloor (GetCeiling) brings the floor (ceiling) up
    // to date first: for edits that changed what they stand on behind the
    // room's back.
    void SetFloorUpdatePending(int flag) { m_floorDirty = flag; }
    void SetCeilingUpdatePending(int flag) { m_ceilingDirty = flag; }
    int IsFloorUpdatePending() const { return m_floorDirty; }
    int IsCeilingUpdatePending() const { return m_ceilingDirty; }
    // A flag of the room that none of its operations reads; cleared with the
    // two update flags when a corner edit is undone.
    void SetSpareFlag(int flag) { m_word = flag; }
    int GetSpareFlag() const { return m_word; }

    // Room initialisation and the walls kept in step with the outline.
    void InitDefaults();
    CWallShape* CreateWall(CLineShape* side);
    // Makes the walls of sides that have none, brings the others up to date.
    void UpdateWalls();
    void RefreshNeighbourSections(CLineShape* side, std::vector<CLineShape*>& marked);
    void UpdateDoorsOfOtherSides(CLineShape** sides, int count);
    void RetireLostWalls();
    // After the room, its floor and its ceiling turned about the room's new
    // position: `previousShift` is how far the ceiling lay beside the floor
    // before the turn.
    void RotateCeilingHoles(double angle, int previousShift);
    // Takes each ceiling hole back onto the floor as it stood
    // (`previousShift`), lets `turn` turn it with the floor, and moves it
    // beside the room as the ceiling now is.
    void MoveCeilingHolesWithFloor(int previousShift, const std::function<void(CShape*)>& turn);

    // CWatchedRoomParts
    CShape* GetWatchedFloor() override;
    CShape* GetWatchedFloorPlanRegion() override;
    CShape* GetWatchedFloorRegion() override;
    int GetWatchedBorderCount() override;
    CShape* GetWatchedBorderAt(int index) override;
    int GetWatchedBorderPlanRegionCount(int border) override;
    CShape* GetWatchedBorderPlanRegionAt(int border, int index) override;
    CShape* GetWatchedCeiling() override;
    int IsWatchedCeilingInUse() override;
    int GetWatchedCeilingPlanRegionCount() override;
    CShape* GetWatchedCeilingPlanRegionAt(int index) override;
    int GetWatchedWallCount() override;
    CShape* GetWatchedWallAt(int index) override;
    int IsWatchedWallInUse(CShape* wall) override;
    int GetWatchedWallPlanRegionCount(int wall) override;
    CShape* GetWatchedWallPlanRegionAt(int wall, int index) override;
    void ListWatchedWallPlanRegions(int wall, std::vector<CShape*>& regions) override;

    // CModelRoomParts
    std::string GetRoomName() override { return GetName(); }
    CShape* GetRoomLabel() override;
    int GetRoomActiveFlag() override { return m_activeFlag; }
    CShape* GetRoomFloor() override;
    CShape* GetRoomCeiling() override;
    int GetRoomWallCount() override { return GetWallCount(); }
    CShape* GetRoomWallAt(int index) override;
    CLineShape* GetRoomSideOfWall(CShape* wall) override;
    double GetRoomLayoutAngle() override { return m_estimateDirection; }

    // CWallRoom: what the walls read of their room.
    CPolygonShape* GetWallOutline() override;
    CWallShapeBase* GetWallBySide(CLineShape* side) override;
    CShape* GetWallFloor() override;

    static double NormaliseAngle(double angle);

protected:
    // The stairway's start: fields and initialisation, no floor or ceiling.
    CRoomShape(int x, int y, int kind);
    CPolygonShape* GetOutline();
    bool IsOnOutline(CLineShape* side);
    // Clones the doors, windows and holes of a wall of the source room into
    // the copy's wall on the same side.
    void CopyOpenings(CWallShape& from, CWallShape& to);
    void MirrorChildren(int x, int y, int horizontal);
    // How far along x the ceiling's plan region lies from the floor.
    int GetCeilingShift();
    // The side borders of a stairway floor are borders too.
    virtual int GetExtraBorderCount() { return 0; }
    virtual CShape* GetExtraBorderAt(int) { return nullptr; }

    CFloorShape* m_floor = nullptr;
    // In order of making, so that every walk over the walls is repeatable.
    std::vector<std::pair<CLineShape*, CWallShape*>> m_walls;
    CCeilingShape* m_ceiling = nullptr;
    std::string m_name = "Room";
    int32_t m_activeFlag = 1;
    int32_t m_kind = 26;
    CObjectList m_extraShapes;
    int32_t m_positionWord = 0;
    int32_t m_ceilingDirty = 0;
    int32_t m_floorDirty = 0;
    int32_t m_word = 0;
    CCommentShape* m_label = nullptr;
    std::string m_additionMessage;
    CRoomShape* m_source = nullptr;
    double m_angle = 0.0;
    std::vector<std::string> m_texts;
    int32_t m_mark = 0;
    double m_estimateDirection = 0.0;
    int32_t m_wallHeight = 29972;
};
