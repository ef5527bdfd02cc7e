#include "FloorPlan/State/MarkerLine.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/Painter/PainterSupport.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/geometry/SegmentGeometry.h"
#include "TslModel/shapes/LineShape.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"

#include <algorithm>
#include <cmath>

namespace {

// The marker's own kind; the model never holds one.
constexpr int kMarkerType = 33;
constexpr int kHitSlack = 250;
constexpr int kArrowWidth = 1000;
// 1000 * sqrt(3), rounded: the arrowheads are 60-degree barbs.
const int kArrowLength = static_cast<int>(1000.0 * std::sqrt(3.0) + 0.5);

} // namespace

int CMarkerLine::GetType()
{
    return kMarkerType;
}

CShape* CMarkerLine::HitTest(int x, int y)
{
    const TslRect probe { x - kHitSlack, y - kHitSlack, x + kHitSlack, y + kHitSlack };
    return SegmentIntersectsRect(m_d1, m_d2, &probe) ? this : nullptr;
}

TslRect CMarkerLine::GetBoundingRect()
{
    const TslPoint points[] = { m_p1, m_p2, m_e1, m_e2 };
    return BoundsOfPoints(points, 4);
}

void CMarkerLine::SetSide(CLineShape* side)
{
    SetParent(side);
    if (side != nullptr) {
        m_p1 = side->GetHead();
        m_p2 = side->GetTail();
    }
}

void CMarkerLine::SetPoints(int x1, int y1, int x2, int y2)
{
    m_p1 = { x1, y1 };
    m_p2 = { x2, y2 };
}

void CMarkerLine::SetOffset(int ox, int oy)
{
    m_ox = ox;
    m_oy = oy;
}

void CMarkerLine::Layout(CMemDC* dc)
{
    const double theta = GetVectorAngle(m_p1, m_p2, true);
    double sine = 0.0;
    double cosine = 1.0;
    GetUnitVector(m_p1, m_p2, sine, cosine);
    // The segment along +x from its first point.
    TslPoint along = m_p2;
    RotatePoints(m_p1.x, m_p1.y, -sine, cosine, &along, 1);

    const int out = 2 * m_extension / 3;
    m_d1 = { m_p1.x + m_ox, m_p1.y + m_oy - out };
    m_d2 = { along.x + m_ox, along.y + m_oy - out };
    m_arrows[0] = { m_d1.x + kArrowLength, m_d1.y - kArrowWidth };
    m_arrows[1] = { m_d1.x + kArrowLength, m_d1.y + kArrowWidth };
    m_arrows[2] = { m_d2.x - kArrowLength, m_d2.y - kArrowWidth };
    m_arrows[3] = { m_d2.x - kArrowLength, m_d2.y + kArrowWidth };

    const double dx = static_cast<double>(m_p2.x) - m_p1.x;
    const double dy = static_cast<double>(m_p2.y) - m_p1.y;
    std::string text;
    m_label = GetUnitService()->FormatLength(text, static_cast<int>(std::sqrt(dx * dx + dy * dy)),
        GetSystemSetting()->GetMeasurementSystem(), 0, 0, 0);
    int third = 0;
    if (dc != nullptr && std::fabs(theta) < 90.0) {
        const QFont font = dc->SelectFont(PainterFont(GetSystemSetting()->GetDimensionFont()));
        third = PixelsToWorld(TextPixels(dc, m_label).width()) / 3;
        dc->SelectFont(font);
    }
    // The label sits over the middle of the dimension line, pulled back by a
    // third of its width so that it reads centred along a left-to-right line.
    const double sumX = static_cast<double>(m_d1.x) + m_d2.x + 1;
    const double sumY = static_cast<double>(m_d1.y) + m_d2.y + 1;
    m_labelPoint = { -static_cast<int>(std::trunc(-sumX / 2)) - third, static_cast<int>(std::trunc(sumY / 2)) };

    m_e1 = { m_p1.x + m_ox, m_p1.y + m_oy - m_extension };
    m_e2 = { along.x + m_ox, along.y + m_oy - m_extension };

    TslPoint turned[] = { m_d1, m_d2, m_arrows[0], m_arrows[1], m_arrows[2], m_arrows[3], m_labelPoint, m_e1, m_e2 };
    RotatePoints(m_p1.x, m_p1.y, sine, cosine, turned, 9);
    m_d1 = turned[0];
    m_d2 = turned[1];
    std::copy(turned + 2, turned + 6, m_arrows);
    m_labelPoint = turned[6];
    m_e1 = turned[7];
    m_e2 = turned[8];
}

void CMarkerLine::Draw(CMemDC* dc)
{
    if (dc == nullptr) {
        return;
    }
    Layout(dc);
    const int mode = dc->SetBkMode(TRANSPARENT);
    const TslPoint lines[][2] = {
        { m_p1, m_e1 },
        { m_d1, m_d2 },
        { m_p2, m_e2 },
        { m_d1, m_arrows[0] },
        { m_d1, m_arrows[1] },
        { m_d2, m_arrows[2] },
        { m_d2, m_arrows[3] },
    };
    for (const auto& line : lines) {
        dc->Polyline(line, 2);
    }
    const QFont font = dc->SelectFont(PainterFont(GetSystemSetting()->GetDimensionFont()));
    dc->DrawWorldText(m_labelPoint.x, m_labelPoint.y, m_label);
    dc->SelectFont(font);
    dc->SetBkMode(mode);
}
