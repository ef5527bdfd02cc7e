#include "core/ObjectList.h"

#include "core/SlotPool.h"

#include <algorithm>
#include <cstddef>
#include <new>

CSlotPool& CObjectList::PooledSlots()
{
    return CSlotPool::OfThisThread<kPooledCount * sizeof(void*)>();
}

void CObjectList::Reserve(std::size_t count)
{
    if (count <= m_capacity)
        return;
    const std::size_t capacity = std::max({ count, 2 * std::size_t { m_capacity }, kPooledCount });
    void** data = nullptr;
    if (capacity == kPooledCount) {
        data = static_cast<void**>(PooledSlots().Take());
        if (data == nullptr)
            throw std::bad_alloc();
    } else {
        data = new void*[capacity];
    }
    std::copy(m_data, m_data + m_count, data);
    ReleaseStorage();
    m_data = data;
    m_capacity = static_cast<std::uint32_t>(capacity);
}

void CObjectList::ReleaseStorage()
{
    // Most lists a plan makes stay empty (a wall's doors, windows and holes).
    if (m_data == nullptr)
        return;
    if (m_capacity == kPooledCount)
        PooledSlots().Give(m_data);
    else
        delete[] m_data;
    m_data = nullptr;
    m_capacity = 0;
}

void CObjectList::InsertAtIndex(std::size_t index, void* element)
{
    Reserve(m_count + 1);
    std::copy_backward(m_data + index, m_data + m_count, m_data + m_count + 1);
    m_data[index] = element;
    ++m_count;
}

void CObjectList::EraseAtIndex(std::size_t index)
{
    std::copy(m_data + index + 1, m_data + m_count, m_data + index);
    --m_count;
}

void CObjectList::GrowTo(std::size_t count)
{
    if (count <= m_count)
        return;
    Reserve(count);
    std::fill(m_data + m_count, m_data + count, nullptr);
    m_count = static_cast<std::uint32_t>(count);
}

void CObjectList::CopyTo(CObjectList* target)
{
    if (target == nullptr || m_count == 0)
        return;
    // Through the target's own Add, so a derived list sees every element.
    const int count = GetCount();
    for (int i = 0; i < count; ++i)
        target->Add(m_data[i]);
}

void* CObjectList::RemoveAt(int index)
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    void* element = GetAt(index);
    EraseAtIndex(static_cast<std::size_t>(index));
    return element;
}

int CObjectList::Remove(void* element)
{
    const int index = Find(element);
    if (index < 0)
        return 0;
    EraseAtIndex(static_cast<std::size_t>(index));
    return 1;
}

void CObjectList::InsertAt(void* element, int index)
{
    if (index <= 0) {
        AddHead(element);
        return;
    }
    if (index >= GetCount()) {
        GrowTo(static_cast<std::size_t>(index));
        InsertAtIndex(m_count, element);
        return;
    }
    InsertAtIndex(static_cast<std::size_t>(index), element);
}

void CObjectList::AddHead(void* element)
{
    InsertAtIndex(0, element);
}

void CObjectList::Add(void* element)
{
    InsertAtIndex(m_count, element);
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
    GrowTo(static_cast<std::size_t>(index) + 1);
    void* previous = m_data[index];
    m_data[index] = element;
    return previous;
}

int CObjectList::Find(void* element)
{
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        if (m_data[i] == element)
            return i;
    }
    return -1;
}

void CObjectList::RemoveAll()
{
    ReleaseStorage();
    m_count = 0;
}

void CObjectList::Reverse()
{
    // In place: the count stays constant throughout, as callers iterating a
    // derived list rely on.
    std::reverse(m_data, m_data + m_count);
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
