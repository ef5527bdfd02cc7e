#pragma once

#include "FloorPlan/State/MarkerLine.h"
#include "core/WorldTypes.h"

class CLineShape;
class CMemDC;

// Shows, while something is placed on a side, how far it lies from the
// side's two ends: one mark from the side's start to the foot of the first
// point on the side, one from the foot of the second point to the side's
// end. The side is not owned and is read again on every update.
class CSideMarker {
public:
    CSideMarker(CLineShape* side, int ax, int ay, int bx, int by, CMemDC* value);
    virtual ~CSideMarker() = default;

    void SetPoints(const TslPoint& a, const TslPoint& b);
    void Update();
    void Draw();
    void SetValue(CMemDC* value);

    const CMarkerLine& GetFirstLine() const { return m_first; }
    const CMarkerLine& GetSecondLine() const { return m_second; }

private:
    TslPoint m_a;
    TslPoint m_b;
    CLineShape* m_side;
    CMemDC* m_value;
    CMarkerLine m_first;
    CMarkerLine m_second;
};
