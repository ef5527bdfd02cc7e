#include "widgets/InPlaceCombo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

CInPlaceCombo::CInPlaceCombo(QWidget* parent)
    : CInPlaceCombo(0, 0, QStringList(), parent)
{
}

CInPlaceCombo::CInPlaceCombo(int item, int subItem, const QStringList& choices, QWidget* parent)
    : QComboBox(parent)
    , m_item(item)
    , m_subItem(subItem)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    if (QWidget* list = List())
        setFont(list->font());
    addItems(choices);
    setCurrentIndex(-1);
    setFocus(Qt::OtherFocusReason);
}

QWidget* CInPlaceCombo::List() const
{
    for (QWidget* widget = parentWidget(); widget; widget = widget->parentWidget()) {
        if (qobject_cast<QAbstractItemView*>(widget))
            return widget;
    }
    return parentWidget();
}

void CInPlaceCombo::FocusList()
{
    if (QWidget* list = List())
        list->setFocus(Qt::OtherFocusReason);
    else
        clearFocus();
}

void CInPlaceCombo::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        m_cancelled = true;
        FocusList();
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        FocusList();
        event->accept();
        return;
    default:
        QComboBox::keyPressEvent(event);
    }
}

void CInPlaceCombo::hidePopup()
{
    QComboBox::hidePopup();
    // Once the list has closed: focus moved while it closes would be handed
    // back to the combo.
    QMetaObject::invokeMethod(this, &CInPlaceCombo::FocusList, Qt::QueuedConnection);
}

void CInPlaceCombo::focusOutEvent(QFocusEvent* event)
{
    // The drop-down list takes the focus while open; the edit goes on.
    const bool listOpen = QApplication::activePopupWidget() == view()->window();
    if (event->reason() == Qt::PopupFocusReason || listOpen || m_ended) {
        QComboBox::focusOutEvent(event);
        return;
    }
    const int selected = currentIndex();
    QComboBox::focusOutEvent(event);
    m_ended = true;
    if (selected != -1) {
        const QString text = m_cancelled ? QString() : currentText();
        emit EndLabelEdit(m_item, m_subItem, text, itemData(selected));
    }
    deleteLater();
}
