#include "dialogs/materials/TilePatternPreview.h"

#include "materials/Material.h"
#include "materials/TilePattern.h"
#include "materials/TilePatternRenderer.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

CTilePatternPreview::CTilePatternPreview(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(160, 120);
}

void CTilePatternPreview::SetPattern(const CTilePattern* pattern)
{
    m_pattern = pattern;
    update();
}

double CTilePatternPreview::Scale() const
{
    if (m_pattern == nullptr || m_pattern->GetTileCount() == 0)
        return 0.0;
    const TslRect extent = m_pattern->GetExtent(0);
    const double across = std::max<double>(extent.right - extent.left, 1.0);
    return width() / (3.0 * across);
}

void CTilePatternPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect(), Qt::white);
    const double scale = Scale();
    if (scale <= 0.0)
        return;
    const TslRect area { 0, 0, static_cast<int>(std::ceil(width() / scale)), static_cast<int>(std::ceil(height() / scale)) };
    const std::vector<TslPatternPiece> pieces
        = GetTilePatternRenderer()->LayOut(*m_pattern, area, m_pattern->GetRotateAngle(), TslPoint { 0, 0 });
    painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1));
    for (const TslPatternPiece& piece : pieces) {
        QPolygonF polygon;
        for (const TslDPoint& corner : piece.corners)
            polygon << QPointF(corner.x * scale, corner.y * scale);
        const TslColorRef color = piece.material != nullptr ? piece.material->GetDisplayColor() : TslRgb(255, 255, 255);
        painter.setBrush(QColor(TslRedOf(color), TslGreenOf(color), TslBlueOf(color)));
        painter.drawPolygon(polygon);
    }
}
