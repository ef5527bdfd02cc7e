#pragma once

#include "TslModel/shapes/LayoutDirected.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/plan/PlanRegionContainer.h"
#include "TslModel/shapes/Shape.h"
#include "core/ObjectList.h"

class CLineShape;
class CMaterial;
class CPlanRegionCutShape;
class CPlanRegionShape;
class CPolygonShape;

// The ceiling of a room (CEILING, type 17), estimated like a floor: one plan
// region with the outline of the room's floor region and the ceiling's own
// holes, a material (one use held), a layout direction and a free estimate
// direction. So that floor and ceiling can be shown and estimated side by
// side, the plan region lies beside the room: its centre 0.625 times its
// width to the right of the room and its shown walls.
//
// Parent and owner are the room (null for a parentless duplicate). Owns the
// plan region and the holes in its list.
class CCeilingShape : public CShape,
                      public CModelSurfaceParts,
                      public CModelCeilingParts,
                      public CLayoutDirected,
                      public CPlanRegionContainer {
public:
    CCeilingShape(CShape* parent, CShape* owner);
    // Flags, direction and material of the source; the estimate direction
    // starts at 0. The holes follow with CopyHolesFrom.
    CCeilingShape(CCeilingShape& source, CShape* parent, CShape* owner);
    ~CCeilingShape() override;

    int GetType() override;
    CShape* HitTest(int x, int y) override;
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;
    void MirrorX(int x, int y) override;
    void MirrorY(int x, int y) override;
    void Rotate(double angle, int cx, int cy) override;
    void KeepTurnState(CTurnRecord& record) override;
    // Takes the room floor's outline again, places it beside the room and
    // cuts the holes out of it.
    void NotifyChanged() override;
    CShape* HitTestChild(int x, int y) override;

    virtual int GetUsed();
    virtual void SetUsed(int used);
    virtual int GetVisible();
    virtual void SetVisible(int visible);
    virtual CMaterial* GetMaterial();
    virtual void SetMaterial(CMaterial* material);
    int GetDirection() override;
    virtual void SetDirection(int direction);
    virtual CPlanRegionShape* GetPlanRegion(int index = 0);
    virtual int GetPlanRegionCount();
    virtual int GetSideCount();
    virtual CLineShape* GetSideAt(int index);
    virtual int GetPolygonCount();
    // 0 the outline, 1 .. hole count the plan region's holes.
    virtual CPolygonShape* GetPolygonAt(int index);
    virtual void PlaceBesideRoom();
    virtual int GetHoleCount();
    virtual CShape* GetHoleAt(int index);
    virtual int IsHoleInside(CShape* hole);
    // Whether the hole stays on the ceiling while the ceiling is out of use:
    // a hole wholly inside the room does; one that notches its edge is taken
    // off with the ceiling.
    virtual int KeepsHole(CShape* hole);
    // A hole whose parent is this ceiling, lying inside the room or cutting
    // into its edge so that one piece is left, is taken over (1). A hole
    // outside the room, one that would split the ceiling, or one of another
    // parent is refused with 0 and stays the caller's.
    virtual int AddHole(CShape* hole);
    // Hands the hole back to the caller and rebuilds.
    virtual CShape* RemoveHoleAt(int index);
    virtual int RemoveHole(CShape* hole);
    virtual void RebuildHoles();
    // Offers a clone of every hole of the source; what AddHole refuses is
    // freed. Holes are judged against the room as it stands, so a room copy
    // calls this once its walls are set up like the source's.
    void CopyHolesFrom(CCeilingShape& source);
    virtual void SetEstimateDirection(double direction);
    virtual double GetEstimateDirection();
    virtual CCeilingShape* Duplicate();

    // CModelSurfaceParts and CModelCeilingParts
    int GetSurfacePlanRegionCount() override { return m_planRegion != nullptr ? 1 : 0; }
    CShape* GetSurfacePlanRegionAt(int index) override;
    int GetSurfaceDirection() override { return m_direction; }
    double GetSurfaceAngle() override { return m_estimateDirection; }
    int IsCeilingUsed() override { return m_used; }
    int IsCeilingVisible() override { return m_visible; }

    // CPlanRegionContainer
    int GetLayoutDirection() override { return m_direction; }
    // A free angle (8) stays until the direction is set here.
    void SetLayoutDirection(int direction) override { SetDirection(m_direction == 8 ? 8 : direction); }
    int GetLayoutAngle(CPlanRegionShape* region, double& angle) override;

private:
    void InitDefaults();
    // The owner room floor's region outline, or null.
    CPolygonShape* GetRoomOutline();
    // The plan region made from the room's floor outline, as both
    // constructions make it.
    void MakePlanRegion(CShape* owner);
    TslRect GetRoomExtent();
    void RebuildPlanRegion();

    int32_t m_used = 1;
    int32_t m_visible = 0;
    CMaterial* m_material = nullptr;
    int32_t m_direction = 1;
    CPlanRegionShape* m_planRegion = nullptr;
    CObjectList m_holes;
    double m_estimateDirection = 0.0;
};

// How far a plan region spanning `region` moves along x to lie beside a
// room spanning `room` (both normalised).
int GetBesideRoomOffset(const TslRect& room, const TslRect& region);
