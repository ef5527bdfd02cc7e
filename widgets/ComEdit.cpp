#include "widgets/ComEdit.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

// The plus sign in the button less a quarter on every side: bars 2 pixels
// thick (3 for an odd size) through the middle.
void DrawPlus(QPainter& painter, const QRect& button)
{
    const QRect glyph = button.adjusted(button.width() / 4, button.height() / 4, -(button.width() / 4),
        -(button.height() / 4));
    const int across = glyph.width() % 2 ? 3 : 2;
    const int down = glyph.height() % 2 ? 3 : 2;
    painter.fillRect(QRect(glyph.left() + (glyph.width() - across) / 2, glyph.top(), across, glyph.height()), Qt::black);
    painter.fillRect(QRect(glyph.left(), glyph.top() + (glyph.height() - down) / 2, glyph.width(), down), Qt::black);
}

} // namespace

CComEdit::CComEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setMouseTracking(true);
}

QRect CComEdit::GetButtonRect() const
{
    const int side = height();
    return QRect(width() - side, 0, side, side).adjusted(-1, -1, 1, 1) & rect();
}

void CComEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    setTextMargins(0, 0, height(), 0);
}

void CComEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = GetButtonRect();
    option.state |= m_pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    DrawPlus(painter, m_pressed ? option.rect.translated(1, 1) : option.rect);
}

void CComEdit::mousePressEvent(QMouseEvent* event)
{
    if (GetButtonRect().contains(event->position().toPoint())) {
        m_pressed = true;
        update();
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void CComEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressed) {
        m_pressed = false;
        update();
        if (GetButtonRect().contains(event->position().toPoint()))
            QMetaObject::invokeMethod(this, &CComEdit::AddRequested, Qt::QueuedConnection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void CComEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed && !GetButtonRect().contains(event->position().toPoint())) {
        m_pressed = false;
        update();
    }
    QLineEdit::mouseMoveEvent(event);
}

void CComEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QMetaObject::invokeMethod(this, &CComEdit::AddRequested, Qt::QueuedConnection);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
