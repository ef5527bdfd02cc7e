#pragma once

#include "TslModel/shapes/LayoutDirected.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/plan/PlanRegionContainer.h"
#include "TslModel/shapes/Shape.h"
#include "core/ObjectList.h"

class CBorderShape;
class CMaterial;
class CPlanRegionCutShape;
class CPlanRegionShape;
class CRegionShape;

// The floor of a room (FLOOR, type 15): the room's outline as a floor
// region, the plan region that the floor's material is laid out over, the
// borders laid along the outline and around the holes, the holes and the
// edit handles of the outline.
//
// Shapes are rebuilt, not patched: NotifyChanged makes the border strips and
// the plan region again from the outline, the border heights and the holes
// (also after a border or a hole was added or removed). The plan region is
// the floor region less the room borders, with the holes grown by the hole
// borders as its holes.
//
// The floor owns its floor region, plan region, borders, holes and handles
// and holds one use of its material. Its parent and owner are its room.
class CFloorShape : public CShape,
                    public CModelFloorParts,
                    public CLayoutDirected,
                    public CPlanRegionContainer {
public:
    // Outline corners (TslPoint*, relative to (x, y), absolute) for the
    // floor region; takes the current material of the materials database.
    CFloorShape(int x, int y, CObjectList* corners, CShape* parent, CShape* owner);
    // The room copy's floor: floor region, plan region outline and holes,
    // borders with their strips, holes and material of the source.
    CFloorShape(CFloorShape& source, CShape* parent, CShape* owner);

    int GetType() override;
    CShape* HitTest(int x, int y) override;
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;
    // The box of the floor region's outline points, as the default box
    // gathers them; the ceiling asks for it at each placing beside the room.
    TslRect GetBoundingRect() override;
    void MirrorX(int x, int y) override;
    void MirrorY(int x, int y) override;
    void Rotate(double angle, int cx, int cy) override;
    void KeepTurnState(CTurnRecord& record) override;
    // A door of a wall of the room reports its placing (1) or removal (2).
    int OnNotify(CShape* subject, int event) override;
    // The rebuild pipeline.
    void NotifyChanged() override;
    int GetChildCount() override;
    CShape* GetChildAt(int index) override;
    CShape* HitTestChild(int x, int y) override;
    void RebuildHandles() override;
    // Makes the edit handles of a new floor, which wait until first asked
    // for, now. A handle keeps which sides meet at its corner as it found
    // them: whoever reshapes the outline of a floor just made without
    // rebuilding its handles calls this first, so that they are made from
    // the outline as it was built.
    void BuildPendingHandles();

    virtual CMaterial* GetMaterial();
    virtual void SetMaterial(CMaterial* material);
    // SetMaterial for a floor whose plan region's pattern start is set before
    // anything reads the region's cuts (a floor read from a file): the region
    // takes the material without cutting itself, as the start clears its cuts.
    void SetMaterialWithoutCuts(CMaterial* material);
    int GetDirection() override;
    // The user's choice (or a file's): the direction is fixed from then on,
    // and the estimate lays the room as it is told.
    virtual void SetDirection(int direction);
    // The program's choice, which leaves a room nobody fixed free to be laid
    // the other way later: LayDirection lays it in its material's direction,
    // TurnDirection turns it away from (or back to) that direction where the
    // roll then takes less.
    void LayDirection(int direction);
    void TurnDirection(int direction);
    bool IsDirectionFixed() const { return m_directionFixed; }
    // The room lies across its material's direction by the estimate's choice.
    bool IsDirectionTurned() const { return m_directionTurned; }
    virtual CPlanRegionShape* GetPlanRegion();
    virtual CRegionShape* GetFloorRegion();
    virtual int GetBorderCount();
    virtual CBorderShape* GetBorderAt(int index);
    // A new border (direction 1) at the end of the list; the floor is not
    // rebuilt: the caller sets the border's values and runs NotifyChanged.
    virtual CBorderShape* AddBorder(int height, int borderType, int cutStyle);
    // Destroys the border and rebuilds; 0 when it is not the floor's.
    virtual int RemoveBorder(CBorderShape* border);
    virtual int RemoveBorderAt(int index);
    virtual int GetHoleCount();
    virtual CShape* GetHoleAt(int index);
    // Takes the hole over and rebuilds when its outline lies wholly inside
    // the floor region (1); otherwise 0, and the hole stays the caller's.
    virtual int AddHole(CShape* hole);
    virtual int RemoveHole(CShape* hole);
    // Hands the hole back to the caller, without a rebuild.
    virtual CShape* RemoveHoleAt(int index);
    virtual void Refresh();
    ~CFloorShape() override;
    virtual int GetReserved();
    virtual void ClearBorderStrips();
    virtual void MirrorChildren(int x, int y, int horizontal);
    virtual void BuildRoomBorderStrips();

    void UpdatePlanRegion();

    // CModelFloorParts
    CShape* GetFloorRegionShape() override;
    CShape* GetFloorPlanRegionShape() override;
    int GetFloorBorderCount() override { return GetBorderCount(); }
    CShape* GetFloorBorderAt(int index) override;
    int GetFloorHoleCount() override { return GetHoleCount(); }
    CPolygonShape* GetFloorHoleOutlineAt(int index) override;
    int GetFloorLayoutDirection() override { return m_direction; }
    void BuildHoleBorderStrips();

    // CPlanRegionContainer
    int GetLayoutDirection() override { return m_direction; }
    // A free angle (8) stays until the direction is set here.
    void SetLayoutDirection(int direction) override { SetDirection(m_direction == 8 ? 8 : direction); }
    int GetLayoutAngle(CPlanRegionShape* region, double& angle) override;
    void FixLayoutDirection() override
    {
        m_directionFixed = true;
        m_directionTurned = false;
    }

protected:
    // The stair floor's start: no floor region, no rebuild.
    CFloorShape(int x, int y, CShape* parent, CShape* owner);
    void CutHolesIntoStrips();
    // Takes the strips of the borders out of every list of the model that
    // still holds them (the selection, the regions of a material), before
    // they are cleared or destroyed; the strips stay the borders'.
    void DropStripsFromModel();

    CMaterial* m_material = nullptr;
    int32_t m_direction = 1;
    // Not saved: a floor read from a file is fixed as it was drawn, so that
    // a reopened project prices what it priced when it was saved.
    bool m_directionFixed = false;
    bool m_directionTurned = false;
    CRegionShape* m_floorRegion = nullptr;
    CPlanRegionShape* m_planRegion = nullptr;
    CObjectList m_borders;
    CObjectList m_holes;
    CObjectList m_handles;
    bool m_handlesPending = false;
};
