#pragma once

#include "TslModel/document/ModelParts.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/handles/WindowHandleTarget.h"

#include <string>

class CCommentShape;
class CLineShape;
class CObjectList;
class CPolygonShape;

// A window (type 11) in one side of a wall, its parent: width along the
// side, height up the wall, depth through it, distance along the side, and
// distance above the floor (0 for a French window, which reaches the floor).
// From these and the wall's base side it builds its symbol: two jambs, the
// glass line, the plan footprint and the elevation rectangle that is cut out
// of the wall's face. It owns its label and symbol; it holds but does not own
// its line items.
class CWindowShape : public CShape, public CModelOpeningParts, public CWindowHandleTarget {
public:
    static constexpr int kCommon = 0;
    static constexpr int kFrench = 1;

    CWindowShape(int x, int y, int depth, int width, int height, int distanceToFloor, int distance, int style,
        CShape* wall, CShape* owner);

    int OnNotify(CShape* subject, int event) override;
    int IsTransient() override;
    int GetType() override;
    TslRect GetBoundingRect() override;
    CShape* HitTest(int x, int y) override;
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;
    CShape* Clone(CShape* parent, CShape* owner) override;
    void MirrorX(int x, int y) override;
    void MirrorY(int x, int y) override;
    void Rotate(double angle, int cx, int cy) override;
    void KeepTurnState(CTurnRecord& record) override;
    // Rebuilds the symbol when the window stands in a wall.
    void NotifyChanged() override;
    int GetChildCount() override;
    CShape* GetChildAt(int index) override;
    CShape* HitTestChild(int x, int y) override;
    void UpdateLayout() override;

    virtual CObjectList* GetLineItems();
    virtual void SetLineItems(CObjectList* items);
    virtual int GetWidth();
    virtual int GetDepth();
    virtual int GetHeight();
    virtual int GetDistance();
    virtual int GetDistanceToFloor();
    virtual void SetWidth(int width);
    virtual void SetHeight(int height);
    virtual void SetDistance(int distance);
    virtual void SetDepth(int depth);
    virtual void SetDistanceToFloor(int distance);
    // The elevation rectangle.
    virtual CPolygonShape* GetWallOpening();
    virtual int GetOpeningCount();
    virtual CLineShape* GetGlassLine();
    virtual int GetFramePartCount();
    virtual CPolygonShape* GetFramePart(int index);
    virtual int GetStyle();
    virtual void SetStyle(int style);
    virtual std::string GetName();
    virtual void SetName(const std::string& name);
    virtual CCommentShape* GetLabel();

    CShape* GetOpeningLabel() override;
    int GetOpeningWidth() override { return m_width; }
    int GetOpeningStyle() override;
    // The first line item priced with the opening.
    CLineItem* GetOpeningLineItem() override;

    CPolygonShape* GetPlanOutline() { return m_planOutline; }
    // Builds jambs, glass line, footprint and elevation rectangle from the
    // wall's base side; nothing without a wall.
    void BuildSymbol();
    // The two end handles (head end first), made once.
    void CreateHandles();

    // What the window's end handles work on.
    CShape* GetOpeningShape() override { return this; }
    CPolygonShape* GetOpeningOutline() override { return m_planOutline; }
    CShape* GetEndMarker(int index) override;
    void SetOpeningWidth(int width) override { SetWidth(width); }
    CLineShape* GetWallSide() override;
    void UpdateWallOpenings() override;
    // The spare word: 1 has the owner rebuild after an end drag.
    int GetEndDragFlag() override { return m_spare; }
    // Rebuilds this window, then its wall.
    void Refresh();

protected:
    ~CWindowShape() override;

private:
    void DestroySymbol();
    void CenterLabel();
    // The footprint corner at the far end of the window, away from the wall.
    TslPoint FarFootprintCorner();

    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_distance = 0;
    int32_t m_depth = 0;
    int32_t m_distanceToFloor = 0;
    int32_t m_style = kCommon;
    TslPoint m_anchor {};
    int32_t m_spare = 0;
    CPolygonShape* m_jambs[2] {};
    CShape* m_handles[2] {};
    CLineShape* m_glassLine = nullptr;
    // The direction along the side the symbol was last laid along.
    double m_symbolAngle = 0.0;
    CPolygonShape* m_planOutline = nullptr;
    CPolygonShape* m_wallOpening = nullptr;
    std::string m_name;
    // The label comment that shows the name; the name is kept too.
    CCommentShape* m_label = nullptr;
    CObjectList* m_lineItems = nullptr;
};
