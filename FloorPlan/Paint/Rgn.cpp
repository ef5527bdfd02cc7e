#include "FloorPlan/Paint/Rgn.h"

#include <QPolygon>

#include <algorithm>

bool CRgn::CreateDeviceRectRgn(int x1, int y1, int x2, int y2)
{
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    m_region = QRegion(left, top, std::max(x1, x2) - left, std::max(y1, y2) - top);
    return true;
}

bool CRgn::CreateDevicePolygonRgn(const TslPoint* points, int count, int fillMode)
{
    if (points == nullptr || count < 0) {
        return false;
    }
    QPolygon polygon(count);
    for (int i = 0; i < count; ++i) {
        polygon.setPoint(i, points[i].x, points[i].y);
    }
    m_region = QRegion(polygon, fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    return true;
}

bool CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode)
{
    if (a == nullptr || !a->HasHandle()) {
        return false;
    }
    if (mode == RGN_COPY) {
        m_region = *a->m_region;
        return true;
    }
    if (b == nullptr || !b->HasHandle()) {
        return false;
    }
    const QRegion& first = *a->m_region;
    const QRegion& second = *b->m_region;
    switch (mode) {
    case RGN_AND:
        m_region = first.intersected(second);
        return true;
    case RGN_OR:
        m_region = first.united(second);
        return true;
    case RGN_XOR:
        m_region = first.xored(second);
        return true;
    case RGN_DIFF:
        m_region = first.subtracted(second);
        return true;
    default:
        return false;
    }
}

bool CRgn::OffsetRgn(int dx, int dy)
{
    if (!m_region) {
        return false;
    }
    m_region->translate(dx, dy);
    return true;
}

TslRect CRgn::GetRgnBox() const
{
    if (!m_region || m_region->isEmpty()) {
        return {};
    }
    const QRect box = m_region->boundingRect();
    return { box.left(), box.top(), box.left() + box.width(), box.top() + box.height() };
}

bool CRgn::PtInRegion(int x, int y) const
{
    return m_region && m_region->contains(QPoint(x, y));
}
