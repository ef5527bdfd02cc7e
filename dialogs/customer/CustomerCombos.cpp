#include "dialogs/customer/CustomerCombos.h"

#include "core/DefaultLists.h"
#include "core/ObjectList.h"

#include <QComboBox>

namespace {

QComboBox* MakeCombo(const QString& name, CObjectList* texts, bool sorted)
{
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    QStringList items;
    for (int i = 0; texts != nullptr && i < texts->GetCount(); ++i)
        items << QString::fromStdString(*static_cast<std::string*>(texts->GetAt(i)));
    if (sorted)
        items.sort();
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    combo->setEditText(QString());
    return combo;
}

} // namespace

QComboBox* MakeStateCombo(const QString& name)
{
    return MakeCombo(name, GetDefaultLists()->GetUSStates(), true);
}

QComboBox* MakeCountryCombo(const QString& name)
{
    return MakeCombo(name, GetDefaultLists()->GetCountries(), false);
}

void SetComboText(QComboBox* combo, const std::string& text)
{
    const QString value = QString::fromStdString(text);
    const int index = value.isEmpty() ? -1 : combo->findText(value);
    combo->setCurrentIndex(index);
    combo->setEditText(value);
}
