#include "materials/LineItemDatabase.h"

#include "materials/DefaultDatabases.h"
#include "materials/LineItem.h"
#include "materials/LineItemFactory.h"

CLineItemDatabase::~CLineItemDatabase()
{
    RemoveAll();
}

int CLineItemDatabase::GetCount() const
{
    return static_cast<int>(m_items.size());
}

CLineItem* CLineItemDatabase::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_items[static_cast<size_t>(index)];
}

void CLineItemDatabase::Add(CLineItem* item)
{
    if (item)
        m_items.push_back(item);
}

bool CLineItemDatabase::RemoveAt(int index)
{
    CLineItem* item = GetAt(index);
    if (!item)
        return false;
    m_items.erase(m_items.begin() + index);
    GetLineItemFactory()->Release(item);
    return true;
}

void CLineItemDatabase::RemoveAll()
{
    std::vector<CLineItem*> items;
    items.swap(m_items);
    for (CLineItem* item : items)
        GetLineItemFactory()->Release(item);
}

void CLineItemDatabase::LoadDefaults()
{
    RemoveAll();
    for (CLineItem* item : MakeDefaultLineItems())
        Add(item);
}

CLineItemDatabase* GetLineItemDatabase()
{
    static CLineItemDatabase database;
    return &database;
}
