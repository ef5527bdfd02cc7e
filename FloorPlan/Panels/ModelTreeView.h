#pragma once

#include <vector>

class CModelTreeSource;
class CShape;

// What the source asks of the panel that shows its tree. Every call names the
// source it comes from and does nothing unless that source is the one shown.
class CModelTreeView {
public:
    // The caption and image of the object's items again.
    virtual void RefreshItem(CModelTreeSource* source, CShape* object) = 0;
    // The object and its whole subtree as the last child of each item of the
    // parent (replacing the object's items); nothing when the parent has none.
    virtual void InsertItem(CModelTreeSource* source, CShape* parent, CShape* object) = 0;
    // Deletes the object's items with everything below them.
    virtual void RemoveItem(CModelTreeSource* source, CShape* object) = 0;
    // The object's items built again where they stand, children included.
    virtual void RebuildItem(CModelTreeSource* source, CShape* object) = 0;
    virtual void ScrollToItem(CModelTreeSource* source, CShape* object) = 0;
    virtual bool HasItem(CShape* object) = 0;
    // The items of these shapes become the tree's selection.
    virtual void ShowSelection(CModelTreeSource* source, const std::vector<CShape*>& shapes) = 0;

protected:
    ~CModelTreeView() = default;
};
