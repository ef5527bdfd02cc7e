#include "FloorPlan/Paint/ModelDrawer.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/Paint/OutlineDrawing.h"
#include "FloorPlan/Paint/PaintStyle.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/ShapeList.h"
#include "core/TslException.h"

#include <exception>

namespace {

constexpr int kRoomGroupType = 16;
constexpr int kStairwayType = 29;

// Inactive rooms of the current floor are drawn grey; everything on another
// floor stays in that floor's style.
CPaintStyle* StyleFor(CShape* shape, CPaintStyle* style)
{
    auto* room = dynamic_cast<CRoomShape*>(shape);
    if (style->GetId() != kPaintStyleNormal || room == nullptr || room->GetActiveFlag() != 0) {
        return style;
    }
    return GetPaintStyle(kPaintStyleInactive);
}

void DrawRoomOutline(CMemDC* dc, CShape* shape, CPaintStyle* style)
{
    if (shape != nullptr) {
        DrawClosedPolyline(dc, shape, StyleFor(shape, style)->GetPen());
    }
}

} // namespace

CModelDrawer::CModelDrawer(CModelManager* model)
    : m_model(model)
{
}

void CModelDrawer::DrawModel(CMemDC* dc)
{
    if (dc == nullptr) {
        return;
    }
    CModelingLayer* current = m_model->GetCurrentLayer();
    for (int i = 0; i < m_model->GetLayerCount(); ++i) {
        CModelingLayer* layer = m_model->GetLayerAt(i);
        if (layer == nullptr || layer == current || layer->GetVisible() == 0) {
            continue;
        }
        DrawLayer(dc, layer, GetPaintStyle(kPaintStyleOtherFloor));
    }
    if (current != nullptr) {
        DrawLayer(dc, current, GetPaintStyle(kPaintStyleNormal));
    }
}

void CModelDrawer::DrawLayer(CMemDC* dc, CModelingLayer* layer, CPaintStyle* style)
{
    if (dc == nullptr || layer == nullptr) {
        return;
    }
    // One walk of the layer's shapes for each kind: asking the model for the
    // i-th room of a kind searches the layer from its start every time.
    CShapeList* shapes = m_model->GetAllShapes();
    const int count = shapes->GetCountInLayer(layer);
    for (int i = 0; i < count; ++i) {
        CShape* shape = shapes->GetAtInLayer(i, layer);
        auto* group = shape != nullptr && shape->GetType() == kRoomGroupType
            ? dynamic_cast<CModelRoomGroupParts*>(shape)
            : nullptr;
        for (int r = 0; group != nullptr && r < group->GetGroupRoomCount(); ++r) {
            DrawRoomOutline(dc, group->GetGroupRoomAt(r), style);
        }
    }
    for (int i = 0; i < count; ++i) {
        CShape* shape = shapes->GetAtInLayer(i, layer);
        if (shape != nullptr && CModelManager::IsRoomOfAnyKind(shape->GetType())) {
            DrawRoomOutline(dc, shape, style);
        }
    }
    for (int i = 0; i < count; ++i) {
        CShape* shape = shapes->GetAtInLayer(i, layer);
        if (shape != nullptr && shape->GetType() == kStairwayType) {
            DrawRoomOutline(dc, shape, style);
        }
    }
}

void CModelDrawer::DrawSelection(CMemDC* dc)
{
    if (dc == nullptr) {
        return;
    }
    for (int i = 0; i < m_model->GetSelectionCount(); ++i) {
        HighlightShape(dc, m_model->GetSelectedAt(i));
    }
}

void CModelDrawer::DrawSelectionSafe(CMemDC* dc)
{
    try {
        DrawSelection(dc);
    } catch (const std::exception& error) {
        GetTslException()
            ->Fill(kTslKindDraw, "FloorPlan\\Paint\\ModelDrawer", __LINE__, &error, kNoErrorMessageId,
                kTslSeverityNull)
            ->WriteToLog();
        m_model->ClearSelection();
    } catch (...) {
        m_model->ClearSelection();
    }
}

void CModelDrawer::HighlightShape(CMemDC* dc, CShape* shape)
{
    if (dc != nullptr && shape != nullptr) {
        DrawClosedPolyline(dc, shape, GetPaintStyle(kPaintStyleSelection)->GetPen());
    }
}

CModelDrawer* GetModelDrawer()
{
    static CModelDrawer drawer(GetModelManager());
    return &drawer;
}
