#include "dialogs/materials/TileGridEditor.h"

#include "materials/Material.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr int kMargin = 12;
// A quarter inch: finer steps cannot be hit with the mouse.
constexpr int32_t kSmallestStep = 64;

QColor ColorOf(const CMaterial* material)
{
    const TslColorRef color = material != nullptr ? material->GetDisplayColor() : TslRgb(255, 255, 255);
    return QColor(TslRedOf(color), TslGreenOf(color), TslBlueOf(color));
}

bool Overlap(const TslRect& a, const TslRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

} // namespace

CTileGridEditor::CTileGridEditor(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(240, 200);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void CTileGridEditor::SetTiles(const std::vector<Tile>& tiles)
{
    m_tiles = tiles;
    m_selected = -1;
    m_dragging = false;
    UpdateScale();
    update();
}

void CTileGridEditor::SetCurrentTile(CMaterial* material, bool turned)
{
    m_current = material;
    m_currentTurned = turned;
    UpdateScale();
    update();
}

void CTileGridEditor::SetRepeats(TslPoint across, TslPoint down)
{
    m_across = across;
    m_down = down;
    update();
}

TslRect CTileGridEditor::TileRect(const Tile& tile)
{
    const int32_t width = tile.material != nullptr ? tile.material->GetWidth() : 0;
    const int32_t length = tile.material != nullptr ? tile.material->GetLength() : 0;
    const int32_t across = tile.turned ? length : width;
    const int32_t down = tile.turned ? width : length;
    return { tile.position.x, tile.position.y, tile.position.x + across, tile.position.y + down };
}

int32_t CTileGridEditor::GetGridStep() const
{
    int32_t step = 0;
    auto take = [&step](const CMaterial* material) {
        if (material != nullptr)
            step = std::gcd(std::gcd(step, material->GetWidth()), material->GetLength());
    };
    take(m_current);
    for (const Tile& tile : m_tiles)
        take(tile.material);
    return std::max(step, kSmallestStep);
}

void CTileGridEditor::UpdateScale()
{
    if (m_dragging)
        return;
    // Room for the tiles laid so far and two more of the largest size.
    int64_t span = 0;
    int64_t largest = 0;
    for (const Tile& tile : m_tiles) {
        const TslRect r = TileRect(tile);
        span = std::max<int64_t>(span, std::max(r.right, r.bottom));
        largest = std::max<int64_t>(largest, std::max(r.Width(), r.Height()));
    }
    if (m_current != nullptr)
        largest = std::max<int64_t>(largest, std::max(m_current->GetWidth(), m_current->GetLength()));
    span = std::max<int64_t>(span + 2 * largest, 4 * largest);
    if (span <= 0)
        span = 12192;
    const int room = std::max(1, std::min(width(), height()) - 2 * kMargin);
    m_scale = static_cast<double>(room) / static_cast<double>(span);
}

QPoint CTileGridEditor::ToPixel(TslPoint point) const
{
    return QPoint(kMargin + static_cast<int>(std::lround(point.x * m_scale)),
        kMargin + static_cast<int>(std::lround(point.y * m_scale)));
}

TslPoint CTileGridEditor::ToPattern(QPoint pixel) const
{
    return { static_cast<int32_t>(std::lround((pixel.x() - kMargin) / m_scale)),
        static_cast<int32_t>(std::lround((pixel.y() - kMargin) / m_scale)) };
}

TslPoint CTileGridEditor::Snap(TslPoint point) const
{
    const int32_t step = GetGridStep();
    auto snap = [step](int32_t value) {
        return std::max<int32_t>(0, static_cast<int32_t>(std::lround(static_cast<double>(value) / step)) * step);
    };
    return { snap(point.x), snap(point.y) };
}

int CTileGridEditor::TileAt(TslPoint point) const
{
    // The last laid lies on top.
    for (int i = static_cast<int>(m_tiles.size()) - 1; i >= 0; --i) {
        const TslRect r = TileRect(m_tiles[static_cast<size_t>(i)]);
        if (point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom)
            return i;
    }
    return -1;
}

bool CTileGridEditor::Fits(const Tile& tile, int ignore) const
{
    const TslRect r = TileRect(tile);
    for (size_t i = 0; i < m_tiles.size(); ++i)
        if (static_cast<int>(i) != ignore && Overlap(r, TileRect(m_tiles[i])))
            return false;
    return true;
}

void CTileGridEditor::DeleteTile(int index)
{
    if (index < 0 || index >= static_cast<int>(m_tiles.size()))
        return;
    m_tiles.erase(m_tiles.begin() + index);
    m_selected = -1;
    m_dragging = false;
    UpdateScale();
    update();
    emit TilesChanged();
}

void CTileGridEditor::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    const TslPoint at = ToPattern(event->position().toPoint());
    const int hit = TileAt(at);
    if (event->button() == Qt::RightButton) {
        DeleteTile(hit);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (hit >= 0) {
        m_selected = hit;
        m_dragging = true;
        const TslPoint corner = m_tiles[static_cast<size_t>(hit)].position;
        m_grip = { at.x - corner.x, at.y - corner.y };
        update();
        return;
    }
    if (m_current == nullptr)
        return;
    // The grid point at or before the click, so that the tile covers it.
    const int32_t step = GetGridStep();
    Tile tile { m_current, { std::max(0, at.x / step * step), std::max(0, at.y / step * step) }, m_currentTurned };
    if (!Fits(tile, -1))
        return;
    m_tiles.push_back(tile);
    m_selected = static_cast<int>(m_tiles.size()) - 1;
    UpdateScale();
    update();
    emit TilesChanged();
}

void CTileGridEditor::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || m_selected < 0)
        return;
    const TslPoint at = ToPattern(event->position().toPoint());
    Tile moved = m_tiles[static_cast<size_t>(m_selected)];
    moved.position = Snap({ at.x - m_grip.x, at.y - m_grip.y });
    if (moved.position == m_tiles[static_cast<size_t>(m_selected)].position || !Fits(moved, m_selected))
        return;
    m_tiles[static_cast<size_t>(m_selected)] = moved;
    update();
    emit TilesChanged();
}

void CTileGridEditor::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    UpdateScale();
    update();
}

void CTileGridEditor::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) && m_selected >= 0) {
        DeleteTile(m_selected);
        return;
    }
    QWidget::keyPressEvent(event);
}

void CTileGridEditor::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateScale();
}

void CTileGridEditor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect(), Qt::white);

    const int32_t step = GetGridStep();
    const double pixelsPerStep = step * m_scale;
    if (pixelsPerStep >= 4.0) {
        painter.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 1));
        for (double x = kMargin; x < width(); x += pixelsPerStep)
            painter.drawLine(QPointF(x, kMargin), QPointF(x, height()));
        for (double y = kMargin; y < height(); y += pixelsPerStep)
            painter.drawLine(QPointF(kMargin, y), QPointF(width(), y));
    }

    auto drawTile = [&](const Tile& tile, TslPoint offset, bool faint) {
        TslRect r = TileRect(tile);
        const QPoint topLeft = ToPixel({ r.left + offset.x, r.top + offset.y });
        const QPoint bottomRight = ToPixel({ r.right + offset.x, r.bottom + offset.y });
        QColor fill = ColorOf(tile.material);
        if (faint)
            fill = QColor((fill.red() + 3 * 255) / 4, (fill.green() + 3 * 255) / 4, (fill.blue() + 3 * 255) / 4);
        painter.setBrush(fill);
        painter.drawRect(QRect(topLeft, bottomRight).adjusted(0, 0, -1, -1));
    };
    // The neighbouring repeats, so that gaps and overlaps between repeats
    // show while the user lays the tiles.
    painter.setPen(QPen(QColor(0xC8, 0xC8, 0xC8), 1));
    if (m_across.x > 0 && m_down.y > 0) {
        for (int a = -1; a <= 1; ++a)
            for (int b = -1; b <= 1; ++b) {
                if (a == 0 && b == 0)
                    continue;
                const TslPoint offset { a * m_across.x + b * m_down.x, a * m_across.y + b * m_down.y };
                for (const Tile& tile : m_tiles)
                    drawTile(tile, offset, true);
            }
    }
    for (size_t i = 0; i < m_tiles.size(); ++i) {
        const bool selected = static_cast<int>(i) == m_selected;
        painter.setPen(QPen(selected ? QColor(0, 0, 0xFF) : QColor(0x60, 0x60, 0x60), selected ? 2 : 1));
        drawTile(m_tiles[i], {}, false);
    }
}
