#pragma once

#include "TslModel/handles/DoorHandleTarget.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/shapes/Shape.h"

#include <array>
#include <cstdint>
#include <string>

class CCommentShape;
class CDoorLink;
class CLineShape;
class CObjectList;
class CPolygonShape;

// A door (type 12) on one side of a wall, its parent. From its width, depth,
// height, style and swing angle and the wall's base side it builds two
// jambs, one or two leaves with their swing arcs and swing circles, its plan
// outline (4 points) and its opening in the wall face. It owns its label and
// geometry; it holds but does not own its line items and its door link. A
// destroyed door detaches itself from its link.
//
// Sizes: width along the wall, depth through it, height measured from the
// side across the face, all in world units.
class CDoorShape : public CShape, public CModelOpeningParts, public CDoorHandleTarget {
public:
    static constexpr int kCommon = 0;
    static constexpr int kWithoutLeaf = 1;
    static constexpr int kFrench = 2;

    CDoorShape(
        int x, int y, int depth, int width, int height, int spare, int style, CShape* wall, CShape* owner);

    int OnNotify(CShape* subject, int event) override;
    int IsTransient() override;
    int GetType() override;
    // Moves the anchor; a linked door moves its partner by the same amount.
    void SetPosition(int x, int y) override;
    TslRect GetBoundingRect() override;
    CShape* HitTest(int x, int y) override;
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;
    CShape* Clone(CShape* parent, CShape* owner) override;
    void MirrorX(int x, int y) override;
    void MirrorY(int x, int y) override;
    void Rotate(double angle, int cx, int cy) override;
    void KeepTurnState(CTurnRecord& record) override;
    // Rebuilds the geometry, then brings a linked door in step.
    void NotifyChanged() override;
    void Destroy() override;
    int GetChildCount() override;
    CShape* GetChildAt(int index) override;
    CShape* HitTestChild(int x, int y) override;
    void UpdateLayout() override;
    // Its two end handles (head end first) and its swing handle.
    void RebuildHandles() override;

    virtual CObjectList* GetLineItems();
    virtual void SetLineItems(CObjectList* items);
    virtual void Invalidate();
    virtual void SetIgnoreArea(int flag);
    virtual int GetIgnoreArea();
    virtual int GetWidth();
    virtual int GetHeight();
    virtual int GetDepth();
    virtual void SetWidth(int width);
    virtual void SetHeight(int height);
    virtual void SetDepth(int depth);
    virtual CPolygonShape* GetWallOpening();
    virtual int GetLeafCount();
    virtual CLineShape* GetArc(int index);
    virtual int GetJambCount();
    // 0 and 1 the jambs, 2 the first leaf.
    virtual CPolygonShape* GetJamb(int index);
    virtual CPolygonShape* GetLeaf(int index);
    // The two halves of the swing circle.
    virtual CLineShape* GetSwingCircle(int index);
    virtual int GetStyle();
    virtual void SetStyle(int style);
    virtual int GetLeafSide();
    virtual void SetLeafSide(int flag);
    virtual std::string GetName();
    virtual void SetName(const std::string& name);
    virtual CCommentShape* GetLabel();

    CShape* GetOpeningLabel() override;
    int GetOpeningWidth() override { return m_width; }
    int GetOpeningStyle() override;
    // The first line item priced with the opening.
    CLineItem* GetOpeningLineItem() override;
    virtual CDoorLink* GetLink();
    virtual void SetLink(CDoorLink* link);
    virtual int IsLinkUpdatePending();
    // The door's state word is its ignore-area flag, the one that resetting
    // every door's state sets: a door whose wall is taken out of use gets
    // state 1 so that its area leaves the estimates with the wall, and a
    // door copied through an opening takes its source's state.
    virtual uint16_t GetDoorState();
    virtual void SetDoorState(uint16_t state);
    // Marks a door made to stand in the same opening as a door of the
    // neighbouring room. The project file keeps it with the door's link.
    virtual int IsDockDoor() { return m_dockDoor; }
    virtual void SetDockDoor(int flag) { m_dockDoor = flag; }

    // What the door's edit handles work on.
    CShape* GetOpeningShape() override { return this; }
    // Side 2 of the plan outline runs along the wall from the far end to the
    // start of the opening.
    CPolygonShape* GetOpeningOutline() override { return m_planOutline; }
    CShape* GetEndMarker(int index) override;
    void SetOpeningWidth(int width) override { SetWidth(width); }
    CLineShape* GetWallSide() override;
    void UpdateWallOpenings() override;
    // The lines across the frame at the opening's start (0) and end (1).
    CLineShape* GetJambLine(int index) override;
    CPolygonShape* GetThirdPart() override { return m_polygons[2]; }
    double GetSwingAngle() override { return m_swingAngle; }
    void SetSwingAngle(double angle) override;
    int IsSwingFlipped() override { return m_leafSide; }
    int GetOffsetAlongSide() const { return m_offset; }
    int IsGeometryStale() const { return m_geometryStale; }
    CPolygonShape* GetPlanOutline() { return m_planOutline; }

    // Sets the changed flags, rebuilds this door and then its wall; every
    // setter ends here.
    void Refresh();

protected:
    ~CDoorShape() override;

private:
    void BuildGeometry();
    void DestroyGeometry();
    // Detaches from the link, freeing one that no wall holds once it is empty.
    void LeaveLink();
    // The point where the opening ends on its side, as last built.
    TslPoint FarEndOnSide();
    void CenterLabel();

    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_spare = 0;
    int32_t m_depth = 0;
    int32_t m_offset = 0;
    std::array<CPolygonShape*, 4> m_polygons {}; // jamb, jamb, leaf, leaf
    std::array<CLineShape*, 4> m_lines {}; // arc, circle half, circle half, arc
    std::array<CLineShape*, 2> m_jambLines {};
    std::array<CShape*, 3> m_handles {}; // end at the head, end at the tail, swing
    CPolygonShape* m_planOutline = nullptr;
    CPolygonShape* m_wallOpening = nullptr;
    double m_swingAngle = 0.0;
    int32_t m_style = kCommon;
    int32_t m_ignoreArea = 0;
    int32_t m_leafSide = 0;
    std::string m_name;
    // The label comment that shows the name; the name is kept too.
    CCommentShape* m_label = nullptr;
    CObjectList* m_lineItems = nullptr;
    CDoorLink* m_link = nullptr;
    int32_t m_linkUpdatePending = 0;
    int32_t m_geometryStale = 0;
    int32_t m_dockDoor = 0;
};
