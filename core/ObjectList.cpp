#include "core/ObjectList.h"

#include <algorithm>
#include <cstddef>
#include <new>

void CObjectList::CopyTo(CObjectList* target)
{
    if (target == nullptr || m_elements.empty())
        return;
    // Through the target's own Add, so a derived list sees every element.
    const int count = GetCount();
    for (int i = 0; i < count; ++i)
        target->Add(m_elements[static_cast<size_t>(i)]);
}

void* CObjectList::RemoveAt(int index)
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    void* element = GetAt(index);
    m_elements.erase(m_elements.begin() + index);
    return element;
}

int CObjectList::Remove(void* element)
{
    const int index = Find(element);
    if (index < 0)
        return 0;
    m_elements.erase(m_elements.begin() + index);
    return 1;
}

void CObjectList::InsertAt(void* element, int index)
{
    if (index <= 0) {
        AddHead(element);
        return;
    }
    if (index >= GetCount()) {
        m_elements.resize(static_cast<size_t>(index), nullptr);
        m_elements.push_back(element);
        return;
    }
    m_elements.insert(m_elements.begin() + index, element);
}

void CObjectList::AddHead(void* element)
{
    m_elements.insert(m_elements.begin(), element);
}

void CObjectList::Add(void* element)
{
    // Most lists are an outline's sides or corners: room for four at once
    // spares the growth by one, two and four.
    if (m_elements.capacity() == 0)
        m_elements.reserve(4);
    m_elements.push_back(element);
}

int CObjectList::Replace(void* oldElement, void* newElement)
{
    const int index = Find(oldElement);
    if (index < 0)
        return 0;
    void* previous = SetAt(index, newElement);
    return previous != nullptr ? 1 : 0;
}

void* CObjectList::SetAt(int index, void* element)
{
    if (index < 0)
        return nullptr;
    if (index >= GetCount())
        m_elements.resize(static_cast<size_t>(index) + 1, nullptr);
    void* previous = m_elements[static_cast<size_t>(index)];
    m_elements[static_cast<size_t>(index)] = element;
    return previous;
}

int CObjectList::Find(void* element)
{
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        if (m_elements[static_cast<size_t>(i)] == element)
            return i;
    }
    return -1;
}

void CObjectList::RemoveAll()
{
    m_elements.clear();
    m_elements.shrink_to_fit();
}

void CObjectList::Reverse()
{
    // In place: the count stays constant throughout, as callers iterating a
    // derived list rely on.
    std::reverse(m_elements.begin(), m_elements.end());
}

CObjectList::~CObjectList()
{
    RemoveAll();
}

CObjectList* CreateObjectList()
{
    return new (std::nothrow) CObjectList();
}

int DestroyObjectList(CObjectList* list)
{
    delete list;
    return 1;
}
