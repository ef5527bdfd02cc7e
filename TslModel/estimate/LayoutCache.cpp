#include "TslModel/estimate/LayoutCache.h"

#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutEngine.h"
#include "TslModel/shapes/Shape.h"
#include "core/ObjectList.h"
#include "materials/LineItemQuantity.h"

namespace {

CLayoutCache* g_basisCache = nullptr;

CEstimateRecord* RecordOf(CObjectList* layout)
{
    return layout == nullptr ? nullptr : static_cast<CEstimateRecord*>(layout->GetAt(0));
}

bool FillLineItemBasis(TslLineItemBasis& basis)
{
    CEstimateRecord* record = g_basisCache != nullptr ? g_basisCache->GetCurrentRecord() : nullptr;
    if (record == nullptr)
        return false;
    basis.materialUsageArea = record->m_grossQuantity;
    basis.actualRoomArea = static_cast<double>(record->m_roomArea);
    basis.perimeterLessOpenings = record->m_perimeterLessOpenings;
    basis.seamLength = record->m_seamLength;
    return true;
}

} // namespace

CLayoutCache::CLayoutCache()
{
    g_basisCache = this;
    SetLineItemBasisSource(&FillLineItemBasis);
}

CLayoutCache::~CLayoutCache()
{
    RemoveAll();
    if (g_basisCache == this) {
        g_basisCache = nullptr;
        SetLineItemBasisSource(nullptr);
    }
}

void CLayoutCache::FreeLayout(CObjectList* layout, CEstimateRecord* keep)
{
    if (layout == nullptr)
        return;
    for (int i = 1; i < layout->GetCount(); ++i) {
        if (auto* piece = static_cast<CShape*>(layout->GetAt(i)))
            piece->Destroy();
    }
    CEstimateRecord* record = RecordOf(layout);
    if (record != nullptr && record != keep) {
        delete record;
        GetLayoutEditorLink()->ResetLabels();
    }
    DestroyObjectList(layout);
}

int CLayoutCache::FindLayout(CMaterial* material) const
{
    for (std::size_t i = 0; i < m_layouts.size(); ++i) {
        CEstimateRecord* record = RecordOf(m_layouts[i]);
        if (record != nullptr && record->m_material == material)
            return static_cast<int>(i);
    }
    return -1;
}

void CLayoutCache::AddLayout(CObjectList* layout)
{
    if (layout == nullptr)
        return;
    CEstimateRecord* record = RecordOf(layout);
    if (record == nullptr) {
        FreeLayout(layout, nullptr);
        return;
    }
    const int found = FindLayout(record->m_material);
    if (found >= 0) {
        CObjectList* old = m_layouts[static_cast<std::size_t>(found)];
        m_layouts.erase(m_layouts.begin() + found);
        if (old == m_current)
            m_current = nullptr;
        // The new list may hold pieces of the old one only by copy, never the
        // same shapes: the estimator always makes its pieces anew.
        if (old != layout)
            FreeLayout(old, record);
    }
    m_layouts.push_back(layout);
    m_current = layout;
}

int CLayoutCache::SelectLayout(CMaterial* material)
{
    const int found = FindLayout(material);
    if (found < 0)
        return 0;
    m_current = m_layouts[static_cast<std::size_t>(found)];
    GetLayoutEditorLink()->ArrangeLabels();
    return 1;
}

CMaterial* CLayoutCache::GetCurrentKey()
{
    CEstimateRecord* record = RecordOf(m_current);
    return record != nullptr ? record->m_material : nullptr;
}

int CLayoutCache::GetCount()
{
    return m_current != nullptr ? m_current->GetCount() : 0;
}

void* CLayoutCache::GetAt(int index)
{
    return m_current != nullptr ? m_current->GetAt(index) : nullptr;
}

CEstimateRecord* CLayoutCache::GetCurrentRecord()
{
    return RecordOf(m_current);
}

CShape* CLayoutCache::PieceAtPoint(int x, int y)
{
    for (int i = 1; i < GetCount(); ++i) {
        auto* piece = static_cast<CShape*>(GetAt(i));
        if (piece != nullptr && piece->HitTest(x, y) != nullptr)
            return piece;
    }
    return nullptr;
}

int CLayoutCache::RemoveLayout(CMaterial* material)
{
    const int found = FindLayout(material);
    if (found < 0)
        return 0;
    CObjectList* layout = m_layouts[static_cast<std::size_t>(found)];
    m_layouts.erase(m_layouts.begin() + found);
    if (layout == m_current)
        m_current = nullptr;
    FreeLayout(layout, nullptr);
    return 1;
}

CEstimateRecord* CLayoutCache::FindRecord(CMaterial* material)
{
    const int found = FindLayout(material);
    return found < 0 ? nullptr : RecordOf(m_layouts[static_cast<std::size_t>(found)]);
}

void CLayoutCache::RemoveAll()
{
    std::vector<CObjectList*> layouts;
    layouts.swap(m_layouts);
    m_current = nullptr;
    for (CObjectList* layout : layouts)
        FreeLayout(layout, nullptr);
}
