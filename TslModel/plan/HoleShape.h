#pragma once

#include "TslModel/shapes/OutlinedShape.h"
#include "TslModel/shapes/Shape.h"
#include "core/ObjectList.h"

class CPolygonShape;

// A hole (type 13) cut into a floor, wall or ceiling, its parent. The hole
// owns its outline polygon and its edit handles and forwards its geometry to
// the outline; a change tells the parent to recompute its holes.
class CHoleShape : public CShape, public COutlinedShape {
public:
    // The editor mode in which only hole handles (type 21) take clicks.
    static constexpr int kHoleHandleMode = 100;

    // Corners as for CShapeFactory::CreatePolygon; the list stays the caller's.
    CHoleShape(int x, int y, CObjectList* corners, CShape* parent, CShape* owner);
    // A copy at absolute (0, 0) with a copy of the source's outline.
    CHoleShape(CHoleShape& source, CShape* parent, CShape* owner);

    int OnNotify(CShape* subject, int event) override;
    int IsTransient() override;
    int GetType() override;
    TslRect GetBoundingRect() override;
    CShape* HitTest(int x, int y) override;
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;
    CShape* Clone(CShape* parent, CShape* owner) override;
    void MirrorX(int x, int y) override;
    void MirrorY(int x, int y) override;
    void RotateLeft(int cx, int cy) override;
    void RotateRight(int cx, int cy) override;
    void Rotate(double angle, int cx, int cy) override;
    void KeepTurnState(CTurnRecord& record) override;
    void Offset(int dx, int dy) override;
    void NotifyChanged() override;
    int GetChildCount() override;
    CShape* GetChildAt(int index) override;
    CShape* HitTestChild(int x, int y) override;
    void UpdateLayout() override;
    void RebuildHandles() override;

    virtual CPolygonShape* GetOutline();
    CPolygonShape* GetOutlinePolygon() override;
    void ClearHandles();

protected:
    ~CHoleShape() override;

private:
    CPolygonShape* m_outline = nullptr;
    CObjectList m_handles;
};
