#pragma once

#include "TslModel/shapes/Shape.h"

#include <array>
#include <cstddef>

struct TslSide;

// One side of an outline (LINE, type 2): a segment from head to tail, or a
// circular arc over that chord when arcs are allowed and the arc height is
// above 0.5 in magnitude. Head and tail are kept relative to the line's own
// position; twelve interior points of an arc are computed whenever the
// geometry changes so that outline queries, hit tests and painting need no
// trigonometry. Reports nothing to the hub itself.
class CLineShape : public CShape {
public:
    static constexpr int kArcPointCount = 12;

    // Head and tail are absolute; the line is placed at its head. Arcs are
    // allowed unless arcsAllowed is 0.
    CLineShape(int headX, int headY, int tailX, int tailY, CShape* parent, CShape* owner, double arcHeight,
        int arcsAllowed);
    // The same from the side's absolute ends and height, where the caller
    // has the parent's absolute position at hand (a shape making its own
    // sides): no walk up the parents. Arcs are allowed.
    CLineShape(const TslSide& side, const TslPoint& parentAt, CShape* parent, CShape* owner);
    // Copies every line field of the source.
    CLineShape(CLineShape& source, CShape* parent, CShape* owner);
    // The same for a copy of the source's parent that stands where that
    // parent stands (a polygon copying its sides): the source's offset from
    // its parent is the copy's from the new one, with no walk up either's
    // parents.
    struct CSameOffset { };
    CLineShape(CLineShape& source, CShape* parent, CShape* owner, CSameOffset);

    int GetType() override;
    CShape* HitTest(int x, int y) override;
    // 2 points for a straight line, 2 + 12 for an arc: head, interior points,
    // tail. With a smaller capacity only the count is set.
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;
    // A plain line of the same geometry: colour, width, line type and mode
    // start at their defaults.
    CShape* Clone(CShape* parent, CShape* owner) override;
    void MirrorX(int x, int y) override;
    void MirrorY(int x, int y) override;
    void Rotate(double angle, int cx, int cy) override;
    void KeepTurnState(CTurnRecord& record) override;
    void NotifyChanged() override;

    virtual TslPoint GetHead();
    virtual TslPoint GetTail();
    // GetHead and GetTail at once, with one walk up the parents for both.
    // A kind that gives its ends otherwise (a seam, by its pieces) gives
    // them here alike.
    virtual void GetEnds(TslPoint& head, TslPoint& tail);
    // What CLineShape::GetHead gives, for a shape asking for all its sides'
    // heads with its own position (parentAt) found once: a side standing on
    // that shape needs no walk of its own, any other side walks as before.
    TslPoint HeadOn(const CShape* parent, const TslPoint& parentAt)
    {
        if (m_parent != parent)
            return CLineShape::GetHead();
        return { parentAt.x + m_x + m_head.x, parentAt.y + m_y + m_head.y };
    }
    // Whether a line's two ends are one point, read without finding where
    // the line stands: both are offsets from its one position. (A kind that
    // gives its ends otherwise answers by GetEnds.)
    bool EndsCoincide() const { return m_head == m_tail; }
    virtual TslPoint GetMidPoint();
    virtual void SetHead(int x, int y);
    virtual void SetTail(int x, int y);
    virtual double GetArcHeight();
    virtual void SetArcHeight(double height);
    virtual int GetColor();
    virtual void SetColor(int color);
    virtual int GetWidth();
    virtual void SetWidth(int width);
    // 0 solid, 1 dotted.
    virtual int GetLineType();
    virtual void SetLineType(int lineType);
    // The chord length.
    virtual double GetLength();
    virtual void Reverse();
    // 1 when arcs are allowed, else 0.
    virtual int IsArcAllowed();
    // Takes the other line's place, geometry and drawing attributes; keeps
    // this line's point mode and arcs-allowed flag.
    virtual void CopyFrom(CLineShape* other);
    // CopyFrom a new line of the side's ends and height: the drawing
    // attributes go back to a new line's.
    void CopyFromSide(const TslSide& side);
    ~CLineShape() override;
    // 1: interior points circumscribe the arc; 0: they lie on it.
    virtual void SetArcPointMode(int mode);
    virtual void Reset();

    bool IsArc() const;
    void ClampArcHeight();
    void RecomputeArcPoints();

    int GetArcPointMode() const { return m_arcPointMode; }

private:
    static constexpr int32_t kNewColor = 0;
    static constexpr int32_t kNewWidth = 1;
    static constexpr int32_t kNewLineType = 0;

    TslPoint m_head;
    TslPoint m_tail;
    double m_arcHeight = 0.0;
    bool m_arcsAllowed = true;
    int32_t m_color = kNewColor;
    int32_t m_width = kNewWidth;
    int32_t m_lineType = kNewLineType;
    int32_t m_arcPointMode = 1;
    std::array<TslPoint, kArcPointCount> m_arcPoints {};
    int32_t m_arcPointCount = kArcPointCount;
};
