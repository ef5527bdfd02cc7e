#pragma once

#include "TslModel/plan/FloorShape.h"

class CLineShape;

// The floor of a stairway (FLOOR, type 15): the unrolled covering surface of
// its steps, a band between a left and a right side line, crossed by the
// step lines (the foot line, then alternately the top of a riser and the end
// of a tread), with a border along each side line. Its geometry is rebuilt
// from the step length, width, step height and stair count, not from a room
// outline; the stairway's angle is read from the owner.
//
// The side borders lie inside the band, along the side lines, and the plan
// region lies between their inner edges, so no area is counted twice.
//
// Owns its side lines, step lines and side borders besides what a room
// floor owns.
class CStairwayFloorShape : public CFloorShape {
public:
    CStairwayFloorShape(int x, int y, int stepHeight, int width, int stepLength, int stairCount,
        CShape* parent, CShape* owner);
    ~CStairwayFloorShape() override;

    void Rotate(double angle, int cx, int cy) override;
    void KeepTurnState(CTurnRecord& record) override;
    // Steps and floor region when a dimension changed; side borders and plan
    // region every time.
    void NotifyChanged() override;
    void MirrorChildren(int x, int y, int horizontal) override;

    // Index 0 the left side line, 1 the right one, 2 and above the step lines.
    virtual int GetSideCount();
    virtual CLineShape* GetSideAt(int index);
    virtual int GetStepHeight();
    virtual int GetWidth();
    virtual int GetStepLength();
    virtual int GetStairCount();
    // The setters do not rebuild: the caller runs NotifyChanged.
    virtual void SetStepHeight(int value);
    virtual void SetWidth(int value);
    virtual void SetStepLength(int value);
    virtual void SetStairCount(int value);

    CBorderShape* GetLeftBorder() { return m_leftBorder; }
    CBorderShape* GetRightBorder() { return m_rightBorder; }
    int GetStepLineCount() { return m_stepLines.GetCount(); }

    void BuildSteps();
    void BuildFloorRegion();
    void BuildSideBorders();
    void BuildPlanRegion();
    // Moves the ends of the side lines for a change of the run and the width.
    void MoveSideLines(int runChange, int widthChange);
    // Moves two points by a distance along the run of the stairway.
    void ShiftPoints(TslPoint& first, TslPoint& second, int distance);

private:
    double GetStairAngle();
    // The side line moved by the border height into the band, as a new line
    // (the caller's); the side itself when the height is 0.
    CLineShape* InnerEdge(CLineShape* side, CLineShape* otherSide, int height);

    int32_t m_stepLength = 0;
    int32_t m_width = 0;
    int32_t m_stepHeight = 0;
    int32_t m_stairCount = 0;
    int32_t m_sizeChanged = 1;
    int32_t m_cachedStepLength = 0;
    int32_t m_cachedWidth = 0;
    int32_t m_cachedRun = 0;
    int32_t m_cachedStairCount = 0;
    CLineShape* m_leftSide = nullptr;
    CLineShape* m_rightSide = nullptr;
    CObjectList m_stepLines;
    CBorderShape* m_leftBorder = nullptr;
    CBorderShape* m_rightBorder = nullptr;
};

// Sets the target's ends to the source's moved by the distance across it
// (towards +y in the frame in which the source runs along +x from its head).
void OffsetLineCopy(CLineShape* source, CLineShape* target, int distance);
