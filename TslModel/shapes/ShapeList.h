#pragma once

#include "core/ObjectList.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

class CModelManager;
class CModelingLayer;
class CShape;

// The layer argument that stands for the model's current layer (a null layer
// stands for all layers together).
inline CModelingLayer* const TSL_CURRENT_LAYER = reinterpret_cast<CModelingLayer*>(static_cast<intptr_t>(-1));

// The list through which the model holds its shapes (kind 0) or its selection
// (any other kind): one main list over every layer in insertion order (the
// CObjectList base, whose own operations touch the main list alone), kept in
// step with each layer's part of this kind and with a tag list naming, for
// every main element, the layer that holds it.
//
// Layered operations take a layer: null reads the main list and changes
// nothing; TSL_CURRENT_LAYER resolves to the model's current layer; a layer
// that resolves to null has no part, so reads answer 0, null or -1 and
// changes do nothing. Nothing here owns a shape. User-interface thread only.
class CShapeList : public CObjectList {
public:
    CShapeList(CModelManager* model, int kind);

    void RemoveAll() override;
    // Reverses the main list and the tags; the parts keep their order.
    void Reverse() override;
    ~CShapeList() override;

    // The plain list's changes, which also keep the membership count below.
    void* RemoveAt(int index) override;
    int Remove(void* element) override;
    void InsertAt(void* element, int index) override;
    void AddHead(void* element) override;
    void Add(void* element) override;
    void* SetAt(int index, void* element) override;
    // Whether the main list holds the shape, without a search: the change hub
    // asks it for every report, and a plan being opened reports per shape.
    bool Holds(const CShape* shape) const;
    // Changes with every change of the list or of a layer's part of it,
    // order included, and never takes a value twice.
    uint64_t GetChanges() const { return m_changes; }

    virtual int GetCountInLayer(CModelingLayer* layer);
    virtual CShape* GetAtInLayer(int index, CModelingLayer* layer);
    virtual void RemoveAtInLayer(int index, CModelingLayer* layer);
    // 1 when the main list held the shape. With a layer that has a part the
    // shape leaves the main list even when that part did not hold it.
    virtual int RemoveFromLayer(CShape* shape, CModelingLayer* layer);
    // RemoveFromLayer for each shape, in one pass over the lists: a whole
    // floor's shapes go when a plan is closed, and one search and erase per
    // shape made that quadratic.
    void RemoveManyFromLayer(const std::vector<CShape*>& shapes, CModelingLayer* layer);
    virtual void InsertInLayer(int index, CShape* shape, CModelingLayer* layer);
    virtual void AddHeadToLayer(CShape* shape, CModelingLayer* layer);
    virtual void AddToLayer(CShape* shape, CModelingLayer* layer);
    virtual int ReplaceInLayer(CShape* oldShape, CShape* newShape, CModelingLayer* layer);
    virtual CShape* SetInLayer(int index, CShape* shape, CModelingLayer* layer);
    virtual int FindInLayer(CShape* shape, CModelingLayer* layer);

    // Main index of the index-th element tagged with the layer (the index
    // itself for a null layer), -1 when there are fewer.
    int GetMainIndexInLayer(int index, CModelingLayer* layer);
    // The layer that holds the main element at the index, or null.
    CModelingLayer* GetTagAt(int index);

private:
    CModelingLayer* Resolve(CModelingLayer* layer);
    CObjectList* PartOf(CModelingLayer* resolved);

    void Counted(void* element, int change);

    int32_t m_kind = 0;
    CModelManager* m_model = nullptr;
    CObjectList m_tags;
    // How many times the main list holds each element (nulls not counted).
    std::unordered_map<const void*, int> m_members;
    uint64_t m_changes = 0;
};
