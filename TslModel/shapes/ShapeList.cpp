#include "TslModel/shapes/ShapeList.h"

#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelingLayer.h"

namespace {

uint64_t NextStamp()
{
    static uint64_t last = 0;
    return ++last;
}

} // namespace

CShapeList::CShapeList(CModelManager* model, int kind)
    : m_kind(kind)
    , m_model(model)
    , m_changes(NextStamp())
{
}

CShapeList::~CShapeList() = default;

void CShapeList::Counted(void* element, int change)
{
    if (element == nullptr)
        return;
    const auto it = m_members.try_emplace(element, 0).first;
    it->second += change;
    if (it->second <= 0)
        m_members.erase(it);
}

bool CShapeList::Holds(const CShape* shape) const
{
    return shape != nullptr && m_members.count(shape) != 0;
}

void* CShapeList::RemoveAt(int index)
{
    m_changes = NextStamp();
    const int before = GetCount();
    void* element = CObjectList::RemoveAt(index);
    if (GetCount() < before)
        Counted(element, -1);
    return element;
}

int CShapeList::Remove(void* element)
{
    m_changes = NextStamp();
    const int removed = CObjectList::Remove(element);
    if (removed != 0)
        Counted(element, -1);
    return removed;
}

void CShapeList::InsertAt(void* element, int index)
{
    m_changes = NextStamp();
    // The plain list inserts at the head through AddHead, which counts.
    if (index <= 0) {
        AddHead(element);
        return;
    }
    CObjectList::InsertAt(element, index);
    Counted(element, 1);
}

void CShapeList::AddHead(void* element)
{
    m_changes = NextStamp();
    CObjectList::AddHead(element);
    Counted(element, 1);
}

void CShapeList::Add(void* element)
{
    m_changes = NextStamp();
    CObjectList::Add(element);
    Counted(element, 1);
}

void* CShapeList::SetAt(int index, void* element)
{
    m_changes = NextStamp();
    if (index < 0)
        return nullptr;
    void* previous = CObjectList::SetAt(index, element);
    Counted(previous, -1);
    Counted(element, 1);
    return previous;
}

CModelingLayer* CShapeList::Resolve(CModelingLayer* layer)
{
    if (layer == TSL_CURRENT_LAYER)
        return m_model != nullptr ? m_model->GetCurrentLayer() : nullptr;
    return layer;
}

CObjectList* CShapeList::PartOf(CModelingLayer* resolved)
{
    if (resolved == nullptr)
        return nullptr;
    return m_kind == 0 ? resolved->GetShapesPart() : resolved->GetSelectionPart();
}

void CShapeList::RemoveAll()
{
    m_changes = NextStamp();
    CObjectList::RemoveAll();
    m_members.clear();
    m_tags.RemoveAll();
    if (m_model == nullptr)
        return;
    const int count = m_model->GetLayerCount();
    for (int i = 0; i < count; ++i) {
        if (CObjectList* part = PartOf(m_model->GetLayerAt(i)))
            part->RemoveAll();
    }
}

void CShapeList::Reverse()
{
    m_changes = NextStamp();
    m_tags.Reverse();
    CObjectList::Reverse();
}

int CShapeList::GetCountInLayer(CModelingLayer* layer)
{
    if (layer == nullptr)
        return GetCount();
    CObjectList* part = PartOf(Resolve(layer));
    return part != nullptr ? part->GetCount() : 0;
}

CShape* CShapeList::GetAtInLayer(int index, CModelingLayer* layer)
{
    if (layer == nullptr)
        return static_cast<CShape*>(GetAt(index));
    CObjectList* part = PartOf(Resolve(layer));
    return part != nullptr ? static_cast<CShape*>(part->GetAt(index)) : nullptr;
}

void CShapeList::RemoveAtInLayer(int index, CModelingLayer* layer)
{
    m_changes = NextStamp();
    CObjectList* part = PartOf(Resolve(layer));
    if (part == nullptr || index < 0 || index >= part->GetCount())
        return;
    void* element = part->RemoveAt(index);
    const int main = Find(element);
    if (main < 0)
        return;
    RemoveAt(main);
    m_tags.RemoveAt(main);
}

int CShapeList::RemoveFromLayer(CShape* shape, CModelingLayer* layer)
{
    m_changes = NextStamp();
    CObjectList* part = PartOf(Resolve(layer));
    if (part == nullptr)
        return 0;
    part->Remove(shape);
    const int main = Find(shape);
    if (main < 0)
        return 0;
    RemoveAt(main);
    m_tags.RemoveAt(main);
    return 1;
}

void CShapeList::RemoveManyFromLayer(const std::vector<CShape*>& shapes, CModelingLayer* layer)
{
    m_changes = NextStamp();
    CObjectList* part = PartOf(Resolve(layer));
    if (part == nullptr || shapes.empty())
        return;
    // Each shape leaves each list once, at its first place, as
    // RemoveFromLayer would take it.
    auto keepRest = [&shapes](CObjectList& list, auto keep, auto drop) {
        std::unordered_map<const void*, int> pending;
        for (CShape* shape : shapes)
            ++pending[shape];
        const int count = list.GetCount();
        for (int i = 0; i < count; ++i) {
            const auto it = pending.find(list.GetAt(i));
            if (it != pending.end() && it->second > 0) {
                --it->second;
                drop(i);
            } else {
                keep(i);
            }
        }
    };
    std::vector<void*> keptPart;
    keepRest(*part, [&](int i) { keptPart.push_back(part->GetAt(i)); }, [](int) {});
    part->RemoveAll();
    for (void* element : keptPart)
        part->Add(element);

    std::vector<void*> kept;
    std::vector<void*> keptTags;
    keepRest(
        *this,
        [&](int i) {
            kept.push_back(CObjectList::GetAt(i));
            keptTags.push_back(m_tags.GetAt(i));
        },
        [&](int i) { Counted(CObjectList::GetAt(i), -1); });
    CObjectList::RemoveAll();
    m_tags.RemoveAll();
    for (std::size_t i = 0; i < kept.size(); ++i) {
        CObjectList::Add(kept[i]);
        m_tags.Add(keptTags[i]);
    }
}

void CShapeList::InsertInLayer(int index, CShape* shape, CModelingLayer* layer)
{
    m_changes = NextStamp();
    CModelingLayer* resolved = Resolve(layer);
    CObjectList* part = PartOf(resolved);
    if (part == nullptr)
        return;
    // Past the end the shape is appended to the part: padding it with nulls
    // would give the part elements the main list does not have.
    if (index < 0)
        index = 0;
    if (index > part->GetCount())
        index = part->GetCount();
    int main = Find(part->GetAt(index));
    if (part->GetAt(index) == nullptr || main < 0)
        main = 0;
    part->InsertAt(shape, index);
    m_tags.InsertAt(resolved, main);
    InsertAt(shape, main);
}

void CShapeList::AddHeadToLayer(CShape* shape, CModelingLayer* layer)
{
    m_changes = NextStamp();
    CModelingLayer* resolved = Resolve(layer);
    CObjectList* part = PartOf(resolved);
    if (part == nullptr)
        return;
    m_tags.AddHead(resolved);
    part->AddHead(shape);
    AddHead(shape);
}

void CShapeList::AddToLayer(CShape* shape, CModelingLayer* layer)
{
    m_changes = NextStamp();
    CModelingLayer* resolved = Resolve(layer);
    CObjectList* part = PartOf(resolved);
    if (part == nullptr)
        return;
    m_tags.Add(resolved);
    part->Add(shape);
    Add(shape);
}

int CShapeList::ReplaceInLayer(CShape* oldShape, CShape* newShape, CModelingLayer* layer)
{
    m_changes = NextStamp();
    CModelingLayer* resolved = Resolve(layer);
    CObjectList* part = PartOf(resolved);
    if (part == nullptr)
        return 0;
    part->Replace(oldShape, newShape);
    // An old shape outside the main list leaves the main list and the tags
    // as they are.
    const int main = Find(oldShape);
    if (main < 0)
        return 0;
    m_tags.SetAt(main, resolved);
    SetAt(main, newShape);
    return 1;
}

CShape* CShapeList::SetInLayer(int index, CShape* shape, CModelingLayer* layer)
{
    m_changes = NextStamp();
    CModelingLayer* resolved = Resolve(layer);
    CObjectList* part = PartOf(resolved);
    if (part == nullptr)
        return nullptr;
    void* previous = part->GetAt(index);
    part->SetAt(index, shape);
    const int main = previous != nullptr ? Find(previous) : -1;
    if (main < 0)
        return nullptr;
    m_tags.SetAt(main, resolved);
    return static_cast<CShape*>(SetAt(main, shape));
}

int CShapeList::FindInLayer(CShape* shape, CModelingLayer* layer)
{
    if (layer == nullptr)
        return Find(shape);
    CObjectList* part = PartOf(Resolve(layer));
    return part != nullptr ? part->Find(shape) : -1;
}

int CShapeList::GetMainIndexInLayer(int index, CModelingLayer* layer)
{
    if (layer == nullptr)
        return index;
    CModelingLayer* resolved = Resolve(layer);
    const int count = m_tags.GetCount();
    int seen = 0;
    for (int i = 0; i < count; ++i) {
        if (m_tags.GetAt(i) != resolved)
            continue;
        if (seen == index)
            return i;
        ++seen;
    }
    return -1;
}

CModelingLayer* CShapeList::GetTagAt(int index)
{
    return static_cast<CModelingLayer*>(m_tags.GetAt(index));
}
