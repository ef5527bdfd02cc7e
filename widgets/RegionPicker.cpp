#include "widgets/RegionPicker.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kRingWidth = 10;

QRect Inset(const QRect& rect, int by)
{
    return rect.adjusted(by, by, -by, -by);
}

} // namespace

CRegionPicker::CRegionPicker(QWidget* parent)
    : QWidget(parent)
{
}

void CRegionPicker::AddRing()
{
    if (m_count >= 3)
        return;
    const QRect outer = Inset(rect(), m_count * kRingWidth);
    m_rings[m_count] = QRegion(outer).subtracted(QRegion(Inset(outer, kRingWidth)));
    ++m_count;
    m_selected = m_count;
    update();
}

void CRegionPicker::RemoveRing()
{
    if (m_count == 0)
        return;
    --m_count;
    m_rings[m_count] = QRegion();
    m_selected = m_count;
    update();
}

void CRegionPicker::SetSelectedRing(int ring)
{
    m_selected = ring >= 0 && ring <= m_count ? ring : 0;
    update();
}

void CRegionPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_selected >= 1 && m_selected <= m_count) {
        for (const QRect& part : m_rings[m_selected - 1])
            painter.fillRect(part, QColor(255, 15, 15));
    }
    painter.setPen(QColor(1, 0, 0));
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < m_count; ++i) {
        const QRect box = m_rings[i].boundingRect();
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.drawRect(Inset(box, kRingWidth).adjusted(0, 0, -1, -1));
    }
}

void CRegionPicker::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    for (int i = 0; i < m_count; ++i) {
        if (m_rings[i].contains(at)) {
            m_selected = i + 1;
            emit RingClicked(m_selected);
            update();
            break;
        }
    }
    QWidget::mousePressEvent(event);
}
