#pragma once

#include "TslModel/document/ModelParts.h"
#include "TslModel/geometry/ArcGeometry.h"
#include "TslModel/plan/PlanRegionContainer.h"
#include "TslModel/plan/walls/WallRoom.h"
#include "TslModel/plan/walls/WallShapeBase.h"
#include "core/ObjectList.h"

#include <array>
#include <unordered_map>
#include <vector>

class CPolygonShape;

// One wall of a room (WALL, type 14), standing on one side of the room's
// floor outline. It owns its doors, windows and holes, its face (the wall's
// elevation laid flat beside its side, a plan region over which wall
// materials are laid out), its footprint section, its layer manager and the
// door links of the doors that stand at a link's first end. The base side and
// the room are borrowed. A wall cannot be copied: Clone answers null.
class CWallShape : public CWallShapeBase, public CModelWallParts, public CPlanRegionContainer {
public:
    static constexpr int kBandCount = 5;
    static constexpr int kDefaultHeight = 30000;

    // Placed at the room's absolute position; builds face, layers and section.
    CWallShape(int wallHeight, int thickness, CShape* parent, CShape* room, CLineShape* baseSide);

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
    void Offset(int dx, int dy) override;
    // Section, layers, doors, windows and openings, in that order.
    void NotifyChanged() override;
    void Destroy() override;
    int GetChildCount() override;
    CShape* GetChildAt(int index) override;
    CShape* HitTestChild(int x, int y) override;

    CWallLayerManager* GetLayerManager() override;
    void CopyLayersFrom(CWallLayerManager* other) override;
    CWallSectionShape* GetWallSection() override;
    void UpdateWallSection() override;
    CLineShape* GetBaseSide() override;
    CPlanRegionShape* GetPlanRegion() override;
    // The face while its own material is the wall's covering: it carries one
    // and no layer does. The layers lie over the whole face, so a material on
    // any layer is what covers the wall; counting the face as well would lay
    // the wall out twice. Null otherwise.
    CPlanRegionShape* GetCoveringFace();
    // The band index is not checked: callers pass 0 to 4.
    int GetBandHeight(int index) override;
    void SetBandHeight(int height, int index) override;
    int IsBaseShown() override;
    void SetBaseShown(int flag) override;
    int IsExpandedShown() override;
    void SetExpandedShown(int flag) override;
    int GetDoorCount() override;
    CDoorShape* GetDoorAt(int index) override;
    // Without a link a door gets a new one at its first end; with one it is
    // attached as the second end.
    void AddDoor(CDoorShape* door, CDoorLink* link) override;
    // The door stays alive: the caller owns it afterwards.
    void RemoveDoorAt(int index) override;
    void RemoveDoor(CDoorShape* door) override;
    void UpdateDoors() override;
    int GetWindowCount() override;
    CWindowShape* GetWindowAt(int index) override;
    void AddWindow(CWindowShape* window) override;
    void RemoveWindowAt(int index) override;
    void RemoveWindow(CWindowShape* window) override;
    void UpdateWindows() override;
    int GetHoleCount() override;
    CHoleShape* GetHoleAt(int index) override;
    int IsHoleOnFace(CHoleShape* hole) override;
    // Whether the hole stays on the wall while the wall is out of use: a
    // hole that lies wholly on the face does; one that notches the face's
    // edge is taken off with the wall.
    virtual int KeepsHole(CHoleShape* hole);
    // 1 when the hole lies on the face or notches it without cutting it in
    // two; a refused hole stays the caller's.
    int AddHole(CHoleShape* hole) override;
    CHoleShape* RemoveHoleAt(int index) override;
    int RemoveHole(CHoleShape* hole) override;
    void UpdateOpenings() override;
    void OnHoleChanged() override;
    // Whether the opening's span along the wall is clear of every other door
    // and window; ownIndex skips the opening itself in its own kind's list.
    int CanPlaceOpening(CShape* opening, int ownIndex) override;
    void SetThickness(int thickness) override;
    int GetThickness() override;

    // The height the room gave (band 0's height is kept apart).
    virtual int GetHeight();
    virtual void SetHeight(int height);
    // In use: the wall's base counts (the same flag as IsBaseShown).
    virtual int GetUsed();
    virtual void SetUsed(int used);
    // Visible: shown expanded (the same flag as IsExpandedShown).
    virtual int GetVisible();
    virtual void SetVisible(int visible);
    CLineShape* GetSide() { return m_baseSide; }

    int IsWallUsed() override { return m_showWallBase; }
    int IsWallVisible() override { return m_showExpanded; }
    CShape* GetWallSectionShape() override;
    CLineShape* GetWallSectionLine() override { return m_baseSide; }
    // The face, whose perimeter is the wall's.
    CPolygonShape* GetWallOutlinePolygon() override;
    int GetWallLayerCount() override;
    CShape* GetWallLayerAt(int index) override;
    CShape* GetWallCoveringFace() override;
    int GetWallDoorCount() override { return GetDoorCount(); }
    CShape* GetWallDoorAt(int index) override;
    int GetWallWindowCount() override { return GetWindowCount(); }
    CShape* GetWallWindowAt(int index) override;

    // CPlanRegionContainer: the face keeps its own direction and is laid
    // along the base side, head to tail.
    int GetLayoutDirection() override { return kOwnDirection; }
    void SetLayoutDirection(int direction) override;
    int GetLayoutAngle(CPlanRegionShape* region, double& angle) override;

    // The face polygon of the current band; the caller's.
    CPolygonShape* MakeFacePolygon();
    // Makes the face anew; RefreshLayers must follow.
    void RebuildFace();
    void RefreshLayers();
    int GetCurrentBand() const { return m_currentBand; }
    CDoorLink* GetMappedLink(CDoorShape* door);

protected:
    ~CWallShape() override;

private:
    int GetNeighbourThickness(CLineShape* side);
    CWallRoom* Room();
    int OpeningsDisjoint(CObjectList& list, CShape* shape, int skip);

    CObjectList m_doors;
    CObjectList m_windows;
    CPlanRegionShape* m_face = nullptr;
    CWallSectionShape* m_section = nullptr;
    int32_t m_currentBand = 0;
    int32_t m_thickness = 0;
    int32_t m_height = kDefaultHeight;
    int32_t m_showWallBase = 1;
    int32_t m_showExpanded = 0;
    CLineShape* m_baseSide = nullptr;
    std::array<int32_t, kBandCount> m_bandHeights {};
    CObjectList m_holes;
    CWallLayerManager* m_layerManager = nullptr;
    std::unordered_map<CDoorShape*, CDoorLink*> m_doorLinks;
    CShape* m_roomOwner = nullptr;
    CWallRoom* m_room = nullptr;
};

// The face polygon of a wall: band `band` of the stacked band heights over
// the side, beyond the wall's thickness. The caller's.
CPolygonShape* MakeWallFacePolygon(
    CLineShape* side, const std::array<int32_t, CWallShape::kBandCount>& heights, int band, int thickness);
// The sides and position of that polygon, without it; false for a null side.
bool MakeWallFaceSides(CLineShape* side, const std::array<int32_t, CWallShape::kBandCount>& heights, int band,
    int thickness, TslPoint& at, std::array<TslSide, 4>& sides);
