#include "widgets/CoolListBox.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

CCoolListBox::CCoolListBox(QWidget* parent)
    : QListView(parent)
{
    setMouseTracking(true);
}

void CCoolListBox::WatchViewport()
{
    viewport()->removeEventFilter(this);
    viewport()->installEventFilter(this);
}

QRect CCoolListBox::GetButtonRect() const
{
    const QModelIndex top = indexAt(QPoint(1, 1));
    if (!top.isValid())
        return QRect();
    const QRect entry = visualRect(top);
    const int side = entry.height();
    return QRect(viewport()->width() - side, entry.top(), side, side);
}

void CCoolListBox::paintEvent(QPaintEvent* event)
{
    QListView::paintEvent(event);
    const QRect button = GetButtonRect();
    if (button.isEmpty())
        return;
    QPainter painter(viewport());
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = button;
    option.state |= m_pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    // The bar: the button less 3 pixels, from just above the middle down
    // half-way to the bottom.
    QRect glyph = button.adjusted(3, 3, -3, -3);
    if (m_pressed)
        glyph.translate(1, 1);
    const int middle = glyph.top() + glyph.height() / 2;
    const int bottom = middle + (glyph.bottom() + 1 - middle) / 2 + (glyph.height() % 2 == 0 ? 1 : 0);
    painter.fillRect(QRect(QPoint(glyph.left(), middle - 1), QPoint(glyph.right(), bottom - 1)), Qt::black);
}

bool CCoolListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != viewport())
        return QListView::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && GetButtonRect().contains(mouse->position().toPoint())) {
            m_pressed = true;
            viewport()->update();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (GetButtonRect().contains(mouse->position().toPoint())) {
            m_pressed = false;
            viewport()->update();
            QMetaObject::invokeMethod(this, &CCoolListBox::DeleteRequested, Qt::QueuedConnection);
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_pressed && !GetButtonRect().contains(mouse->position().toPoint())) {
            m_pressed = false;
            viewport()->update();
        }
        break;
    }
    default:
        break;
    }
    return QListView::eventFilter(watched, event);
}
