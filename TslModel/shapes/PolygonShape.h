#pragma once

#include "TslModel/shapes/Shape.h"
#include "core/ObjectList.h"

#include <vector>

class CLineShape;
struct TslSide;

// A closed outline (POLYGON, type 3): a ring of CLineShape sides, side i
// running from corner i to corner i + 1 and the last side closing the ring.
// The polygon owns its sides (each has the polygon as parent). Regions and
// plan regions extend this kind and keep its operations in the same order.
//
// Lists handed to the constructors stay the caller's: corner lists hold
// TslPoint*, side lists CLineShape*.
class CPolygonShape : public CShape {
public:
    // From corner points relative to (x, y) (absolute); they are stored
    // clockwise on the screen (reversed when given the other way round) and
    // joined by straight sides. Sides take the polygon's owner, null included.
    CPolygonShape(int x, int y, CObjectList* corners, CShape* parent, CShape* owner);
    // From sides: new sides with the given sides' ends and arc heights.
    CPolygonShape(int x, int y, CObjectList* sides, CShape* parent, CShape* owner, int sidesFlag);
    // The same from sides given by their absolute ends and arc heights.
    CPolygonShape(int x, int y, const TslSide* sides, int count, CShape* parent, CShape* owner);
    // Copy: every side by the line's copy construction; marker 0.
    CPolygonShape(CPolygonShape& source, CShape* parent, CShape* owner);

    // Re-queues a change (event 4) of a plain polygon as its own change.
    int OnNotify(CShape* subject, int event) override;
    int GetType() override;
    // (0, 0, 0, 0) with fewer than 3 outline points; at most 500 considered.
    TslRect GetBoundingRect() override;
    CShape* HitTest(int x, int y) override;
    // Every side's points but its last, in ring order. Points beyond the
    // capacity are counted, not written; a null array only counts.
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;
    CShape* Clone(CShape* parent, CShape* owner) override;
    void MirrorX(int x, int y) override;
    void MirrorY(int x, int y) override;
    void Rotate(double angle, int cx, int cy) override;
    void KeepTurnState(CTurnRecord& record) override;
    // Re-derives the sides from the corner points of a polygon made from
    // points.
    void NotifyChanged() override;

    virtual int GetSideCount();
    virtual CLineShape* GetSideAt(int index);
    virtual int InsertSideAfter(CLineShape* existing, CLineShape* side);
    // Inserts after the index (first for -1 or less, last for count - 1 or
    // more) and moves the neighbours' ends onto the new side. Takes the side
    // over; 0 for a null side.
    virtual int InsertSideAt(int index, CLineShape* side);
    virtual CLineShape* GetPrevSide(CLineShape* side);
    virtual CLineShape* GetNextSide(CLineShape* side);
    // Takes the side out without destroying it (the caller owns it then); the
    // neighbours are not stitched.
    virtual CLineShape* RemoveSideAt(int index);
    virtual int RemoveSide(CLineShape* side);
    virtual int GetPointCount();
    // Corner i is the absolute head of side i; (0, 0) outside the range.
    virtual TslPoint GetPointAt(int index);
    virtual void SetPointAt(int x, int y, int index);
    virtual void CopySidesFrom(CPolygonShape* other);
    // CopySidesFrom a polygon made of these sides (their ends absolute),
    // without making one.
    virtual void CopySidesFromValues(const TslSide* sides, int count);
    // Makes the ring turn clockwise on the screen; always 1.
    virtual int NormalizeOrientation();
    virtual double GetArea();
    virtual double GetPerimeter();
    virtual int GetMarker();
    virtual void SetMarker(int marker);
    virtual void Scale(double factor);
    virtual int IsCircle();
    virtual void SetCircle(int circle);
    ~CPolygonShape() override;
    virtual void Assign(CPolygonShape* other);

    // The corner records of a polygon made from points (relative to the
    // polygon's position); empty for other polygons.
    const std::vector<TslPoint>& GetCornerRecords() const { return m_corners; }

protected:
    void AppendSide(CLineShape* side);
    void BuildSidesFromCorners();

    CObjectList m_sides;
    std::vector<TslPoint> m_corners;
    std::vector<int32_t> m_cornerFlags;
    int32_t m_marker = 0;
    int32_t m_circle = 0;
};

// Puts the side into a ring of CLineShape sides after the one at the index
// (at the front for a negative index, at the end past the last) and joins
// its neighbours to its ends. 0 for a null side, else 1. Takes no ownership.
int InsertSideInRing(CObjectList& sides, int index, CLineShape* side);
