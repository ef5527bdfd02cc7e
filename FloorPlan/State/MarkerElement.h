#pragma once

#include "TslModel/shapes/Shape.h"

class CLineShape;
class CMemDC;

// A drawing element of the tools' feedback that is no part of the model but
// speaks the shape protocol, so that code written for shapes can place,
// turn, move and destroy it. It has no outline, no children and no copy.
class CMarkerElement : public CShape {
public:
    CMarkerElement() = default;
    ~CMarkerElement() override = default;

    CShape* HitTest(int x, int y) override;
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;
    CShape* Clone(CShape* parent, CShape* owner) override;

    virtual int GetCategory() { return m_category; }
    virtual void SetCategory(int category) { m_category = category; }

    virtual void Draw(CMemDC* dc) = 0;
    // The element measures this side (which becomes its parent).
    virtual void SetSide(CLineShape* side) = 0;
    virtual void SetPoints(int x1, int y1, int x2, int y2) = 0;

private:
    int32_t m_category = 0;
};
