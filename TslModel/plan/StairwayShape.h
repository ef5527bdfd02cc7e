#pragma once

#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/StairwayLayoutParts.h"

class CStairwayFloorShape;

// A room whose floor is a flight of stairs (STAIRWAY, type 29): the stair
// measures live in its CStairwayFloorShape; it has no ceiling, and its walls
// 1 and 3 (along the run) start not used. Steps per break is the number of
// steps one run of roll goods covers.
class CStairwayShape : public CRoomShape, public CModelStairwayParts, public CStairwayLayoutParts {
public:
    CStairwayShape(int x, int y, int length, int width, int height, int stairs);
    // Measures, angle, steps per break, flags, floor direction and material
    // of the source, a numbered name and walls without openings.
    CStairwayShape(CStairwayShape& source);
    ~CStairwayShape() override;

    int GetType() override;
    CShape* Clone(CShape* parent, CShape* owner) override;
    int GetChildCount() override;
    CShape* GetChildAt(int index) override;

    virtual int GetLength();
    virtual int GetWidth();
    virtual int GetHeight();
    virtual int GetStairs();
    virtual int GetDirection();
    virtual void SetLength(int value);
    virtual void SetWidth(int value);
    virtual void SetHeight(int value);
    virtual void SetStairs(int value);
    virtual void Rename(const std::string& name);
    int GetStepsPerBreak() override;
    void SetStepsPerBreak(int steps) override;
    virtual void Relayout();

    CStairwayFloorShape* GetStairFloor();

    // CModelRoomParts: the stairway's own angle is its layout angle.
    double GetRoomLayoutAngle() override { return m_angle; }
    // CModelStairwayParts
    int GetStairHeight() override { return GetHeight(); }
    void SetStairHeight(int height) override { SetHeight(height); }
    int GetStairLength() override { return GetLength(); }
    void SetStairLength(int length) override { SetLength(length); }
    int GetStairWidth() override { return GetWidth(); }
    void SetStairWidth(int width) override { SetWidth(width); }
    // CStairwayLayoutParts: the roll layout lays whole steps per strip.
    int GetStepDepth() override;
    int GetStairFloorDirection() override;
    int GetStairFloorWidth() override;

protected:
    int GetExtraBorderCount() override;
    CShape* GetExtraBorderAt(int index) override;

private:
    void MakeFloor(int x, int y, int length, int width, int height, int stairs);

    int32_t m_stepsPerBreak = 0;
};
