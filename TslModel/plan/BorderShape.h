#pragma once

#include "TslModel/shapes/LayoutDirected.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/plan/PlanRegionContainer.h"
#include "TslModel/shapes/Shape.h"
#include "core/ObjectList.h"

#include <unordered_map>

class CLineShape;
class CMaterial;
class CPlanRegionCutShape;
class CPlanRegionShape;
class CPolygonShape;

// A band of floor covering along the edge of a floor (BORDER, type 7): along
// the room outline, around the floor's holes, or along one side line of a
// stairway floor. The band is laid out as strips, each a plan region owned
// by the border; the floor builds them (BuildBorderStrips, BuildBorderRing)
// whenever its outline or its borders change.
//
// Border types: 0 room and holes, 1 room only, 2 holes only, 3 stairway left
// side, 4 stairway right side. Cut styles: 0 one ring (no mitre), 1 mitred
// strips per side, 2 strips per side laid inward.
//
// The border holds one use of its material. Strips go with the border; the
// strip-to-side map borrows the floor's outline sides.
class CBorderShape : public CShape,
                     public CModelSurfaceParts,
                     public CLayoutDirected,
                     public CPlanRegionContainer {
public:
    // Placed at the owner's absolute position.
    CBorderShape(int borderType, int cutStyle, int direction, int height, CShape* parent, CShape* owner);
    // Type, cut style, direction, height and material, and a copy of every
    // strip (outline and holes, no material).
    CBorderShape(CBorderShape& source, CShape* parent, CShape* owner);
    ~CBorderShape() override;

    int GetType() override;
    // The union of the strips' rectangles; empty without strips.
    TslRect GetBoundingRect() override;
    CShape* HitTest(int x, int y) override;
    void MirrorX(int x, int y) override;
    void MirrorY(int x, int y) override;
    void Rotate(double angle, int cx, int cy) override;
    void KeepTurnState(CTurnRecord& record) override;
    // Gives the strips their retained materials back when a rebuild yielded
    // as many strips as were cleared.
    void NotifyChanged() override;

    virtual int GetReserved();
    virtual int GetHeight();
    virtual void SetHeight(int height);
    virtual int GetBorderType();
    virtual void SetBorderType(int type);
    virtual int GetCutStyle();
    // 1 sets the direction to 1, 2 to 0.
    virtual void SetCutStyle(int style);
    virtual CMaterial* GetMaterial();
    virtual void SetMaterial(CMaterial* material);
    int GetDirection() override;
    virtual void SetDirection(int direction);
    virtual CPlanRegionShape* GetStripAt(int index);
    virtual int GetStripCount();
    virtual void SetStripSide(CLineShape* side, CPlanRegionShape* strip);
    virtual CLineShape* GetStripSide(CPlanRegionShape* strip);
    // Takes the strip over.
    virtual void AddStrip(CPlanRegionShape* strip);
    virtual CPlanRegionShape* RemoveStripAt(int index);
    // Destroys every strip, remembering their materials in order, and
    // forgets the strip sides.
    virtual void ClearStrips();
    // A copy without parent and owner.
    virtual CBorderShape* Duplicate();

    // CModelSurfaceParts: the strips.
    int GetSurfacePlanRegionCount() override { return GetStripCount(); }
    CShape* GetSurfacePlanRegionAt(int index) override;
    int GetSurfaceDirection() override { return m_direction; }
    double GetSurfaceAngle() override { return 0.0; }

    // CPlanRegionContainer
    int GetLayoutDirection() override { return m_direction; }
    void SetLayoutDirection(int direction) override { SetDirection(direction); }
    int GetLayoutAngle(CPlanRegionShape* region, double& angle) override;

private:
    void Report();

    int32_t m_borderType = 0;
    int32_t m_cutStyle = 0;
    int32_t m_direction = 1;
    int32_t m_reserved = 0;
    CObjectList m_strips;
    CMaterial* m_material = nullptr;
    int32_t m_height = 0;
    std::unordered_map<CPlanRegionShape*, CLineShape*> m_stripSides;
    CObjectList m_retainedMaterials;
};

// One strip per entry of the longer side map (SideMapEntry* lists of one
// outline offset by d and by d + height): four-sided strips for matched
// sides, three-sided corner pieces where one map has an inserted side.
void BuildBorderStrips(CBorderShape* border, CObjectList* firstMap, CObjectList* secondMap, CShape* owner);
// One ring: the outer polygon with a copy of the inner one as its hole. The
// polygons stay the caller's.
void BuildBorderRing(CBorderShape* border, CPolygonShape* outer, CPolygonShape* inner, CShape* owner);
