#include "FloorPlan/MenuRowTable.h"

#include <QString>

namespace {

TslMenuRow* Row(void* row)
{
    return static_cast<TslMenuRow*>(row);
}

} // namespace

void* CMenuRowTable::GetRoot()
{
    return m_root != nullptr && m_root->text != nullptr ? m_root : nullptr;
}

void* CMenuRowTable::GetNext(void* row)
{
    TslMenuRow* next = Row(row) + 1;
    return next->text != nullptr ? next : nullptr;
}

void* CMenuRowTable::GetSubTable(void* row)
{
    TslMenuRow* table = Row(row)->subTable;
    return table != nullptr && table->text != nullptr ? table : nullptr;
}

void CMenuRowTable::SetOwnerMenu(QMenu* menu, void* row)
{
    Row(row)->owner = menu;
}

QMenu* CMenuRowTable::GetOwnerMenu(void* row)
{
    return Row(row)->owner;
}

QString CMenuRowTable::GetText(void* row)
{
    return QString::fromUtf8(Row(row)->text);
}

unsigned CMenuRowTable::GetCommandId(void* row)
{
    return Row(row)->id;
}

bool CMenuRowTable::HasAction(void* row)
{
    return Row(row)->action != nullptr;
}

bool CMenuRowTable::HasUpdate(void* row)
{
    return Row(row)->update != nullptr;
}

void CMenuRowTable::RunAction(void* row)
{
    if (Row(row)->action != nullptr) {
        Row(row)->action();
    }
}

void CMenuRowTable::RunUpdate(void* row, CMenuMgrBase* manager)
{
    if (Row(row)->update != nullptr) {
        Row(row)->update(manager, Row(row));
    }
}
