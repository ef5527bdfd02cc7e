#include "FloorPlan/Paint/ModelDrawer.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/Paint/OutlineDrawing.h"
#include "FloorPlan/Paint/PaintStyle.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/plan/RoomShape.h"
#include "core/TslException.h"

#include <exception>

namespace {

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
    for (int g = 0; g < m_model->GetRoomGroupCount(layer); ++g) {
        CShape* group = m_model->GetRoomGroupAt(g, layer);
        if (group == nullptr) {
            continue;
        }
        for (int c = 0; c < group->GetChildCount(); ++c) {
            DrawRoomOutline(dc, group->GetChildAt(c), style);
        }
    }
    for (int i = 0; i < m_model->GetRoomCount(layer); ++i) {
        DrawRoomOutline(dc, m_model->GetRoomAt(i, layer), style);
    }
    for (int i = 0; i < m_model->GetStairwayCount(layer); ++i) {
        DrawRoomOutline(dc, m_model->GetStairwayAt(i, layer), style);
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
