#pragma once

#include "TslModel/shapes/LayoutDirected.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/shapes/TurnRecord.h"
#include "core/ObjectList.h"

#include <unordered_map>
#include <utility>
#include <vector>

class CMaterial;
class CSeamShape;
class CLineShape;
class CPlanRegionCutShape;

// The area over which one material is laid out (PLANREGION, type 9): a
// region of a floor, border, ceiling, wall or wall layer with the material,
// the layout direction, the pattern start, the seams (SEAM shapes) and the
// cut pieces (PLANREGIONCUT shapes) between them.
//
// Ownership: the region owns its seams and cut pieces. Every operation that
// replaces or drops one destroys it, and the destructor destroys those still
// listed; a clone gets copies of its own. The material is borrowed (the
// floor, border or ceiling counts its uses); it must outlive the region or
// be taken away with SetMaterial(null).
//
// Direction codes: 0 vertical, 1 horizontal, 2 to 7 the diagonals and
// reverse directions, 8 a free angle held by the container. Seams and cuts
// are computed in the layout frame, where the region is turned by minus the
// layout angle so that the direction lies on the x axis (code 1 or 8: strips
// run along x and stack in y; code 0: they run along y and stack in x). The
// region reports its changes to the hub: 0x20 for an edit of seams, cuts or
// the pattern start, 0x40 for a change that invalidates the layout.
// User-interface thread only: the seam tables are shared buffers.
class CPlanRegionShape : public CRegionShape, public CLayoutDirected, public CModelPlanRegionParts {
public:
    CPlanRegionShape(CPolygonShape& source, CShape* parent, CShape* owner);
    // The region a copy of a POLYGON of these sides (absolute ends and arc
    // heights) placed at (x, y) would be, without the polygon.
    CPlanRegionShape(int x, int y, const TslSide* sides, int count, CShape* parent, CShape* owner);
    // Copies of the source's seams and cut pieces, its material, direction,
    // pattern start and maximum T-seam count.
    CPlanRegionShape(CPlanRegionShape& source, CShape* parent, CShape* owner, void* frameReference);

    // Defaults, the pattern start at the top-left corner and the hub
    // subscriptions; run by the factory right after construction.
    void Initialize();
    // The same, given the region's box (as GetBoundingRect gives it), which
    // whoever made the region from values may know without its sides.
    void Initialize(const TslRect& bounds);

    int OnNotify(CShape* subject, int event) override;
    int GetType() override;
    // The polygon's box; of plain straight sides, from their heads.
    TslRect GetBoundingRect() override;
    CShape* Clone(CShape* parent, CShape* owner) override;
    void MirrorX(int x, int y) override;
    void MirrorY(int x, int y) override;
    void Rotate(double angle, int cx, int cy) override;
    void KeepTurnState(CTurnRecord& record) override;
    // Lays the region out again from its outline and reports 0x40.
    void NotifyChanged() override;
    // NotifyChanged for a region whose sides are set again next (which clears
    // its seams and cuts): all of it but the cuts, which would go at once.
    void NotifyChangedWithoutCuts();
    void CopySidesFrom(CPolygonShape* other) override;
    void CopySidesFromValues(const TslSide* sides, int count) override;
    int AddHole(CShape* hole) override;
    void RemoveAllHoles() override;

    virtual CMaterial* GetMaterial();
    virtual void SetMaterial(CMaterial* material);
    // SetMaterial for a region whose pattern start is set next (which clears
    // its seams and cuts): all of it but the one cut of a material laid in
    // planks, which would go at once.
    void SetMaterialWithoutCuts(CMaterial* material);
    // A code outside 0 to 8 is refused (no change).
    virtual void SetDirection(int direction);
    int GetDirection() override;
    // Takes the seam over.
    virtual void AddSeam(CSeamShape* seam);
    virtual void EnsureSeams();
    virtual int GetSeamCount();
    virtual CSeamShape* GetSeamAt(int index);
    // Takes the T-seams standing on it away with the seam, destroys it and
    // rebuilds the cuts. No width check on this path.
    virtual void DeleteSeamAt(int index);
    // Refused with warning 41451 when the cut left behind would be wider
    // than the roll.
    virtual void DeleteSeam(CSeamShape* seam);
    // Both act only while a roll layout applies and the material is neither
    // laminate nor hardwood; the point is in plan coordinates. Return 0.
    virtual int AddTSeam(int x, int y);
    virtual int AddLengthSeam(int x, int y);
    // 1 when the seam moved.
    virtual int MoveSeam(CSeamShape* seam, int x, int y);
    virtual void ToggleSeamFlag();
    virtual int SetPatternStartAt(int x, int y);
    virtual int SetPatternStart(int x, int y);
    virtual TslPoint GetPatternStart();
    // The pieces a grid of 6096 by 3048 cells (stagger 2, by columns) makes
    // of the region from the pattern start while a tile layout applies;
    // else 0.
    virtual double CountGridPieces();
    virtual int GetMaxTSeamCount();
    virtual void SetMaxTSeamCount(int count);
    // Number of cuts; with a non-zero flag first places every cut at (x, y),
    // turned by the angle about (cx, cy) for the placing when it is not 0.
    virtual int TransformCuts(int flag, double angle, int x, int y, int cx, int cy);
    virtual CPlanRegionCutShape* GetCutAt(int index);
    // Takes the cut out of the list and destroys it; 1.
    virtual int RemoveCutAt(int index);
    // Takes the cut over and keeps the list sorted; 1.
    virtual int AddCut(CPlanRegionCutShape* cut);
    virtual int GetSeamFlag();
    virtual int DragSeam(CSeamShape* seam, int x, int y);
    virtual CObjectList* GetSeamList();
    ~CPlanRegionShape() override;

    // Cut generation (always with the region's own lists).
    int IsRollLayout();
    int IsTileLayout();
    // Only on a region without seams and cuts: one cut of the whole region
    // for laminate and hardwood, else the roll strip layout.
    void InitLayout();
    // Destroys every seam and then every cut.
    void ClearSeams();
    // Destroys every cut; the number of marked ones is carried over to the
    // next rebuild.
    void ClearCuts();
    // Regenerates the cuts from the outline, the holes and the seams.
    void RebuildCuts();
    // Smaller net area first; then smaller bounding rectangle, larger left
    // edge, larger top edge.
    void SortCuts();
    // While held, added cuts are sorted once at the release instead of at
    // every add: a layout of many strips would otherwise sort the whole list
    // once per cut. The order comes out the same, as the sort is stable and
    // a held cut does not change its shape. Reading the cuts sorts them.
    void HoldCutSort();
    void ReleaseCutSort();
    void PlaceCutPattern(CPlanRegionCutShape* cut, int overrideX, int overrideY);
    // Adds the pieces of the cut on both sides of the seam line through the
    // point (kind 0 seam, 1 T-seam); the caller drops the split cut.
    void SplitCut(CPlanRegionCutShape* cut, int x, int y, int kind);
    void AddCutPieces(CPlanRegionCutShape* cut, const TslRect& rect);
    void EnterLayoutFrame();
    void LeaveLayoutFrame();
    void ToLayoutFrame(TslPoint& point);
    // The angle (radians) of the layout direction from the x axis, which the
    // frame turns back, as the region's container gives it
    // (CPlanRegionContainer::GetLayoutAngle); 0 without a container.
    double GetLayoutAngle();
    void RotateLayout(double angle, int cx, int cy);
    // The region's owner moved by (dx, dy): the seam pieces and the cuts'
    // pattern positions, kept in plan coordinates, move along.
    void OffsetLayout(int dx, int dy);
    void SetPatternStartPoint(int x, int y);
    int IsPointInAnyCut(int x, int y);
    int IsInLayoutFrame() const { return m_inFrame; }
    int GetLayoutDirty() const { return m_layoutDirty; }
    void SetLayoutDirty(int flag) { m_layoutDirty = flag; }

    // Seam editing; points in the layout frame.
    int AddTSeamAtPoint(int x, int y);
    int AddSeamAtPoint(int x, int y);
    // A user's seam at the (absolute) point: only on a roll layout of a
    // material that is not laid in planks; always 0.
    int AddUserSeam(int x, int y, int (CPlanRegionShape::*addAtPoint)(int, int));
    void SplitCutWithSeam(CPlanRegionCutShape* cut, int x, int y, int kind);
    // A seam of the parts of the segment inside the shape, appended to the
    // seam list; null when no part lies inside.
    CSeamShape* BuildSeam(CShape* shape, TslPoint p1, TslPoint p2, int kind);
    int RemoveSeamsCrossing(int x, int y);
    int RemoveCrossingTSeams(CSeamShape* seam);
    int CanRemoveSeam(CSeamShape* seam);
    // Cross coordinates: the region's two edges across the direction, the
    // other length seams and the extra point, sorted.
    std::vector<TslPoint> GetSeamPositions(CSeamShape* leaveOut, const TslPoint* extra);
    // Moves a length seam (1 when the layout changed); the pull of the
    // following seams keeps every strip within the roll width.
    int MoveLengthSeam(CSeamShape* seam, TslPoint target);
    int MoveTSeam(CSeamShape* seam, TslPoint target);
    // The line shown while the seam is dragged: through the point (plan
    // coordinates) across the region's bounding rectangle, perpendicular to
    // the seam. One shared line per seam kind, made on first use and kept
    // for the rest of the run; null when the point lies outside the
    // rectangle or the seam is not this region's.
    CLineShape* GetSeamGuideLine(CSeamShape* seam, int x, int y);

    // The plan region as the model and the area calculator reach it.
    CMaterial* GetRegionMaterial() override { return GetMaterial(); }
    int GetRegionSeamCount() override { return GetSeamCount(); }
    CShape* GetRegionSeamAt(int index) override;
    TslPoint GetRegionPatternStart() override { return GetPatternStart(); }
    void TransformRegionCuts(int flag, double angle, int x, int y, int cx, int cy) override
    {
        TransformCuts(flag, angle, x, y, cx, cy);
    }

    // The names the model's other services use for the same operations.
    void BuildDefaultLayout() { InitLayout(); }
    void BeginLayoutFrame() { EnterLayoutFrame(); }
    void EndLayoutFrame() { LeaveLayoutFrame(); }
    int CanDeleteSeam(CSeamShape* seam) { return CanRemoveSeam(seam); }
    void RemoveDependentTSeams(CSeamShape* seam) { RemoveCrossingTSeams(seam); }
    int SplitCutWithLengthSeam(int x, int y) { return AddSeamAtPoint(x, y); }
    int SplitCutWithTSeam(int x, int y) { return AddTSeamAtPoint(x, y); }
    int IsLayoutActive() { return IsRollLayout(); }
    int IsGridMaterialActive() { return IsTileLayout(); }

private:
    // The user laid seams of their own: the room's direction is fixed.
    void KeepUserLayout();
    void Report(int event);
    void ApplyMaterial(CMaterial* material, bool cuts);
    // The layout after the sides were copied: the seams go, a roll layout
    // is laid out again and its cuts rebuilt.
    void SidesCopied();
    int CrossIndex() const;
    int PullFollowingSeams(std::vector<TslPoint>& positions, TslPoint s0, TslPoint target);
    void ReplaceSeam(TslPoint at, TslPoint to);
    void ReattachTSeams(CSeamShape* seam, TslPoint oldPosition);
    void SnapTSeam(CSeamShape* seam, CSeamShape* tSeam, TslPoint oldPosition);
    void ClipTSeamToOutline(CSeamShape* tSeam);
    void DestroySeam(CSeamShape* seam);
    TslPoint SeamLineEnd(TslPoint through, bool start);
    std::vector<CLineShape*> GetFrameLines();
    bool SnapToPlan(TslPoint& point) const;

    CObjectList m_seams;
    // What the cut order compares, taken from a cut's shape.
    struct CutKey {
        double net;
        double box;
        int left;
        int top;
    };
    static CutKey MakeCutKey(CShape* cut);
    static bool CutKeyBefore(const CutKey& a, const CutKey& b);
    void SortHeldCuts();
    // Takes the cut out of the list and destroys it.
    void DropCut(CPlanRegionCutShape* cut);

    CObjectList m_cuts;
    int32_t m_cutSortHolds = 0;
    bool m_cutsUnsorted = false;
    // While held: the keys of the leading cuts, which are in order; the cuts
    // after them were added since and are sorted in at the next read.
    std::vector<CutKey> m_heldKeys;
    // While held: where each cut stands in the list. A cut dropped while held
    // leaves an empty place there until the next read.
    std::unordered_map<const void*, int> m_heldPositions;
    CMaterial* m_material = nullptr;
    int32_t m_direction = 1;
    int32_t m_maxTSeamCount = 3;
    TslPoint m_patternStart { 0, 0 };
    int32_t m_footLength = 3048;
    void* m_frameReference = nullptr;
    int32_t m_inFrame = 0;
    int32_t m_frameDepth = 0;
    double m_frameAngle = 0.0;
    // The outline and holes as they were before the frame turned them, put
    // back when it is left: a turn there and back rounds twice, and an arc
    // side whose points are laid out from values a unit off has another
    // area, so a region laid out once measured otherwise than one never laid
    // out.
    CTurnRecord m_frameRecord;
    int32_t m_word1 = 0;
    int32_t m_layoutDirty = 1;
    CObjectList m_extraShapes;
    TslPoint m_patternOffset { 0, 0 };
    int32_t m_seamFlag = 1;
    int32_t m_word2 = 0;
    int32_t m_markedCutCount = 0;
    // Set while a seam move replaces following seams, so that the caller
    // rebuilds the cuts even when the move itself is refused.
    bool m_seamsReplaced = false;
    // Each point of the region's outline and its pattern start as the turn
    // into the layout frame placed it, with the point it was in the plan.
    // Turned in and back, a point is rounded to the grid twice and may move;
    // a point still at its place in the frame goes back exactly, so that no
    // layout moves the outline, the pattern start, or the corners that cuts
    // and seams share with them.
    std::vector<std::pair<TslPoint, TslPoint>> m_framePoints;
};
