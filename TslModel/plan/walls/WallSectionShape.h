#pragma once

#include "TslModel/shapes/Shape.h"
#include "core/ObjectList.h"

#include <vector>

class CLineShape;
class CPolygonShape;
struct TslSide;

// A wall's footprint in the plan (type 6): a closed ring of owned LINE sides,
// side i ending where side i + 1 begins, with the wall's width. A width of 0
// means six inches (1524). The wall it belongs to is held, not owned.
class CWallSectionShape : public CShape {
public:
    static constexpr int kDefaultWidth = 1524;

    // Copies the sides of the source outline (a polygon or another section).
    CWallSectionShape(CShape* source, CShape* wall, int width, CShape* parent, CShape* owner);
    // The same from sides given by their absolute ends and arc heights, the
    // section placed at `at`: the shape a polygon of those sides placed there
    // would give, without the polygon.
    CWallSectionShape(const TslSide* sides, int count, const TslPoint& at, CShape* wall, int width,
        CShape* parent, CShape* owner);
    // The base level of a copy: owner, parent, data word, placed at the
    // source's absolute position, with copies of its sides.
    CWallSectionShape(CWallSectionShape& source, CShape* parent, CShape* owner);

    int OnNotify(CShape* subject, int event) override;
    int IsTransient() override;
    int GetType() override;
    TslRect GetBoundingRect() override;
    CShape* HitTest(int x, int y) override;
    // Each side's points but its last (at most 20 per side); the full count
    // is reported, only what fits is written.
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;
    // A POLYGON copy of the outline.
    CShape* Clone(CShape* parent, CShape* owner) override;
    void MirrorX(int x, int y) override;
    void MirrorY(int x, int y) override;
    void Rotate(double angle, int cx, int cy) override;
    void KeepTurnState(CTurnRecord& record) override;
    void NotifyChanged() override;

    virtual int GetSideCount();
    virtual CLineShape* GetSide(int index);
    virtual int InsertSideAfterSide(CLineShape* existing, CLineShape* side);
    virtual int InsertSideAt(int index, CLineShape* side);
    virtual CLineShape* GetPreviousSide(CLineShape* side);
    virtual CLineShape* GetNextSide(CLineShape* side);
    virtual CLineShape* RemoveSideAt(int index);
    virtual void RemoveSide(CLineShape* side);
    virtual int GetPointCount();
    virtual TslPoint GetPoint(int index);
    virtual void SetPoint(int x, int y, int index);
    virtual void CopySides(CShape* outline);
    virtual int CheckOutline();
    virtual double GetArea();
    virtual double GetPerimeter();
    virtual int GetFirstWord();
    virtual void SetFirstWord(int value);
    virtual void Scale(double factor);
    virtual int GetSecondWord();
    virtual void SetSecondWord(int value);
    virtual CShape* GetWall();
    virtual int GetWidth();
    virtual void SetWidth(int width);
    virtual void Reset(CShape* source, CShape* wall, int width);
    virtual CWallSectionShape* Copy();
    // Gives every side the section's outline corners again, closing the ring.
    void SyncSides();

protected:
    ~CWallSectionShape() override;

private:
    void CopySidesOf(CShape* source);
    std::vector<TslPoint> Points(int limit);

    CObjectList m_sides;
    std::vector<TslPoint> m_pointList;
    int32_t m_growBy = 10;
    int32_t m_firstWord = 0;
    int32_t m_secondWord = 0;
    int32_t m_flag = 0;
    CShape* m_wall = nullptr;
    int32_t m_width = kDefaultWidth;
};
