#include "widgets/HoverBitmapButton.h"

#include <QApplication>
#include <QEnterEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <qdrawutil.h>

CHoverBitmapButton::CHoverBitmapButton(QWidget* parent)
    : QPushButton(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

bool CHoverBitmapButton::MakeMasked(QPixmap& picture, const QColor& transparent)
{
    if (!transparent.isValid())
        return true;
    const QBitmap mask = picture.createMaskFromColor(transparent, Qt::MaskInColor);
    if (mask.isNull())
        return false;
    picture.setMask(mask);
    return true;
}

int CHoverBitmapButton::LoadBitmaps(
    const QPixmap& hover, const QColor& hoverTransparent, const QPixmap& normal, const QColor& normalTransparent)
{
    m_hoverBitmap = QPixmap();
    m_normalBitmap = QPixmap();
    if (hover.isNull()) {
        update();
        return 1;
    }
    m_hoverBitmap = hover;
    m_normalBitmap = normal;
    if (!MakeMasked(m_hoverBitmap, hoverTransparent)
        || (!m_normalBitmap.isNull() && !MakeMasked(m_normalBitmap, normalTransparent))) {
        m_hoverBitmap = QPixmap();
        m_normalBitmap = QPixmap();
        update();
        return 2;
    }
    update();
    return 0;
}

void CHoverBitmapButton::SetFlat(bool flat, bool repaint)
{
    m_flat = flat;
    if (!flat)
        m_hover = false;
    if (repaint)
        update();
}

void CHoverBitmapButton::DrawTransparent(bool repaint)
{
    // Qt draws the parent behind a child that paints no background of its
    // own, so there is no copy of it to keep.
    m_drawTransparent = true;
    if (repaint)
        update();
}

void CHoverBitmapButton::SizeToBitmap()
{
    m_marginX = 0;
    m_marginY = 0;
    if (!m_hoverBitmap.isNull())
        resize(m_hoverBitmap.deviceIndependentSize().toSize());
}

void CHoverBitmapButton::SetCheck(int state)
{
    if (isCheckable())
        setChecked(state == 1 || state == 2);
    update();
}

const QPixmap& CHoverBitmapButton::CurrentBitmap() const
{
    if (m_hover || isDown() || (isCheckable() && isChecked()) || m_normalBitmap.isNull())
        return m_hoverBitmap;
    return m_normalBitmap;
}

void CHoverBitmapButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    QRect area = rect();
    const bool pressed = isDown();
    if (!m_flat && (hasFocus() || isDefault())) {
        painter.setPen(Qt::black);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
    }
    if (!m_drawTransparent)
        painter.fillRect(area, colours.color(QPalette::Button));

    if (pressed) {
        if (m_flat && m_drawBorder)
            qDrawShadeRect(&painter, area, colours, true, 1);
        else if (!m_flat) {
            painter.setPen(colours.color(QPalette::Dark));
            painter.drawRect(area.adjusted(0, 0, -1, -1));
        }
    } else if (!m_flat) {
        qDrawWinButton(&painter, area, colours, false, nullptr);
    } else if (m_hover && m_drawBorder) {
        qDrawShadeRect(&painter, area, colours, false, 1);
    }

    const QPixmap& picture = CurrentBitmap();
    if (!picture.isNull()) {
        const QSize size = picture.deviceIndependentSize().toSize();
        QPoint at = text().isEmpty() ? QPoint((width() - size.width()) / 2, (height() - size.height()) / 2)
                                     : QPoint(m_marginX, (height() - size.height()) / 2);
        if (pressed && !isCheckable())
            at += m_pressedOffset;
        if (isEnabled()) {
            painter.drawPixmap(at, picture);
        } else {
            QStyleOption option;
            option.initFrom(this);
            painter.drawPixmap(at, style()->generatedIconPixmap(QIcon::Disabled, picture, &option));
        }
        if (!text().isEmpty()) {
            painter.setPen(colours.color(QPalette::ButtonText));
            painter.drawText(area.adjusted(m_marginX * 2 + size.width(), 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                text());
        }
    } else if (!text().isEmpty()) {
        painter.setPen(colours.color(QPalette::ButtonText));
        painter.drawText(area, Qt::AlignCenter, text());
    }

    if (hasFocus() && (!m_flat || m_drawFlatFocus)) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void CHoverBitmapButton::enterEvent(QEnterEvent* event)
{
    if (m_flat && !m_hover && isEnabled() && (m_trackWhenInactive || QApplication::activeWindow() != nullptr)) {
        m_hover = true;
        update();
    }
    QPushButton::enterEvent(event);
}

void CHoverBitmapButton::mouseMoveEvent(QMouseEvent* event)
{
    if (m_flat && !m_hover && isEnabled() && underMouse()
        && (m_trackWhenInactive || QApplication::activeWindow() != nullptr)) {
        m_hover = true;
        update();
    }
    QPushButton::mouseMoveEvent(event);
}

void CHoverBitmapButton::leaveEvent(QEvent* event)
{
    CancelHover();
    QPushButton::leaveEvent(event);
}

void CHoverBitmapButton::focusOutEvent(QFocusEvent* event)
{
    CancelHover();
    QPushButton::focusOutEvent(event);
}

void CHoverBitmapButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && !isEnabled()) {
        CancelHover();
        // A disabled button cannot keep the keyboard.
        if (hasFocus() && parentWidget() != nullptr) {
            QWidget* next = nextInFocusChain();
            while (next != this && !(next->isEnabled() && next->isVisible() && (next->focusPolicy() & Qt::TabFocus)))
                next = next->nextInFocusChain();
            if (next != this)
                next->setFocus(Qt::TabFocusReason);
            else
                parentWidget()->setFocus();
        }
    } else if (event->type() == QEvent::ActivationChange && !m_trackWhenInactive && !isActiveWindow()) {
        CancelHover();
    }
    QPushButton::changeEvent(event);
}

void CHoverBitmapButton::CancelHover()
{
    if (!m_hover)
        return;
    m_hover = false;
    update();
}
