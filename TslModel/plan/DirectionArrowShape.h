#pragma once

#include "TslModel/shapes/Shape.h"

class CLineShape;

// The direction marker of a roll cut (type 24, not recorded in the project
// file): three LINE children, a shaft from (0, 800) to (3200, 800) and two
// head strokes to its tip, turned to a layout direction. The arrow owns its
// lines; it has no area, no outline points and no children. The cut that
// makes it moves and turns it into place.
class CDirectionArrowShape : public CShape {
public:
    CDirectionArrowShape(int direction, CShape* parent);

    int OnNotify(CShape* subject, int event) override;
    int IsTransient() override;
    int GetType() override;
    // Around the heads and tails of the three lines.
    TslRect GetBoundingRect() override;
    CShape* HitTest(int x, int y) override;
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;
    // Null: an arrow is copied with Duplicate.
    CShape* Clone(CShape* parent, CShape* owner) override;
    void MirrorX(int x, int y) override;
    void MirrorY(int x, int y) override;
    // The whole figure turns rigidly.
    void Rotate(double angle, int cx, int cy) override;
    void KeepTurnState(CTurnRecord& record) override;
    void NotifyChanged() override;

    virtual int GetDirection();
    // Turns the arrow back to direction 1, then to the code's angle; a code
    // outside 0 to 7 gives the orientation of direction 1 and is stored as
    // given.
    virtual void SetDirection(int direction);
    virtual int GetLineCount();
    // 0 the shaft, 1 and 2 the head strokes; null otherwise.
    virtual CLineShape* GetLine(int index);
    ~CDirectionArrowShape() override;
    // A new arrow with this one's direction, data word, position, owner and
    // parent.
    virtual CDirectionArrowShape* Duplicate();

    // The angle (radians) of a direction code; 0 for codes outside 0 to 7.
    static double GetDirectionAngle(int direction);

private:
    CLineShape* m_lines[3] = { nullptr, nullptr, nullptr };
    int32_t m_direction = 1;
};
