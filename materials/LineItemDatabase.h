#pragma once

#include <vector>

class CLineItem;

// The line-item database: the line items the user can attach to materials
// and openings, in order. It owns its items; attaching one copies it.
class CLineItemDatabase {
public:
    CLineItemDatabase() = default;
    CLineItemDatabase(const CLineItemDatabase&) = delete;
    CLineItemDatabase& operator=(const CLineItemDatabase&) = delete;
    virtual ~CLineItemDatabase();

    virtual int GetCount() const;
    // Null outside 0 .. count - 1.
    virtual CLineItem* GetAt(int index) const;
    // Appends and takes ownership; null is ignored.
    void Add(CLineItem* item);
    // Destroys the item at the index; false outside the list.
    bool RemoveAt(int index);
    void RemoveAll();
    // Replaces the contents with the built-in line items.
    void LoadDefaults();

private:
    std::vector<CLineItem*> m_items;
};

CLineItemDatabase* GetLineItemDatabase();
