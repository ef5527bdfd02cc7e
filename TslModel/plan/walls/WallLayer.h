#pragma once

#include "TslModel/document/ModelParts.h"
#include "TslModel/geometry/ArcGeometry.h"
#include "TslModel/plan/PlanRegionContainer.h"
#include "TslModel/shapes/Shape.h"
#include "core/ObjectList.h"

#include <array>

class CMaterial;
class CPlanRegionShape;
class CPolygonShape;

// One band of a wall's covering (WALLLAYER, type 35): its size along the
// stack, its material and layout direction, and the plan regions over its
// band that the estimator lays out, with the wall's openings cut out. The
// layer owns its outline (a copy of the band it was last given) and its plan
// regions; the material is borrowed and not use-counted. Its parent is the
// wall; layers are made only by the wall-layer manager.
class CWallLayer : public CShape, public CPlanRegionContainer, public CModelSurfaceParts {
public:
    // Placed at the owner reference's absolute position.
    CWallLayer(CShape* owner, CShape* wall);

    int OnNotify(CShape* subject, int event) override;
    int IsTransient() override;
    int GetType() override;
    TslRect GetBoundingRect() override;
    // The layer when any of its plan regions takes the point.
    CShape* HitTest(int x, int y) override;
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;
    CShape* Clone(CShape* parent, CShape* owner) override;
    void MirrorX(int x, int y) override;
    void MirrorY(int x, int y) override;
    void Rotate(double angle, int cx, int cy) override;
    void KeepTurnState(CTurnRecord& record) override;
    void NotifyChanged() override;
    void Destroy() override;

    // Drops the plan regions and outline; height 0, no material, direction 1.
    virtual void Reset();
    // A negative height is ignored.
    virtual void SetHeight(int height);
    virtual int GetHeight();
    // Takes a copy of the band as outline and one plan region over it; the
    // band stays the caller's.
    virtual void SetShape(CPolygonShape* band);
    // The same for a band given by its sides and position (MakeSideBandSides):
    // the outline and the plan region are both made from them, the shapes a
    // copy of such a band's polygon would give.
    void SetBand(const TslPoint& at, const std::array<TslSide, 4>& sides);
    virtual CPlanRegionShape* GetPlanRegionAt(int index);
    virtual int GetPlanRegionCount();
    virtual CMaterial* GetMaterial();
    virtual void SetMaterial(CMaterial* material);
    virtual int GetDirection();
    virtual void SetDirection(int direction);
    virtual void SetEstimationDirection(double angle);
    virtual double GetEstimationDirection();
    // Cuts the opening out of every plan region: a hole inside one, a split
    // into new regions across one, the region dropped when covered. 0 when a
    // region refused the hole.
    virtual int CutOut(CShape* opening);
    ~CWallLayer() override;

    // CPlanRegionContainer: the layer's direction, kept at 8 once free; its
    // regions are laid along its wall's base side, turned further by the
    // layer's free angle in direction 8.
    int GetLayoutDirection() override { return m_direction; }
    void SetLayoutDirection(int direction) override { SetDirection(m_direction == 8 ? 8 : direction); }
    int GetLayoutAngle(CPlanRegionShape* region, double& angle) override;

    // CModelSurfaceParts: the model and the area calculator reach the
    // layer's plan regions, direction and free angle here.
    int GetSurfacePlanRegionCount() override { return GetPlanRegionCount(); }
    CShape* GetSurfacePlanRegionAt(int index) override;
    int GetSurfaceDirection() override { return m_direction; }
    double GetSurfaceAngle() override { return m_estimationDirection; }

    // Appends a plan region over the shape with the layer's material and
    // direction, and the saved pattern start when asked.
    void AddPlanRegion(CPolygonShape* shape, bool withPatternStart);
    void RemovePlanRegion(int index);
    TslPoint GetSavedPatternStart() const { return m_savedPatternStart; }

private:
    void SavePatternStart();
    // Gives a region just made the layer's material and direction (and the
    // saved pattern start when asked) and appends it; null is passed over.
    void AddNewPlanRegion(CPlanRegionShape* region, bool withPatternStart);

    CObjectList m_planRegions;
    CShape* m_outline = nullptr;
    int32_t m_height = 0;
    CMaterial* m_material = nullptr;
    int32_t m_direction = 1;
    double m_estimationDirection = 0.0;
    TslPoint m_savedPatternStart {};
};
