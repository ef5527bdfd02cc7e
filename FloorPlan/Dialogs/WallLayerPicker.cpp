#include "FloorPlan/Dialogs/WallLayerPicker.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "core/UnitService.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace {

constexpr TslColorRef kWhite = TslRgb(255, 255, 255);

QColor ToQColor(TslColorRef color)
{
    return QColor(TslRedOf(color), TslGreenOf(color), TslBlueOf(color));
}

// A dotted red line between two points with an arrowhead at each end.
void DrawArrowLine(QPainter& painter, QPointF from, QPointF to, double head)
{
    painter.setPen(QPen(Qt::red, 1, Qt::DotLine));
    painter.drawLine(from, to);
    painter.setPen(QPen(Qt::red, 1));
    const double length = std::hypot(to.x() - from.x(), to.y() - from.y());
    if (length <= 0.0)
        return;
    const QPointF unit((to.x() - from.x()) / length, (to.y() - from.y()) / length);
    const QPointF normal(-unit.y(), unit.x());
    for (const auto& [tip, direction] : { std::pair { from, unit }, std::pair { to, -unit } }) {
        const QPointF back = tip + direction * head;
        painter.drawLine(tip, back + normal * (head / 2));
        painter.drawLine(tip, back - normal * (head / 2));
    }
}

} // namespace

CWallLayerPicker::CWallLayerPicker(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(160, 120);
}

CWallLayerPicker::~CWallLayerPicker() = default;

void CWallLayerPicker::SetWallRect(const TslRect& rect)
{
    m_wall = rect;
    Layout();
}

void CWallLayerPicker::resizeEvent(QResizeEvent*)
{
    Layout();
}

void CWallLayerPicker::Layout()
{
    const QRect client = rect();
    const double wallWidth = m_wall.right - m_wall.left;
    const double wallHeight = m_wall.bottom - m_wall.top;
    m_scale = client.height() > 0 ? wallHeight / client.height() : 0.0;
    if (m_scale <= 0.0 || wallWidth / m_scale > client.width())
        m_scale = client.width() > 0 ? wallWidth / client.width() : 0.0;
    // A wall without length or height has no picture to scale into.
    if (m_scale <= 0.0 || !std::isfinite(m_scale)) {
        m_scale = 1.0;
        m_picture = QRect();
        return;
    }
    const int marginX = static_cast<int>((client.width() - wallWidth / m_scale) * 0.5);
    const int marginY = static_cast<int>((client.height() - wallHeight / m_scale) * 0.5);
    m_picture = QRect(QPoint(client.left() + marginX, client.top() + marginY),
        QPoint(client.left() + client.width() - marginX, client.top() + client.height() - marginY));
    // QRect's right and bottom are inclusive; the picture spans left to
    // right exclusive, as a RECT does.
    m_picture.setRight(m_picture.right() - 1);
    m_picture.setBottom(m_picture.bottom() - 1);
}

void CWallLayerPicker::SetLayerCount(int count)
{
    if (count <= 0)
        return;
    const size_t dividers = static_cast<size_t>(count - 1);
    while (m_dividers.size() > dividers)
        m_dividers.erase(m_dividers.begin());
    while (m_dividers.size() < dividers)
        m_dividers.push_back(std::make_unique<CLayerDivider>(this));
    m_dragged = nullptr;
    m_colors.assign(static_cast<size_t>(count), kWhite);
    if (m_selected >= count)
        m_selected = -1;
}

void CWallLayerPicker::SetCutMode(int mode)
{
    m_mode = mode;
}

int CWallLayerPicker::ToPixels(int world) const
{
    return RoundHalfAway(world / m_scale);
}

int CWallLayerPicker::ToWorld(int pixels) const
{
    return RoundHalfAway(pixels * m_scale);
}

bool CWallLayerPicker::SetLayerSizes(const int* sizes, int n)
{
    if (sizes == nullptr || n != GetLayerCount() || n == 1)
        return false;
    long long sum = 0;
    for (size_t k = 0; k < m_dividers.size(); ++k) {
        sum += sizes[k];
        if (sum >= 0)
            m_dividers[k]->m_position = ToPixels(static_cast<int>(sum));
    }
    update();
    return true;
}

int CWallLayerPicker::StackExtent() const
{
    if (m_picture.isNull())
        return 0;
    return IsHorizontalCut() ? m_picture.height() : m_picture.width();
}

int CWallLayerPicker::GetDividerPosition(int index) const
{
    return index >= 0 && index < static_cast<int>(m_dividers.size())
        ? m_dividers[static_cast<size_t>(index)]->m_position
        : 0;
}

int CWallLayerPicker::GetLayerSize(int index) const
{
    const int count = GetLayerCount();
    if (index < 0 || index >= count)
        return 0;
    if (count == 1)
        return IsHorizontalCut() ? m_wall.bottom - m_wall.top : m_wall.right - m_wall.left;
    const int start = index == 0 ? 0 : GetDividerPosition(index - 1);
    const int end = index == count - 1 ? StackExtent() : GetDividerPosition(index);
    return ToWorld(end - start);
}

void CWallLayerPicker::SelectLayer(int index)
{
    if (index < 0 || index >= GetLayerCount())
        return;
    m_selected = index;
    update();
}

void CWallLayerPicker::SetLayerColor(int index, TslColorRef color)
{
    if (index < 0)
        return;
    if (static_cast<size_t>(index) >= m_colors.size())
        m_colors.resize(static_cast<size_t>(index) + 1, kWhite);
    m_colors[static_cast<size_t>(index)] = color;
}

TslColorRef CWallLayerPicker::GetLayerColor(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < m_colors.size() ? m_colors[static_cast<size_t>(index)] : 0;
}

int CWallLayerPicker::PositionToDevice(int position) const
{
    switch (m_mode) {
    case 0:
        return m_picture.bottom() + 1 - position;
    case 1:
        return m_picture.top() + position;
    case 2:
        return m_picture.left() + position;
    default:
        return m_picture.right() + 1 - position;
    }
}

int CWallLayerPicker::DeviceToPosition(const QPoint& point) const
{
    // The pointer is held inside the picture while a divider is dragged.
    const int x = std::clamp(point.x(), m_picture.left(), m_picture.right() + 1);
    const int y = std::clamp(point.y(), m_picture.top(), m_picture.bottom() + 1);
    switch (m_mode) {
    case 0:
        return m_picture.bottom() + 1 - y;
    case 1:
        return y - m_picture.top();
    case 2:
        return x - m_picture.left();
    default:
        return m_picture.right() + 1 - x;
    }
}

QRect CWallLayerPicker::GetLayerRect(int index) const
{
    const int count = GetLayerCount();
    if (index < 0 || index >= count || m_picture.isNull())
        return QRect();
    const int start = PositionToDevice(index == 0 ? 0 : GetDividerPosition(index - 1));
    const int end = PositionToDevice(index == count - 1 ? StackExtent() : GetDividerPosition(index));
    const int low = std::min(start, end);
    const int high = std::max(start, end);
    if (IsHorizontalCut())
        return QRect(QPoint(m_picture.left(), low), QPoint(m_picture.right(), high - 1));
    return QRect(QPoint(low, m_picture.top()), QPoint(high - 1, m_picture.bottom()));
}

QRect CWallLayerPicker::GetDividerHandle(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_dividers.size()))
        return QRect();
    const int at = PositionToDevice(GetDividerPosition(index));
    if (IsHorizontalCut()) {
        const int end = m_picture.right() + 1;
        return QRect(QPoint(end - 4, at - 4), QPoint(end + 4, at + 4));
    }
    const int end = m_picture.bottom() + 1;
    return QRect(QPoint(at - 4, end - 4), QPoint(at + 4, end + 4));
}

void CWallLayerPicker::DrawDimension(QPainter& painter, int layer) const
{
    const QRect box = GetLayerRect(layer);
    if (box.isNull())
        return;
    const double head = std::max(m_picture.width(), m_picture.height()) / 50.0;
    std::string text;
    GetUnitService()->FormatLength(text, GetLayerSize(layer));
    const QString label = QString::fromStdString(text);
    if (IsHorizontalCut()) {
        const int x = ((box.left() + box.right() + 1) / 2) / 2;
        DrawArrowLine(painter, QPointF(x, box.top()), QPointF(x, box.bottom() + 1), head);
        painter.setPen(Qt::red);
        painter.drawText(QPoint(x + 2, box.center().y()), label);
    } else {
        const int y = box.center().y();
        DrawArrowLine(painter, QPointF(box.left(), y), QPointF(box.right() + 1, y), head);
        painter.setPen(Qt::red);
        const int width = painter.fontMetrics().horizontalAdvance(label);
        painter.drawText(QPoint(box.center().x() - width / 2, y + 2 + painter.fontMetrics().ascent()), label);
    }
}

void CWallLayerPicker::paintEvent(QPaintEvent*)
{
    // Drawn into a buffer first so a drag does not flicker.
    QPixmap buffer(size());
    buffer.fill(palette().color(QPalette::Button));
    QPainter painter(&buffer);
    if (!m_picture.isNull()) {
        for (int i = 0; i < GetLayerCount(); ++i) {
            const QRect box = GetLayerRect(i);
            painter.fillRect(box.adjusted(1, 1, -1, -1), ToQColor(GetLayerColor(i)));
        }
        if (m_selected >= 0 && m_selected < GetLayerCount()) {
            const QRect box = GetLayerRect(m_selected).adjusted(1, 2, -2, -2);
            painter.setPen(QPen(Qt::red, 3));
            painter.drawPolygon(QPolygon(box));
        }
        painter.setPen(QPen(Qt::black, 0));
        painter.drawLine(m_picture.topLeft(), m_picture.topRight());
        painter.drawLine(m_picture.bottomLeft(), m_picture.bottomRight());
        for (size_t k = 0; k < m_dividers.size(); ++k) {
            const CLayerDivider& divider = *m_dividers[k];
            const int at = PositionToDevice(divider.m_position);
            painter.setPen(divider.m_hot != 0 ? QPen(Qt::red, 2) : QPen(Qt::black, 0));
            if (IsHorizontalCut())
                painter.drawLine(m_picture.left(), at, m_picture.right(), at);
            else
                painter.drawLine(at, m_picture.top(), at, m_picture.bottom());
            const QRect handle = GetDividerHandle(static_cast<int>(k));
            if (divider.m_hot != 0) {
                painter.fillRect(handle, Qt::red);
            } else {
                painter.fillRect(handle, Qt::black);
                painter.fillRect(handle.adjusted(1, 1, -1, -1), QColor(255, 255, 0));
            }
            if (divider.m_hot != 0) {
                DrawDimension(painter, static_cast<int>(k));
                DrawDimension(painter, static_cast<int>(k) + 1);
            }
        }
    }
    painter.end();
    QPainter(this).drawPixmap(0, 0, buffer);
}

void CWallLayerPicker::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_picture.isNull())
        return;
    const QPoint point = event->position().toPoint();
    for (size_t k = 0; k < m_dividers.size(); ++k) {
        if (GetDividerHandle(static_cast<int>(k)).contains(point)) {
            m_dragged = m_dividers[k].get();
            m_dragged->m_savedPosition = m_dragged->m_position;
            m_dragged->m_state = 0;
            m_dragged->m_hot = 1;
            m_selected = -1;
            update();
            return;
        }
    }
    for (int i = 0; i < GetLayerCount(); ++i) {
        if (GetLayerRect(i).contains(point)) {
            SelectLayer(i);
            emit Notify(0, i);
            return;
        }
    }
}

void CWallLayerPicker::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragged == nullptr)
        return;
    m_dragged->m_position = DeviceToPosition(event->position().toPoint());
    update();
}

void CWallLayerPicker::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragged == nullptr || event->button() != Qt::LeftButton)
        return;
    CLayerDivider* divider = m_dragged;
    m_dragged = nullptr;
    int index = 0;
    while (m_dividers[static_cast<size_t>(index)].get() != divider)
        ++index;
    const int previous = index == 0 ? 0 : GetDividerPosition(index - 1);
    const int next = index + 1 < static_cast<int>(m_dividers.size()) ? GetDividerPosition(index + 1) : StackExtent();
    if (!(previous < divider->m_position && divider->m_position < next))
        divider->m_position = divider->m_savedPosition;
    divider->m_state = 1;
    divider->m_hot = 0;
    update();
    emit Notify(1, index + 1);
}
