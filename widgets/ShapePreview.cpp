#include "widgets/ShapePreview.h"

#include "TslModel/geometry/SegmentGeometry.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kMargin = 16;

int32_t Scaled(double offset, double scale)
{
    return static_cast<int32_t>(std::trunc(offset / scale + 0.5)) + kMargin;
}

} // namespace

CShapePreview::CShapePreview(QWidget* parent)
    : QWidget(parent)
{
}

void CShapePreview::SetOutline(const TslPoint* points, int count, const TslRect& bounds)
{
    if (!points || count <= 0)
        return;
    m_points.assign(points, points + count);
    m_bounds = bounds;
    m_needsFitting = true;
    m_fitted = false;
    update();
}

void CShapePreview::SetHighlight(int edge)
{
    m_highlight = edge;
    update();
}

bool CShapePreview::Fit()
{
    const double width = m_bounds.Width();
    const double height = m_bounds.Height();
    const int clientWidth = this->width();
    const int clientHeight = this->height();
    // Scaling a flat outline or into a control without room inside its
    // margins would divide by zero; such an outline is not drawn.
    if (width <= 0 || height <= 0 || clientWidth <= 2 * kMargin || clientHeight <= 2 * kMargin)
        return false;
    const double sx = width / (clientWidth - 2 * kMargin);
    const double sy = height / (clientHeight - 2 * kMargin);
    for (TslPoint& point : m_points) {
        point.x = Scaled(static_cast<double>(point.x) - m_bounds.left, sx);
        point.y = Scaled(static_cast<double>(point.y) - m_bounds.top, sy);
    }
    m_bounds = TslRect { kMargin, kMargin, Scaled(width, sx), Scaled(height, sy) };
    return true;
}

void CShapePreview::paintEvent(QPaintEvent*)
{
    if (m_points.empty())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_needsFitting) {
        m_fitted = Fit();
        m_needsFitting = false;
    }
    if (!m_fitted)
        return;
    const int count = static_cast<int>(m_points.size());
    auto drawEdge = [&](int edge) {
        const TslPoint& a = m_points[edge];
        const TslPoint& b = m_points[(edge + 1) % count];
        painter.drawLine(a.x, a.y, b.x, b.y);
    };
    painter.setPen(QPen(Qt::blue, 3, Qt::SolidLine));
    for (int edge = 0; edge < count; ++edge)
        drawEdge(edge);
    if (m_highlight >= 0 && m_highlight < count) {
        painter.setPen(QPen(Qt::red, 3, Qt::SolidLine));
        drawEdge(m_highlight);
    }
}

void CShapePreview::mousePressEvent(QMouseEvent* event)
{
    m_highlight = -1;
    const QPoint at = event->position().toPoint();
    const TslRect square { at.x() - 2, at.y() - 2, at.x() + 2, at.y() + 2 };
    const int count = m_fitted ? static_cast<int>(m_points.size()) : 0;
    for (int edge = 0; edge < count; ++edge) {
        if (SegmentIntersectsRect(m_points[edge], m_points[(edge + 1) % count], &square)) {
            m_highlight = edge;
            emit EdgeClicked();
            break;
        }
    }
    update();
    QWidget::mousePressEvent(event);
}
