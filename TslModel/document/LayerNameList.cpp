#include "TslModel/document/LayerNameList.h"

CLayerNameList* GetLayerNameList()
{
    static CLayerNameList list;
    return &list;
}

CLayerNameList::CLayerNameList() = default;

CLayerNameList::~CLayerNameList()
{
    for (int i = 0; i < m_entries.GetCount(); ++i)
        delete static_cast<CLayerEntry*>(m_entries.GetAt(i));
    m_entries.RemoveAll();
}

CLayerNameList::CLayerEntry* CLayerNameList::EntryAt(int index)
{
    return static_cast<CLayerEntry*>(m_entries.GetAt(index));
}

int CLayerNameList::FindEntry(const std::string& name)
{
    for (int i = 0; i < m_entries.GetCount(); ++i) {
        if (EntryAt(i)->name == name)
            return i;
    }
    return -1;
}

void CLayerNameList::MarkModified()
{
    if (m_markModified)
        m_markModified();
}

int CLayerNameList::GetCount()
{
    return m_entries.GetCount();
}

int CLayerNameList::GetAt(int index, std::string* name, int* visible, int* enabled)
{
    const CLayerEntry* entry = EntryAt(index);
    if (entry == nullptr)
        return 0;
    if (name != nullptr)
        *name = entry->name;
    if (visible != nullptr)
        *visible = entry->visible;
    if (enabled != nullptr)
        *enabled = entry->enabled;
    return 1;
}

int CLayerNameList::AddLayer(const std::string& name, int visible, int enabled)
{
    if (FindEntry(name) >= 0)
        return 0;
    m_entries.Add(new CLayerEntry { name, visible, enabled });
    if (m_model != nullptr)
        m_model->AddLayer(name, visible, enabled);
    MarkModified();
    return 1;
}

int CLayerNameList::SelectLayer(const std::string& name)
{
    const int index = FindEntry(name);
    if (index < 0)
        return 0;
    m_current = index;
    if (m_model != nullptr)
        m_model->SetCurrentLayer(index);
    return 1;
}

std::string CLayerNameList::GetCurrentName()
{
    const CLayerEntry* entry = EntryAt(m_current);
    return entry != nullptr ? entry->name : std::string();
}

int CLayerNameList::CountShapes(const std::string& name)
{
    return m_model != nullptr ? m_model->CountLayerShapes(name) : 0;
}

int CLayerNameList::RemoveLayer(const std::string& name)
{
    const int index = FindEntry(name);
    if (index < 0)
        return 0;
    delete static_cast<CLayerEntry*>(m_entries.RemoveAt(index));
    // The current floor keeps its entry when an earlier one goes; without
    // this the index would name the next floor (or none) while the model
    // kept the old one current.
    if (index < m_current)
        --m_current;
    if (m_model != nullptr)
        m_model->RemoveLayer(name);
    MarkModified();
    return 1;
}

void CLayerNameList::SetAt(int index, const std::string& name, int visible, int enabled)
{
    CLayerEntry* entry = EntryAt(index);
    if (entry == nullptr)
        return;
    // Two floors of one name would let a later removal by name take the
    // wrong floor with its rooms.
    const int holder = FindEntry(name);
    if (holder >= 0 && holder != index)
        return;
    entry->name = name;
    entry->visible = visible;
    entry->enabled = enabled;
    if (m_model != nullptr)
        m_model->UpdateLayer(index, name, visible, enabled);
    MarkModified();
}

void CLayerNameList::RefreshLayerTabs()
{
    if (m_refreshTabs)
        m_refreshTabs();
}
