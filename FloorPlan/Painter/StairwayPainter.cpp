#include "FloorPlan/Painter/StairwayPainter.h"

#include "FloorPlan/MemDC.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/StairwayFloorShape.h"
#include "TslModel/shapes/LineShape.h"

namespace {

constexpr TslColorRef kStairLineColour = 0x969696u;
// The two side lines and the foot line are the floor's outline, drawn with it.
constexpr int kFirstStairLine = 3;

} // namespace

void CStairwayPainter::DrawRoom(CMemDC* dc, CRoomShape* room, CPaintStyle* style)
{
    if (dc == nullptr || room == nullptr || style == nullptr) {
        return;
    }
    m_lastFloor = dynamic_cast<CStairwayFloorShape*>(room->GetFloor());
    m_lastStyle = style;
    try {
        CShapePainter::DrawRoom(dc, room, style);
    } catch (...) {
        m_lastFloor = nullptr;
        m_lastStyle = nullptr;
        throw;
    }
    m_lastFloor = nullptr;
    m_lastStyle = nullptr;
}

void CStairwayPainter::DrawFloor(CMemDC* dc, CFloorShape* floor, CPaintStyle* style)
{
    m_lastFloor = dynamic_cast<CStairwayFloorShape*>(floor);
    m_lastStyle = style;
    CShapePainter::DrawFloor(dc, floor, style);
}

void CStairwayPainter::AfterPlanRegion(CMemDC* dc)
{
    if (dc == nullptr || m_lastFloor == nullptr || m_lastStyle == nullptr || m_lastFloor->GetSideCount() < 3) {
        return;
    }
    const CPen previous = dc->SelectPen(CPen(PS_SOLID, 1, kStairLineColour));
    dc->SetBkMode(TRANSPARENT);
    for (int i = kFirstStairLine; i < m_lastFloor->GetSideCount(); ++i) {
        if (CLineShape* line = m_lastFloor->GetSideAt(i)) {
            const TslPoint head = line->GetHead();
            const TslPoint tail = line->GetTail();
            dc->MoveTo(head.x, head.y);
            dc->LineTo(tail.x, tail.y);
        }
    }
    dc->SelectPen(previous);
    dc->SetBkMode(OPAQUE);
}

CStairwayPainter* GetStairwayPainter()
{
    static CStairwayPainter painter;
    return &painter;
}
