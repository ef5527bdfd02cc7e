#include "widgets/DateEdit.h"

#include "widgets/CalendarPopupDlg.h"

#include <QDate>
#include <QMouseEvent>

CDateEdit::CDateEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void CDateEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (!parentWidget())
        return;
    const QPoint corner = parentWidget()->mapToGlobal(geometry().bottomLeft() + QPoint(0, 1));
    CCalendarPopupDlg popup(this);
    if (popup.DoModalAt(corner) != 1)
        return;
    const QDate date = popup.GetDate();
    setText(QStringLiteral("%1/%2/%3").arg(date.month()).arg(date.day()).arg(date.year(), 4, 10, QLatin1Char('0')));
}
