#pragma once

#include "core/ObjectListBase.h"

#include <cstddef>
#include <vector>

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
    int GetCount() final { return static_cast<int>(m_elements.size()); }
    void* GetAt(int index) final
    {
        if (index < 0 || index >= GetCount())
            return nullptr;
        return m_elements[static_cast<std::size_t>(index)];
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
    std::vector<void*> m_elements;
};

// Returns a new empty list, or null when it cannot be allocated.
CObjectList* CreateObjectList();
// Deletes the list (not its elements); null is allowed. Always returns 1.
int DestroyObjectList(CObjectList* list);
