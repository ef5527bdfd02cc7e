#pragma once

#include <cstdint>
#include <vector>

class CEstimateRecord;
class CMaterial;
class CObjectList;
class CShape;

// The estimated layouts, one per material. A layout is a CObjectList whose
// element 0 is the CEstimateRecord and whose elements 1.. are the cut-piece
// shapes of roll goods. The cache owns every layout handed to it: the list,
// its record and its pieces. One layout is current; readers (editor,
// painters, proposal, reports) walk it with GetCount and GetAt.
//
// While it lives, the cache is the source of the line-item measures
// (CalcLineItemQuantity reads the current layout). User-interface thread only.
class CLayoutCache {
public:
    CLayoutCache();
    CLayoutCache(const CLayoutCache&) = delete;
    CLayoutCache& operator=(const CLayoutCache&) = delete;
    virtual ~CLayoutCache();

    // Replaces the layout of the material of the new list's record (the old
    // one is freed, its record too unless the new list reuses it), appends
    // the new list and makes it current. A list without a record is freed.
    virtual void AddLayout(CObjectList* layout);
    // Makes the material's layout current and has the labels arranged; 1
    // when the cache holds one, else 0 (the current layout stays).
    virtual int SelectLayout(CMaterial* material);
    // The material of the current layout; null when none is current.
    virtual CMaterial* GetCurrentKey();
    // Entries of the current layout (record and pieces); 0 when none.
    virtual int GetCount();
    // Entry i of the current layout: 0 the CEstimateRecord (null when none),
    // 1.. the pieces (CShape*).
    virtual void* GetAt(int index);
    virtual CEstimateRecord* GetCurrentRecord();
    // The first piece of the current layout whose hit test takes the point.
    virtual CShape* PieceAtPoint(int x, int y);
    // Frees every layout; none is current afterwards.
    virtual void RemoveAll();

    // Frees the material's layout; when it was current, none is current
    // afterwards. 1 when the cache held one.
    int RemoveLayout(CMaterial* material);
    // The record of the material's layout without changing the current one.
    CEstimateRecord* FindRecord(CMaterial* material);
    int GetLayoutCount() const { return static_cast<int>(m_layouts.size()); }
    // Layout i (record and pieces, as GetAt walks the current one) without
    // changing the current one; null outside 0 .. count - 1.
    CObjectList* GetLayoutAt(int index) const
    {
        return index >= 0 && index < GetLayoutCount() ? m_layouts[static_cast<std::size_t>(index)] : nullptr;
    }

    // The state word: set to 1 by the reader of a cut, to 0 by the hub after
    // every batch.
    void SetStateFlag(int32_t flag) { m_stateFlag = flag; }
    int32_t GetStateFlag() const { return m_stateFlag; }
    // Whether pieces keep the place the user moved them to (1 unless set).
    void SetKeepsMoves(int32_t flag) { m_keepsMoves = flag; }
    int32_t GetKeepsMoves() const { return m_keepsMoves; }

private:
    static void FreeLayout(CObjectList* layout, CEstimateRecord* keep);
    int FindLayout(CMaterial* material) const;

    std::vector<CObjectList*> m_layouts;
    CObjectList* m_current = nullptr;
    int32_t m_stateFlag = 1;
    int32_t m_keepsMoves = 1;
};
