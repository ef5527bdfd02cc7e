#include "widgets/CoolComboBox.h"

#include "widgets/ComEdit.h"
#include "widgets/CoolListBox.h"

#include <QMetaObject>

CCoolComboBox::CCoolComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    m_field = new CComEdit(this);
    setLineEdit(m_field);
    m_list = new CCoolListBox(this);
    setView(m_list);
    m_list->WatchViewport();
    connect(m_field, &CComEdit::AddRequested, this, &CCoolComboBox::AddTypedText);
    connect(m_list, &CCoolListBox::DeleteRequested, this, &CCoolComboBox::DeleteSelected);
}

void CCoolComboBox::AddTypedText()
{
    const QString text = currentText();
    if (text.isEmpty())
        return;
    if (m_addQuery && !m_addQuery(text))
        return;
    addItem(text);
    const int added = count() - 1;
    QMetaObject::invokeMethod(
        this,
        [this, added] {
            showPopup();
            setCurrentIndex(added);
        },
        Qt::QueuedConnection);
}

void CCoolComboBox::DeleteSelected()
{
    const int selected = currentIndex();
    if (m_deleteQuery && !m_deleteQuery(selected))
        return;
    if (selected < 0 || selected >= count())
        return;
    removeItem(selected);
    if (count() == 0) {
        setCurrentIndex(-1);
        setEditText(QString());
        return;
    }
    setCurrentIndex(selected < count() ? selected : count() - 1);
}
