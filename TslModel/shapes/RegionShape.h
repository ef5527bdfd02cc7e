#pragma once

#include "TslModel/shapes/OutlinedShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RefreshableRegion.h"
#include "core/ObjectList.h"

#include <vector>

// An area of the floor plan (REGION, type 8): a closed outline (the polygon
// layer, whose sides the region copies from the polygon it is made from) with
// holes cut out of it. A point inside a hole is not inside the region.
//
// Holes are shapes of their own: POLYGON shapes, HOLE shapes or any shape
// whose outline polygon GetShapeOutline can reach. The region owns the holes
// in its hole list and destroys them with itself. A hole handed to AddHole is
// the region's from then on: it stays in the hole list, or, when it is merged
// into the outline or dropped, it is destroyed before AddHole returns, so the
// caller must not use the pointer again unless the hole is still listed.
//
// The edit handles are built on demand as the region's children and owned by
// it. Plan regions and cut pieces build on this kind. User-interface thread
// only: outline queries work in shared buffers.
class CRegionShape : public CPolygonShape, public COutlinedShape, public CRefreshableRegion {
public:
    // The outline of the source (its sides copied); no holes.
    CRegionShape(CPolygonShape& source, CShape* parent, CShape* owner);
    // From corner points relative to (x, y) (absolute), stored in the
    // polygon's fixed winding; no holes.
    CRegionShape(int x, int y, CObjectList* corners, CShape* parent, CShape* owner);
    // From sides given by their absolute ends and arc heights, placed at (x, y).
    CRegionShape(int x, int y, const TslSide* sides, int count, CShape* parent, CShape* owner);
    // A copy of the outline, the handle flags and every hole; each hole is
    // copied as its own kind (a HOLE stays a HOLE), with the copy as parent.
    CRegionShape(CRegionShape& source, CShape* parent, CShape* owner);

    // Whatever the subject and the event: queues a change (event 4) of the
    // region itself.
    int OnNotify(CShape* subject, int event) override;
    int GetType() override;
    // Null inside a hole; otherwise the outline's hit test.
    CShape* HitTest(int x, int y) override;
    CShape* Clone(CShape* parent, CShape* owner) override;
    void MirrorX(int x, int y) override;
    void MirrorY(int x, int y) override;
    void Rotate(double angle, int cx, int cy) override;
    void KeepTurnState(CTurnRecord& record) override;
    void NotifyChanged() override;
    // The edit handles, rebuilt first when they are out of date.
    int GetChildCount() override;
    CShape* GetChildAt(int index) override;
    // While the editor draws an arc wall (edit mode 100) only arc-side
    // handles are found.
    CShape* HitTestChild(int x, int y) override;
    // The polygon's copy of the sides; the handles are then out of date.
    void CopySidesFrom(CPolygonShape* other) override;
    void CopySidesFromValues(const TslSide* sides, int count) override;

    CPolygonShape* GetOutlinePolygon() override;
    // Lists the hole and places it (PlaceHole at its own absolute position).
    virtual int AddHole(CShape* hole);
    // Takes the hole out of the list and gives it to the caller; null out of
    // range. Reports the change in any case.
    virtual CShape* RemoveHoleAt(int index);
    // 1 when the hole was listed; it is then the caller's. Reports the change
    // in any case.
    virtual int RemoveHole(CShape* hole);
    virtual void RemoveAllHoles();
    virtual int GetHoleCount();
    virtual CShape* GetHoleAt(int index);
    virtual int IsPointInHole(int x, int y);
    // Moves the hole to (x, y), merges it with the holes it overlaps and
    // classifies it against the outline: wholly inside, it is listed (at the
    // end) and the answer is 1; crossing the outline, it is cut out of the
    // outline (when that leaves one piece), destroyed, and the answer is 1;
    // wholly outside, it is destroyed and the answer is 1 when a merge
    // happened, else 0.
    virtual int PlaceHole(int x, int y, CShape* hole);
    virtual int GetOutlineHandles();
    virtual void SetOutlineHandles(int flag);
    virtual int GetHoleHandles();
    virtual void SetHoleHandles(int flag);
    virtual void InvalidateChildren();
    // After an arc or circle edit of a side: the handles are out of date.
    void Refresh(int flag) override;
    ~CRegionShape() override;
    // Appends copies of the other region's outline sides and holes.
    virtual void CopyOutlineAndHoles(CRegionShape* other);

    // Lists a hole that is known to lie inside the outline, without merging
    // or classifying it (boolean results); the region takes it over.
    void AppendHole(CShape* hole);

    // The outline as corner points: appends the source's TslPoint* elements
    // (relative to the region) in the fixed winding, then BuildSides makes
    // one straight side per point with every corner flag 1.
    void SetOutlinePoints(CObjectList* points);
    void BuildSides();
    // Recreates the points and corner flags from the sides: every side's
    // outline points but its last, flag 1 at each side's first point.
    void RebuildPoints();
    // When the outline has no arc points, puts side i on corners i, i + 1.
    void SyncSidesToCorners();
    // The points whose corner flag is set, in order (a buffer that the next
    // call overwrites).
    const TslPoint* GetCornerPoints(int* count);
    // Unites the hole with every other unfixed hole it overlaps when the
    // union is one piece; the others are destroyed. 1 when any merge
    // happened, and the hole is then refreshed (its handles made again for
    // the united outline). The hole itself is left out of the list.
    int MergeHoles(CShape* hole);
    // Takes the hole out of the list and replaces the outline by outline
    // minus hole when that leaves one piece; 1 when the outline changed.
    int CutHoleIntoOutline(CShape* hole);
    // Fills the child list with the handles of the outline and of the
    // unfixed holes, as the two handle flags ask.
    void BuildHandles();
    void AppendHandles(CObjectList* handles);

    // The stored points and their corner flags (relative to the region).
    const std::vector<TslPoint>& GetPoints() const { return m_corners; }
    const std::vector<int32_t>& GetCornerFlags() const { return m_cornerFlags; }

private:
    void ReportChange();

    CObjectList m_holes;
    CObjectList m_children;
    int32_t m_childrenDirty = 1;
    int32_t m_holeHandles = 0;
    int32_t m_outlineHandles = 0;
};

// The polygon that carries a shape's outline: the shape itself for POLYGON
// kinds, the outline of a kind that has one (holes), else null.
CPolygonShape* GetShapeOutline(CShape* shape);
// The signed area of every outline point the shape gives (an arc side by its
// points), as the estimate takes a room's.
double GetOutlinePointsArea(CShape* shape);
