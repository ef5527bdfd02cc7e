#include "widgets/TrackingTip.h"

CTrackingTip::CTrackingTip(QWidget* owner)
    : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setTextFormat(Qt::PlainText);
    setMargin(0);
    setContentsMargins(0, -1, 0, -1);
    setAutoFillBackground(true);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (owner)
        setFont(owner->font());
}

void CTrackingTip::ShowAt(
    const QPoint& screenPoint, const QString& text, const QColor& background, const QColor& foreground)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, foreground);
    setPalette(colours);
    setText(text);
    adjustSize();
    move(screenPoint);
    show();
}
