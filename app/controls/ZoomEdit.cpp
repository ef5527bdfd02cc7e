#include "app/controls/ZoomEdit.h"

#include "app/controls/ZoomComboBox.h"

#include <QApplication>
#include <QFocusEvent>

CZoomEdit::CZoomEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void CZoomEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    m_lastText = text();
    if (!m_owner || event->reason() == Qt::PopupFocusReason)
        return;
    // The focus widget is already the new one. The drop-down list is a
    // window of its own, so the walk goes through parents, not isAncestorOf.
    QWidget* next = QApplication::focusWidget();
    if (!next)
        return;
    for (QWidget* widget = next; widget; widget = widget->parentWidget()) {
        if (widget == m_owner)
            return;
    }
    m_owner->ConfirmText(m_lastText);
}
