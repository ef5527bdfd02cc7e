#include "widgets/ZoomEdit.h"

#include "widgets/ZoomComboBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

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

void CZoomEdit::keyPressEvent(QKeyEvent* event)
{
    if (m_owner && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        m_owner->ConfirmText(text());
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
