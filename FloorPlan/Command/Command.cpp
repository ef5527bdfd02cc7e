#include "FloorPlan/Command/Command.h"

#include "TslModel/document/ModelManager.h"
#include "TslModel/shapes/Shape.h"

#include <vector>

int CCommand::IsAncestor(CShape* ancestor, CShape* shape)
{
    if (ancestor == nullptr || shape == nullptr)
        return 0;
    for (CShape* up = shape->GetParent(); up != nullptr; up = up->GetParent()) {
        if (up == ancestor)
            return 1;
    }
    return 0;
}

void CCommand::DeselectWithChildren(CShape* shape)
{
    if (shape == nullptr)
        return;
    CModelManager* model = GetModelManager();
    // Collected first: deselecting while reading would shift the selection.
    std::vector<CShape*> found;
    const int count = model->GetSelectionCount();
    for (int i = 0; i < count; ++i) {
        CShape* selected = model->GetSelectedAt(i);
        if (selected == shape || IsAncestor(shape, selected) != 0)
            found.push_back(selected);
    }
    for (CShape* selected : found)
        model->Deselect(selected);
}
