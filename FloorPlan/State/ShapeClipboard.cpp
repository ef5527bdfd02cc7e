#include "FloorPlan/State/ShapeClipboard.h"

#include "TslModel/document/ModelManager.h"

void CShapeClipboard::Update(int x, int y)
{
    m_hitAnything = HitAnything(x, y);
    m_hitSelected = HitSelected(x, y);
}

int CShapeClipboard::HitAnything(int x, int y)
{
    CModelManager* model = GetModelManager();
    if (model->HitTest(nullptr, x, y) != nullptr) {
        return 1;
    }
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        if (model->HitTest(model->GetSelectedAt(i), x, y) != nullptr) {
            return 1;
        }
    }
    return 0;
}

int CShapeClipboard::HitSelected(int x, int y)
{
    CModelManager* model = GetModelManager();
    CShape* hit = model->HitTest(nullptr, x, y);
    if (hit == nullptr) {
        return 0;
    }
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        if (model->GetSelectedAt(i) == hit) {
            return 1;
        }
    }
    return 0;
}

int CShapeClipboard::GetSelectionCount()
{
    return GetModelManager()->GetSelectionCount();
}

int CShapeClipboard::GetClipboardCount()
{
    return GetModelManager()->GetClipboardCount();
}

CShapeClipboard* GetShapeClipboard()
{
    static CShapeClipboard clipboard;
    return &clipboard;
}
