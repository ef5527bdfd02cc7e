#include "core/FontList.h"

#include "core/FontFactory.h"
#include "core/ObjectList.h"

CFontList::CFontList()
    : m_list(new CObjectList)
{
}

CFontList::~CFontList()
{
    for (int i = 0; i < m_list->GetCount(); ++i)
        GetFontFactory()->ReleaseFont(static_cast<CFontDesc*>(m_list->GetAt(i)));
    DestroyObjectList(m_list);
}

int CFontList::GetCount()
{
    return m_list->GetCount();
}

CFontDesc* CFontList::GetAt(int index)
{
    return static_cast<CFontDesc*>(m_list->GetAt(index));
}

CFontDesc* CFontList::RemoveAt(int index)
{
    return static_cast<CFontDesc*>(m_list->RemoveAt(index));
}

int CFontList::Remove(CFontDesc* font)
{
    return m_list->Remove(font);
}

void CFontList::Add(CFontDesc* font)
{
    m_list->Add(font);
}

CFontList* GetFontList()
{
    static CFontList list;
    return &list;
}
