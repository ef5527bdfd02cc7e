#include "widgets/TipComboBoxEx.h"

#include "widgets/TipListBox.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"

#include <QAbstractItemView>

CTipComboBoxEx::CTipComboBoxEx(QWidget* parent)
    : CTipComboBox(parent)
    , m_listTips(new CTipListBox(this))
{
    setIconSize(QSize(16, 16));
}

QString CTipComboBoxEx::GetEntryTipText(int row) const
{
    const CMaterial* material = GetMaterialDatabase()->GetAt(row);
    return material ? QString::fromStdString(material->GetDescription()) : QString();
}

void CTipComboBoxEx::showPopup()
{
    CTipComboBox::showPopup();
    if (!m_listTips->IsAttached())
        m_listTips->Attach(view(), [this](int row) { return GetEntryTipText(row); });
}

void CTipComboBoxEx::hidePopup()
{
    m_listTips->DetachTip();
    CTipComboBox::hidePopup();
}
