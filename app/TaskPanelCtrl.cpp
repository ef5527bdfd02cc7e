#include "app/TaskPanelCtrl.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPalette>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace {

constexpr int kLeftMargin = 5;
constexpr int kTopMargin = 5;
constexpr int kBottomMargin = 5;
constexpr int kGroupGap = 8;
constexpr int kMinCaptionHeight = 15;
constexpr int kCaptionSpacing = 3;
constexpr int kItemIndent = 5;
constexpr int kIconTextGap = 3;
constexpr int kItemGap = 5;
constexpr int kArrowHeight = 10;
constexpr int kScrollPeriodMs = 80;

// The panel's own colours on a light desktop; on a dark one they come from
// the palette, so the panel does not stay a light block beside dark windows.
struct PanelColours {
    QColor backgroundTop;
    QColor backgroundBottom;
    QColor boxFill;
    QColor boxEdge;
    QColor text;
    QColor hotText;
    QColor disabledText;
    QColor strip;
    QColor stripEdge;
    QColor stripScrolling;
    QColor stripScrollingEdge;
};

PanelColours ColoursFor(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    if (window.lightness() >= 128) {
        return { QColor(234, 232, 228), QColor(212, 208, 200), QColor(249, 248, 247), Qt::white, Qt::black,
            QColor(0, 0, 255), QColor(128, 128, 128), QColor(212, 208, 200), QColor(128, 128, 128),
            QColor(182, 189, 210), QColor(10, 36, 106) };
    }
    return { window.lighter(125), window, palette.color(QPalette::Base), palette.color(QPalette::Mid),
        palette.color(QPalette::Text), palette.color(QPalette::Link),
        palette.color(QPalette::Disabled, QPalette::Text), palette.color(QPalette::Button),
        palette.color(QPalette::Mid), palette.color(QPalette::Highlight).darker(150),
        palette.color(QPalette::Highlight) };
}

QFont MakeFont(const QFont& base, int weight, bool underline)
{
    QFont font(base);
    font.setWeight(weight == 700 ? QFont::Bold : QFont::Normal);
    font.setUnderline(underline);
    return font;
}

} // namespace

CTaskPanelCtrl::CTaskPanelCtrl(QWidget* parent)
    : QWidget(parent)
    , m_scrollTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("taskPanel"));
    setMouseTracking(true);
    // Painting covers every pixel, so nothing is erased first: no flicker
    // while the hot link changes under the mouse.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_scrollTimer->setInterval(kScrollPeriodMs);
    connect(m_scrollTimer, &QTimer::timeout, this, &CTaskPanelCtrl::OnScrollTick);
}

CTaskPanelCtrl::~CTaskPanelCtrl() = default;

void CTaskPanelCtrl::SetImageList(const QList<QIcon>& icons, int iconSize)
{
    m_icons = icons;
    m_iconSize = icons.isEmpty() ? 0 : iconSize;
    Relayout();
}

int CTaskPanelCtrl::AddGroup(const QString& caption, int image, int reserved, int command)
{
    if (caption.isNull())
        return -1;
    auto group = std::make_unique<Group>();
    group->caption = caption;
    group->image = image;
    group->reserved = reserved;
    group->command = command;
    m_groups.push_back(std::move(group));
    Relayout();
    return static_cast<int>(m_groups.size()) - 1;
}

int CTaskPanelCtrl::AddItem(int group, const QString& text, int image, int command, int value)
{
    if (text.isNull() || group < 0 || group >= GroupCount())
        return 0;
    auto item = std::make_unique<Item>();
    item->group = m_groups[static_cast<size_t>(group)].get();
    item->text = text;
    item->image = image;
    item->command = command;
    item->value = value;
    item->group->items.push_back(std::move(item));
    Relayout();
    return 1;
}

int CTaskPanelCtrl::ItemCount(int group) const
{
    if (group < 0 || group >= GroupCount())
        return 0;
    return static_cast<int>(m_groups[static_cast<size_t>(group)]->items.size());
}

QRect CTaskPanelCtrl::CaptionRect(int group) const
{
    return group >= 0 && group < GroupCount() ? m_groups[static_cast<size_t>(group)]->captionRect : QRect();
}

QRect CTaskPanelCtrl::ItemRect(int group, int item) const
{
    if (item < 0 || item >= ItemCount(group))
        return QRect();
    return m_groups[static_cast<size_t>(group)]->items[static_cast<size_t>(item)]->rect;
}

int CTaskPanelCtrl::ItemCommand(int group, int item) const
{
    if (item < 0 || item >= ItemCount(group))
        return 0;
    return m_groups[static_cast<size_t>(group)]->items[static_cast<size_t>(item)]->command;
}

int CTaskPanelCtrl::LineHeight() const
{
    return std::max(QFontMetrics(font()).height(), m_iconSize);
}

int CTaskPanelCtrl::LayOut(const QRect& area)
{
    const QRect inner = area.adjusted(kLeftMargin, kTopMargin, 0, -kBottomMargin);
    const QFontMetrics bold(MakeFont(font(), 700, false));
    const QFontMetrics normal(MakeFont(font(), 400, false));
    int y = inner.top() - m_scrollPos * LineHeight();
    for (auto& group : m_groups) {
        if (!group->caption.isEmpty()) {
            const int height = std::max(kCaptionSpacing + bold.height(), kMinCaptionHeight);
            int width = kCaptionSpacing + bold.horizontalAdvance(group->caption);
            if (group->image >= 0)
                width += m_iconSize;
            group->captionRect = QRect(inner.left(), y, width, height);
            y += height;
        } else {
            group->captionRect = QRect(inner.left(), y, 0, 0);
        }
        const int boxTop = y;
        bool first = true;
        for (auto& item : group->items) {
            if (item->hidden)
                continue;
            if (first)
                y += kItemGap;
            first = false;
            if (!item->visible) {
                item->rect = QRect();
                continue;
            }
            const int textLeft = inner.left() + kItemIndent + m_iconSize + kIconTextGap;
            const int width = std::max(1, inner.right() - textLeft);
            const QRect text = normal.boundingRect(QRect(0, 0, width, INT_MAX / 2), Qt::TextWordWrap, item->text);
            const int height = std::max(text.height(), m_iconSize);
            item->rect = QRect(inner.left() + kItemIndent, y, textLeft - (inner.left() + kItemIndent) + text.width(),
                height);
            y += height + kItemGap;
        }
        group->boxRect = QRect(inner.left(), boxTop, inner.width(), y - boxTop);
        y += kGroupGap;
    }
    return LineHeight() * m_scrollPos - kGroupGap + kBottomMargin + y;
}

void CTaskPanelCtrl::Relayout()
{
    const QRect client = rect();
    const int line = std::max(1, LineHeight());
    m_linesPerPage = (client.height() - kArrowHeight - 1) / line - 1;
    const int content = LayOut(client);
    if (content > client.height()) {
        m_lastLine = content / line - 1;
    } else {
        m_scrollPos = 0;
        m_lastLine = 0;
        m_linesPerPage = 0;
    }
    m_scrollPos = std::clamp(m_scrollPos, 0, std::max(0, m_lastLine - m_linesPerPage + 1));

    m_groupArea = client;
    m_upRect = QRect();
    m_downRect = QRect();
    if (m_scrollPos > 0) {
        m_upRect = QRect(client.left(), client.top(), client.width(), kArrowHeight);
        m_groupArea.setTop(client.top() + kArrowHeight + 1);
    }
    if (m_lastLine >= 1 && m_scrollPos <= m_lastLine - m_linesPerPage) {
        m_downRect = QRect(client.left(), client.bottom() - kArrowHeight, client.width(), kArrowHeight + 1);
        m_groupArea.setBottom(client.bottom() - kArrowHeight - 1);
    }
    LayOut(m_groupArea);
    update();
}

void CTaskPanelCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Relayout();
}

void CTaskPanelCtrl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const PanelColours colours = ColoursFor(palette());
    const QColor& top = colours.backgroundTop;
    const QColor& bottom = colours.backgroundBottom;
    const QRect client = rect();
    const int height = std::max(1, client.height());
    for (int row = 0; row < client.height(); ++row) {
        auto mix = [row, height](int from, int to) { return from + (to - from) * row / height; };
        painter.setPen(QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
            mix(top.blue(), bottom.blue())));
        painter.drawLine(client.left(), client.top() + row, client.right(), client.top() + row);
    }

    painter.setClipRect(m_groupArea);
    const QFont normal = MakeFont(font(), 400, false);
    const QFont normalUnderline = MakeFont(font(), 400, true);
    const QFont boldUnderline = MakeFont(font(), 700, true);
    const QFont bold = MakeFont(font(), 700, false);
    for (const auto& group : m_groups) {
        if (!group->items.empty()) {
            painter.setPen(colours.boxEdge);
            painter.setBrush(colours.boxFill);
            painter.drawRect(group->boxRect.adjusted(0, 0, -1, -1));
        }
        if (!group->caption.isEmpty()) {
            QRect text = group->captionRect;
            if (group->image >= 0 && group->image < m_icons.size()) {
                m_icons[group->image].paint(&painter, QRect(text.topLeft(), QSize(m_iconSize, m_iconSize)));
                text.setLeft(text.left() + m_iconSize);
            }
            const bool hot = group.get() == m_hotGroup;
            painter.setFont(hot ? boldUnderline : bold);
            painter.setPen(hot ? colours.hotText : colours.text);
            painter.drawText(text.adjusted(0, kCaptionSpacing, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                group->caption);
        }
        for (const auto& item : group->items) {
            if (item->hidden || !item->visible)
                continue;
            if (item->image >= 0 && item->image < m_icons.size())
                m_icons[item->image].paint(&painter, QRect(item->rect.topLeft(), QSize(m_iconSize, m_iconSize)));
            const QRect text = item->rect.adjusted(m_iconSize + kIconTextGap, 0, 0, 0);
            if (!item->enabled) {
                painter.setFont(bold);
                painter.setPen(colours.disabledText);
            } else if (item.get() == m_hotItem) {
                painter.setFont(normalUnderline);
                painter.setPen(colours.hotText);
            } else {
                painter.setFont(normal);
                painter.setPen(colours.text);
            }
            painter.drawText(text, Qt::TextWordWrap, item->text);
        }
    }
    painter.setClipping(false);

    auto drawStrip = [&painter, &colours](const QRect& strip, bool scrolling, bool up) {
        if (strip.isEmpty())
            return;
        painter.setPen(scrolling ? colours.stripScrollingEdge : colours.stripEdge);
        painter.setBrush(scrolling ? colours.stripScrolling : colours.strip);
        painter.drawRect(strip.adjusted(0, 0, -1, -1));
        painter.setPen(colours.text);
        const int centre = strip.left() + strip.width() / 2;
        for (int row = 0; row < 4; ++row) {
            const int half = up ? row : 3 - row;
            const int y = strip.top() + 3 + row;
            painter.drawLine(centre - half, y, centre + half, y);
        }
    };
    drawStrip(m_upRect, m_scrollDirection == 1, true);
    drawStrip(m_downRect, m_scrollDirection == -1, false);
}

CTaskPanelCtrl::Item* CTaskPanelCtrl::ItemAt(const QPoint& point) const
{
    if (!m_groupArea.contains(point))
        return nullptr;
    for (const auto& group : m_groups) {
        for (const auto& item : group->items) {
            if (!item->hidden && item->visible && item->enabled && item->rect.contains(point))
                return item.get();
        }
    }
    return nullptr;
}

CTaskPanelCtrl::Group* CTaskPanelCtrl::GroupAt(const QPoint& point) const
{
    if (!m_groupArea.contains(point))
        return nullptr;
    for (const auto& group : m_groups) {
        if (group->command != 0 && group->captionRect.contains(point))
            return group.get();
    }
    return nullptr;
}

void CTaskPanelCtrl::UpdateHot(const QPoint& point)
{
    const bool overUp = !m_upRect.isEmpty() && m_upRect.contains(point) && m_scrollPos > 0;
    const bool overDown = !m_downRect.isEmpty() && m_downRect.contains(point);
    if (overUp || overDown) {
        m_scrollDirection = overUp ? 1 : -1;
        m_hotItem = nullptr;
        m_hotGroup = nullptr;
        unsetCursor();
        if (!m_scrollTimer->isActive())
            m_scrollTimer->start();
        update();
        return;
    }
    Item* item = ItemAt(point);
    Group* group = item ? nullptr : GroupAt(point);
    if (item == m_hotItem && group == m_hotGroup)
        return;
    m_hotItem = item;
    m_hotGroup = group;
    if (item || group)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void CTaskPanelCtrl::OnScrollTick()
{
    const QPoint point = m_mouse;
    if (m_scrollDirection == 1 && m_upRect.contains(point)) {
        --m_scrollPos;
    } else if (m_scrollDirection == -1 && m_downRect.contains(point)) {
        ++m_scrollPos;
    } else {
        m_scrollTimer->stop();
        m_scrollDirection = 0;
    }
    Relayout();
    if (m_scrollDirection == 1 && m_upRect.isEmpty()) {
        m_scrollTimer->stop();
        m_scrollDirection = 0;
    }
    if (m_scrollDirection == -1 && m_downRect.isEmpty()) {
        m_scrollTimer->stop();
        m_scrollDirection = 0;
    }
}

void CTaskPanelCtrl::mouseMoveEvent(QMouseEvent* event)
{
    m_mouse = event->position().toPoint();
    UpdateHot(m_mouse);
}

void CTaskPanelCtrl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint point = event->position().toPoint();
    UpdateHot(point);
    m_pressedItem = ItemAt(point);
    m_pressedGroup = m_pressedItem ? nullptr : GroupAt(point);
    m_pressPending = true;
}

void CTaskPanelCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressPending)
        return;
    m_pressPending = false;
    const QPoint point = event->position().toPoint();
    Item* item = ItemAt(point);
    Group* group = item ? nullptr : GroupAt(point);
    int command = 0;
    if (m_pressedItem && m_pressedItem == item)
        command = item->command;
    else if (m_pressedGroup && m_pressedGroup == group)
        command = group->command;
    m_hotItem = nullptr;
    m_hotGroup = nullptr;
    m_pressedItem = nullptr;
    m_pressedGroup = nullptr;
    update();
    if (command != 0 && m_sink)
        m_sink(command);
}

void CTaskPanelCtrl::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_mouse = QPoint(-1, -1);
    if (m_pressPending)
        return;
    m_hotItem = nullptr;
    m_hotGroup = nullptr;
    unsetCursor();
    update();
}
