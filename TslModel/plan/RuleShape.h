#pragma once

#include "TslModel/shapes/Shape.h"
#include "core/ObjectList.h"

#include <string>

class CLineShape;

// A dimension line between two points of the plan (RULE, type 25), labelled
// with its length: the line from start to end and an open arrowhead of two
// strokes at each end, five LINE shapes with the rule as parent (they follow
// its anchor, which is placed at the start), rebuilt from the line's ends.
// Each end carries a drag handle. The rule owns its lines and its handles.
class CRuleShape : public CShape {
public:
    // Arrowhead strokes are 2500 long and open 30 degrees off the line: they
    // reach 2165 along it and exactly 1250 across.
    static constexpr int kStrokeAlong = 2165;
    static constexpr int kStrokeAcross = 1250;

    CRuleShape(CShape* parent, CShape* owner, int x1, int y1, int x2, int y2);
    ~CRuleShape() override;

    int GetType() override;
    // The line's start and end; the count is always 2.
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;
    // Around the line and the four strokes.
    TslRect GetBoundingRect() override;
    // The first of the five lines that the point hits (the line itself, as
    // its own hit test answers), or null.
    CShape* HitTest(int x, int y) override;
    CShape* Clone(CShape* parent, CShape* owner) override;
    void Rotate(double angle, int cx, int cy) override;
    void KeepTurnState(CTurnRecord& record) override;
    // Moving the anchor, directly or by mirroring and turning, is reported.
    void SetPosition(int x, int y) override;
    void Offset(int dx, int dy) override;
    // Rebuilds the five lines from the line's ends.
    void NotifyChanged() override;
    int GetChildCount() override;
    CShape* GetChildAt(int index) override;
    CShape* HitTestChild(int x, int y) override;

    virtual void SetEnds(int x1, int y1, int x2, int y2);
    virtual void GetEnds(TslPoint* start, TslPoint* end);
    virtual void RebuildLines();
    virtual int GetLineCount();
    // 0 the line, 1 and 2 the start strokes, 3 and 4 the end strokes; null
    // out of range.
    virtual CLineShape* GetLineAt(int index);
    // The length in the settings' measurement system and unit.
    virtual std::string GetText();
    // The line's length, rounded half away from zero.
    virtual int GetLength();

    void BuildLines(int x1, int y1, int x2, int y2);
    void BuildHandles();

private:
    CLineShape* m_lines[5] = { nullptr, nullptr, nullptr, nullptr, nullptr };
    CObjectList m_children;
};

// Widens the rectangle to take in the point.
void ExtendRect(TslRect& rect, int x, int y);
