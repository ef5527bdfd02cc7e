#pragma once

#include "core/ObjectListBase.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CSlotPool;

// A list of untyped pointers in insertion order. It never deletes what its
// elements point to: whoever fills it with owned objects deletes them before
// destroying the list. Null is a legal element (growing by SetAt or inserting
// past the end fills with nulls).
class CObjectList : public CObjectListBase {
public:
    CObjectList() = default;
    CObjectList(const CObjectList&) = delete;
    CObjectList& operator=(const CObjectList&) = delete;

    void CopyTo(CObjectList* target) override;
    // Final and inline: the model walks its lists element by element in its
    // innermost loops, and a call through a CObjectList needs no dispatch.
    int GetCount() final { return static_cast<int>(m_count); }
    void* GetAt(int index) final
    {
        if (index < 0 || index >= GetCount())
            return nullptr;
        return m_data[index];
    }
    // A hint that the elements will be read soon: asks for the line their
    // storage starts on. Changes nothing.
    void FetchStorage() const
    {
        if (m_data != nullptr)
            __builtin_prefetch(m_data);
    }
    void* RemoveAt(int index) override;
    int Remove(void* element) override;
    void InsertAt(void* element, int index) override;
    void AddHead(void* element) override;
    void Add(void* element) override;
    int Replace(void* oldElement, void* newElement) override;
    void* SetAt(int index, void* element) override;
    int Find(void* element) override;
    void RemoveAll() override;
    void Reverse() override;
    virtual ~CObjectList();

private:
    // Most lists are an outline's sides or corners, four or so: their
    // storage is a slot of a pool kept by each thread, where the heap carved
    // a block for each. Longer lists are on the heap.
    static constexpr std::size_t kPooledCount = 4;
    static CSlotPool& PooledSlots();

    // Room for at least `count`, at least doubling.
    void Reserve(std::size_t count);
    void ReleaseStorage();
    void InsertAtIndex(std::size_t index, void* element);
    void EraseAtIndex(std::size_t index);
    // Pads with nulls up to `count`.
    void GrowTo(std::size_t count);

    void** m_data = nullptr;
    std::uint32_t m_count = 0;
    std::uint32_t m_capacity = 0;
};

// Returns a new empty list, or null when it cannot be allocated.
CObjectList* CreateObjectList();
// Deletes the list (not its elements); null is allowed. Always returns 1.
int DestroyObjectList(CObjectList* list);
