#include "FloorPlan/Painter/HandlePainter.h"

#include "FloorPlan/MemDC.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/walls/WallSectionShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <algorithm>
#include <array>

namespace {

constexpr TslColorRef kHandleRed = 0x0000FFu;
constexpr TslColorRef kHoleHandleGrey = 0xC0C0C0u;
// Handles that only mean something on a shown layout.
constexpr int kLayoutHandleType = 20;
constexpr int kHandleOutlineCapacity = 16;
// A door without a leaf has no swing: its handles end after the two ends.
constexpr int kSwingHandleIndex = 2;

void FillOutline(CMemDC* dc, CShape* handle)
{
    std::array<TslPoint, kHandleOutlineCapacity> points {};
    int count = 0;
    handle->GetOutlinePoints(points.data(), kHandleOutlineCapacity, &count);
    count = std::clamp(count, 0, kHandleOutlineCapacity);
    if (count > 0) {
        dc->Polygon(points.data(), count);
    }
}

bool IsPrintedWithoutSeamDiagram()
{
    const CEstimateRecord* record = GetLayoutCache()->GetCurrentRecord();
    return record != nullptr && record->m_printing != 0 && (record->m_printItems & 1) == 0;
}

} // namespace

void CHandlePainter::Draw(CMemDC* dc, CShape* shape, CPaintStyle*)
{
    if (dc == nullptr || shape == nullptr || IsPrintedWithoutSeamDiagram()) {
        return;
    }
    const CPen previousPen = dc->SelectPen(CPen(PS_SOLID, 1, 0));
    const CBrush previousBrush = dc->SelectBrush(CBrush(kHandleRed));
    auto* door = dynamic_cast<CDoorShape*>(shape);
    const bool withoutLeaf = door != nullptr && door->GetStyle() == CDoorShape::kWithoutLeaf;
    for (int i = 0; i < shape->GetChildCount(); ++i) {
        if (withoutLeaf && i == kSwingHandleIndex) {
            break;
        }
        DrawHandle(dc, shape->GetChildAt(i));
    }
    switch (shape->GetType()) {
    case TSL_SHAPE_ROOM:
        if (CFloorShape* floor = AsRoom(shape)->GetFloor()) {
            DrawChildren(dc, floor->GetFloorRegion());
            DrawChildren(dc, floor->GetPlanRegion());
        }
        break;
    case TSL_SHAPE_WALL:
    case TSL_SHAPE_WALLLAYER: {
        CWallShape* wall = shape->GetType() == TSL_SHAPE_WALL ? AsWall(shape) : AsWall(shape->GetParent());
        if (wall != nullptr && wall->GetUsed() != 0 && wall->GetVisible() != 0) {
            DrawChildren(dc, wall->GetWallSection());
        }
        break;
    }
    case TSL_SHAPE_CEILING:
        if (CCeilingShape* ceiling = AsCeiling(shape)) {
            for (int i = 0; i < ceiling->GetPlanRegionCount(); ++i) {
                DrawChildren(dc, ceiling->GetPlanRegion(i));
            }
        }
        break;
    default:
        break;
    }
    dc->SelectBrush(previousBrush);
    dc->SelectPen(previousPen);
}

void CHandlePainter::DrawChildren(CMemDC* dc, CShape* shape)
{
    for (int i = 0; shape != nullptr && i < shape->GetChildCount(); ++i) {
        DrawHandle(dc, shape->GetChildAt(i));
    }
}

void CHandlePainter::DrawHandle(CMemDC* dc, CShape* handle)
{
    if (handle == nullptr) {
        return;
    }
    const int type = handle->GetType();
    if (type == kLayoutHandleType && GetViewFlags()->GetEstimateState() != 1) {
        return;
    }
    if (type != TSL_SHAPE_HOLEHANDLE) {
        FillOutline(dc, handle);
        return;
    }
    const CPen previousPen = dc->SelectPen(CPen(PS_SOLID, 1, 0));
    const CBrush previousBrush = dc->SelectBrush(CBrush(kHoleHandleGrey));
    const TslRect box = handle->GetBoundingRect();
    const TslColorRef background = dc->SetBkColor(kHandleRed);
    dc->FillSolidRect(box.left, box.top, box.right, box.bottom, kHandleRed);
    dc->SetBkColor(background);
    FillOutline(dc, handle);
    dc->SelectBrush(previousBrush);
    dc->SelectPen(previousPen);
}

CHandlePainter* GetHandlePainter()
{
    static CHandlePainter painter;
    return &painter;
}
