#pragma once

#include "TslModel/shapes/HoleParent.h"
#include "TslModel/shapes/Shape.h"

class CDoorLink;
class CDoorShape;
class CHoleShape;
class CLineShape;
class CPlanRegionShape;
class CWallLayerManager;
class CWallSectionShape;
class CWindowShape;

// The WALL element (type 14) as doors, windows, holes, wall layers and the
// wall section see it. The own operations answer null or 0 here so that
// anything standing in for a wall only overrides what it carries; CWallShape
// is the one real wall. Nothing is owned at this level.
class CWallShapeBase : public CShape, public CHoleParent {
public:
    CWallShapeBase() = default;
    CWallShapeBase(CShape* parent, CShape* owner)
        : CShape(parent, owner)
    {
    }

    int GetType() override { return 14; }

    virtual CWallLayerManager* GetLayerManager() { return nullptr; }
    virtual void CopyLayersFrom(CWallLayerManager*) { }
    // The section when the wall's base is shown, else null.
    virtual CWallSectionShape* GetWallSection() { return nullptr; }
    virtual void UpdateWallSection() { }
    // The side of the room's floor outline the wall stands on; not owned.
    virtual CLineShape* GetBaseSide() { return nullptr; }
    virtual CPlanRegionShape* GetPlanRegion() { return nullptr; }
    virtual int GetBandHeight(int) { return 0; }
    virtual void SetBandHeight(int, int) { }
    virtual int IsBaseShown() { return 0; }
    virtual void SetBaseShown(int) { }
    virtual int IsExpandedShown() { return 0; }
    virtual void SetExpandedShown(int) { }
    virtual int GetDoorCount() { return 0; }
    virtual CDoorShape* GetDoorAt(int) { return nullptr; }
    virtual void AddDoor(CDoorShape*, CDoorLink*) { }
    virtual void RemoveDoorAt(int) { }
    virtual void RemoveDoor(CDoorShape*) { }
    virtual void UpdateDoors() { }
    virtual int GetWindowCount() { return 0; }
    virtual CWindowShape* GetWindowAt(int) { return nullptr; }
    virtual void AddWindow(CWindowShape*) { }
    virtual void RemoveWindowAt(int) { }
    virtual void RemoveWindow(CWindowShape*) { }
    virtual void UpdateWindows() { }
    virtual int GetHoleCount() { return 0; }
    virtual CHoleShape* GetHoleAt(int) { return nullptr; }
    virtual int IsHoleOnFace(CHoleShape*) { return 0; }
    virtual int AddHole(CHoleShape*) { return 0; }
    virtual CHoleShape* RemoveHoleAt(int) { return nullptr; }
    virtual int RemoveHole(CHoleShape*) { return 0; }
    virtual void UpdateOpenings() { }
    // A hole of the wall changed its outline.
    void OnHoleChanged() override { }
    virtual int CanPlaceOpening(CShape*, int) { return 0; }
    virtual void SetThickness(int) { }
    virtual int GetThickness() { return 0; }
};
