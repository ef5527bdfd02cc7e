#include "FloorPlan/Paint/ModelDrawer.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/Paint/OutlineDrawing.h"
#include "FloorPlan/Paint/PaintStyle.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/Painter/CommentPainter.h"
#include "FloorPlan/Painter/HandlePainter.h"
#include "FloorPlan/Painter/LegendPainter.h"
#include "FloorPlan/Painter/PainterSupport.h"
#include "FloorPlan/Painter/PlanTextLayout.h"
#include "FloorPlan/Painter/RulePainter.h"
#include "FloorPlan/Painter/ShapePainter.h"
#include "FloorPlan/Painter/StairwayPainter.h"
#include "FloorPlan/Painter/TakeoffImageManager.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/RuleShape.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallSectionShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/plan/walls/WindowShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "TslModel/shapes/ShapeList.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/TslException.h"
#include "projectfile/AppUtil.h"

#include <algorithm>
#include <exception>
#include <unordered_set>
#include <vector>

namespace {

constexpr TslColorRef kRed = 0x0000FFu;

bool EstimateShown()
{
    return GetViewFlags()->GetEstimateState() == 1;
}

// Inactive rooms of the current floor are drawn grey; everything on another
// floor stays in that floor's style.
CPaintStyle* StyleFor(CShape* shape, CPaintStyle* style)
{
    auto* room = dynamic_cast<CModelRoomParts*>(shape);
    if (style->GetId() != kPaintStyleNormal || room == nullptr || room->GetRoomActiveFlag() != 0) {
        return style;
    }
    return GetPaintStyle(kPaintStyleInactive);
}

// Device pixels around the painted area in which a room is still painted: its
// side lengths and its label may be set beside it, and the texts of the rooms
// just outside push those of the visible ones aside as they would unclipped.
constexpr int kPaintMargin = 256;

void Grow(TslRect& box, CShape* part)
{
    if (part == nullptr) {
        return;
    }
    const TslRect more = part->GetBoundingRect();
    box = { std::min(box.left, more.left), std::min(box.top, more.top), std::max(box.right, more.right),
        std::max(box.bottom, more.bottom) };
}

// Whether the box, in world units, lies a margin away from the area being
// painted.
bool MissesPaintedArea(CMemDC* dc, CViewTransform* transform, const TslRect& box)
{
    const TslPoint a = transform->WorldToDevice(box.left, box.top);
    const TslPoint b = transform->WorldToDevice(box.right, box.bottom);
    const TslRect clip = dc->GetClipBox();
    return std::max(a.x, b.x) < clip.left - kPaintMargin || std::min(a.x, b.x) > clip.right + kPaintMargin
        || std::max(a.y, b.y) < clip.top - kPaintMargin || std::min(a.y, b.y) > clip.bottom + kPaintMargin;
}

// Whether nothing of the room, its walls or its label can reach the area being
// painted on the screen. A large plan zoomed in paints a few rooms of many;
// printing and images always paint them all.
bool OutsidePaintedArea(CMemDC* dc, CShape* shape)
{
    CViewTransform* transform = dc->GetTransform();
    auto* parts = dynamic_cast<CModelRoomParts*>(shape);
    if (transform == nullptr || parts == nullptr || GetAppUtil()->IsPrinting() != 0) {
        return false;
    }
    TslRect box = shape->GetBoundingRect();
    Grow(box, parts->GetRoomLabel());
    // Measuring the walls costs more than the rest: only a room that seems
    // outside is asked for them.
    if (!MissesPaintedArea(dc, transform, box)) {
        return false;
    }
    for (int i = 0; i < parts->GetRoomWallCount(); ++i) {
        Grow(box, parts->GetRoomWallAt(i));
    }
    return MissesPaintedArea(dc, transform, box);
}

void PaintRoom(CMemDC* dc, CShape* shape, CPaintStyle* style)
{
    if (OutsidePaintedArea(dc, shape)) {
        return;
    }
    if (CRoomShape* room = AsRoom(shape)) {
        GetShapePainter()->DrawRoom(dc, room, StyleFor(shape, style));
    }
}

void PaintStairway(CMemDC* dc, CShape* shape, CPaintStyle* style)
{
    if (OutsidePaintedArea(dc, shape)) {
        return;
    }
    if (CRoomShape* stairway = AsRoom(shape)) {
        GetStairwayPainter()->DrawRoom(dc, stairway, StyleFor(shape, style));
    }
}

// The closed outline of the region and of each of its holes.
void DrawOutlineWithHoles(CMemDC* dc, CShape* region, const CPen& pen)
{
    if (region == nullptr) {
        return;
    }
    DrawClosedPolyline(dc, region, pen);
    for (CShape* hole : HolesOf(region)) {
        DrawClosedPolyline(dc, hole, pen);
    }
}

CPen DashDotRed()
{
    return CPen(PS_DASHDOT, 2, kRed);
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
    // A floor's texts go over the floor at its end, each clear of the others.
    CPlanTextLayout* texts = GetPlanTextLayout();
    texts->Begin();
    try {
        CModelingLayer* current = m_model->GetCurrentLayer();
        for (int i = 0; i < m_model->GetLayerCount(); ++i) {
            CModelingLayer* layer = m_model->GetLayerAt(i);
            if (layer == nullptr || layer == current || layer->GetVisible() == 0) {
                continue;
            }
            DrawLayer(dc, layer, GetPaintStyle(kPaintStyleOtherFloor));
            texts->Flush(dc);
        }
        if (EstimateShown()) {
            GetLegendPainter()->Draw(dc);
        }
        if (current != nullptr) {
            DrawLayer(dc, current, GetPaintStyle(kPaintStyleNormal));
        }
    } catch (...) {
        // What was drawn before the failure keeps its texts.
        texts->Finish(dc);
        throw;
    }
    texts->Finish(dc);
}

void CModelDrawer::DrawLayer(CMemDC* dc, CModelingLayer* layer, CPaintStyle* style)
{
    if (dc == nullptr || layer == nullptr || style == nullptr) {
        return;
    }
    // A printed layout puts the plan beside its legend.
    const bool besideLegend = EstimateShown() && GetAppUtil()->IsPrinting() != 0 && LayoutOnCurrentFloor();
    const TslSize legend = besideLegend ? GetAppUtil()->MeasureLegend() : TslSize {};
    CViewTransform* transform = dc->GetTransform();
    if (besideLegend && transform != nullptr) {
        transform->OffsetOrigin(-legend.cx, -legend.cy);
    }
    // The current floor's images lie under that floor only, not over the
    // floors drawn before it.
    if (layer == m_model->GetCurrentLayer()) {
        GetTakeoffImageManager()->DrawImages(dc, layer);
    }
    try {
        DrawShapes(dc, layer, style);
        if (layer == m_model->GetCurrentLayer()) {
            GetTakeoffImageManager()->DrawOverlayImages(dc, layer);
        }
    } catch (...) {
        if (besideLegend && transform != nullptr) {
            transform->OffsetOrigin(legend.cx, legend.cy);
        }
        throw;
    }
    if (besideLegend && transform != nullptr) {
        transform->OffsetOrigin(legend.cx, legend.cy);
    }
}

void CModelDrawer::DrawShapes(CMemDC* dc, CModelingLayer* layer, CPaintStyle* style)
{
    // One walk of the layer's shapes for each kind: asking the model for the
    // i-th shape of a kind searches the layer from its start every time.
    CShapeList* shapes = m_model->GetAllShapes();
    const int count = shapes->GetCountInLayer(layer);
    std::vector<CModelRoomGroupParts*> groups;
    std::unordered_set<CShape*> painted;
    for (int i = 0; i < count; ++i) {
        CShape* shape = shapes->GetAtInLayer(i, layer);
        if (shape == nullptr) {
            continue;
        }
        if (shape->GetType() == TSL_SHAPE_ROOMGROUP) {
            if (auto* group = dynamic_cast<CModelRoomGroupParts*>(shape)) {
                groups.push_back(group);
            }
        } else if (CModelManager::IsRoomOfAnyKind(shape->GetType()) || shape->GetType() == TSL_SHAPE_STAIRWAY) {
            painted.insert(shape);
        }
    }
    // A member that the floor lists as well (as a project file read back
    // holds it) is painted once, in its own place below: painted twice, a
    // translucent fill over a takeoff image would come out darker.
    for (CModelRoomGroupParts* group : groups) {
        for (int r = 0; r < group->GetGroupRoomCount(); ++r) {
            CShape* room = group->GetGroupRoomAt(r);
            if (painted.insert(room).second) {
                PaintRoom(dc, room, style);
            }
        }
    }
    for (int i = 0; i < count; ++i) {
        CShape* shape = shapes->GetAtInLayer(i, layer);
        if (shape != nullptr && CModelManager::IsRoomOfAnyKind(shape->GetType())) {
            PaintRoom(dc, shape, style);
        }
    }
    for (int i = 0; i < count; ++i) {
        CShape* shape = shapes->GetAtInLayer(i, layer);
        if (shape != nullptr && shape->GetType() == TSL_SHAPE_STAIRWAY) {
            PaintStairway(dc, shape, style);
        }
    }
    for (int i = 0; i < count; ++i) {
        CShape* shape = shapes->GetAtInLayer(i, layer);
        if (shape != nullptr && shape->GetType() == TSL_SHAPE_COMMENT) {
            GetCommentPainter()->Draw(dc, dynamic_cast<CCommentShape*>(shape), style);
        }
    }
    for (int i = 0; i < count; ++i) {
        CShape* shape = shapes->GetAtInLayer(i, layer);
        if (shape != nullptr && shape->GetType() == TSL_SHAPE_RULE) {
            GetRulePainter()->Draw(dc, dynamic_cast<CRuleShape*>(shape), style);
        }
    }
}

void CModelDrawer::DrawSelection(CMemDC* dc)
{
    if (dc == nullptr) {
        return;
    }
    for (int i = 0; i < m_model->GetSelectionCount(); ++i) {
        CShape* shape = m_model->GetSelectedAt(i);
        HighlightShape(dc, shape);
        GetHandlePainter()->Draw(dc, shape, GetPaintStyle(kPaintStyleSelection));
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
    if (dc == nullptr || shape == nullptr) {
        return;
    }
    CPaintStyle* red = GetPaintStyle(kPaintStyleSelection);
    const CPen thin(PS_SOLID, 1, kRed);
    const CPen wide(PS_SOLID, 2, kRed);
    switch (shape->GetType()) {
    case TSL_SHAPE_WALLSECTION:
        DrawClosedPolyline(dc, shape, DashDotRed());
        m_skipFloorOutlineOnce = 1;
        break;
    case TSL_SHAPE_PLANREGION:
        DrawOutlineWithHoles(dc, shape, DashDotRed());
        break;
    case TSL_SHAPE_WINDOW:
        if (auto* window = dynamic_cast<CWindowShape*>(shape)) {
            for (int i = 0; i < window->GetFramePartCount(); ++i) {
                if (CShape* part = window->GetFramePart(i)) {
                    DrawClosedPolyline(dc, part, thin);
                }
            }
            if (CShape* glass = window->GetGlassLine()) {
                DrawOpenPolyline(dc, glass, thin);
            }
            DrawClosedPolyline(dc, window, wide);
        }
        break;
    case TSL_SHAPE_DOOR:
        if (auto* door = dynamic_cast<CDoorShape*>(shape)) {
            for (int i = 0; i < door->GetJambCount(); ++i) {
                if (CShape* jamb = door->GetJamb(i)) {
                    DrawClosedPolyline(dc, jamb, thin);
                }
            }
            for (int i = 0; i < door->GetLeafCount(); ++i) {
                if (CShape* leaf = door->GetLeaf(i)) {
                    DrawClosedPolyline(dc, leaf, thin);
                }
            }
            for (int i = 0; i < door->GetLeafCount(); ++i) {
                if (CShape* arc = door->GetArc(i)) {
                    DrawOpenPolyline(dc, arc, thin);
                }
            }
            DrawClosedPolyline(dc, door, wide);
        }
        break;
    case TSL_SHAPE_CEILING:
        if (CCeilingShape* ceiling = AsCeiling(shape)) {
            DrawOutlineWithHoles(dc, ceiling->GetPlanRegion(), DashDotRed());
        }
        m_skipFloorOutlineOnce = 1;
        break;
    case TSL_SHAPE_RULE:
        GetRulePainter()->Draw(dc, dynamic_cast<CRuleShape*>(shape), red);
        break;
    case TSL_SHAPE_ROOM:
    case TSL_SHAPE_HALLWAY:
    case TSL_SHAPE_CLOSET:
    case TSL_SHAPE_LANDING:
    case TSL_SHAPE_FREEDRAWROOM:
        GetShapePainter()->DrawRoom(dc, AsRoom(shape), red);
        HighlightFloorOutline(dc, shape);
        break;
    case TSL_SHAPE_STAIRWAY:
        GetStairwayPainter()->DrawRoom(dc, AsRoom(shape), red);
        HighlightFloorOutline(dc, shape);
        break;
    case TSL_SHAPE_COMMENT:
        GetCommentPainter()->Draw(dc, dynamic_cast<CCommentShape*>(shape), red);
        break;
    case TSL_SHAPE_BACKGROUNDIMAGE: {
        auto* image = dynamic_cast<CModelBackgroundImage*>(shape);
        const bool editing = image != nullptr && image->GetMovable() != 0;
        DrawClosedPolyline(dc, shape, CPen(PS_DOT, 1, editing ? kRed : 0));
        break;
    }
    case TSL_SHAPE_WALLLAYER: {
        CWallShape* wall = AsWall(shape->GetParent());
        if (wall != nullptr && wall->GetUsed() != 0 && wall->GetVisible() != 0) {
            HighlightWall(dc, wall);
            CWallLayer* layer = AsWallLayer(shape);
            for (int r = 0; layer != nullptr && r < layer->GetPlanRegionCount(); ++r) {
                {
                    CShape* region = layer->GetPlanRegionAt(r);
                    if (region != nullptr) {
                        DrawClosedPolyline(dc, region, red->GetPen());
                        DrawOutlineWithHoles(dc, region, DashDotRed());
                    }
                }
            }
        }
        m_skipFloorOutlineOnce = 1;
        break;
    }
    default:
        break;
    }
}

void CModelDrawer::HighlightFloorOutline(CMemDC* dc, CShape* shape)
{
    if (m_skipFloorOutlineOnce == 1) {
        m_skipFloorOutlineOnce = 0;
        return;
    }
    const int type = shape->GetType();
    CRoomShape* room = AsRoom(shape);
    if ((type == TSL_SHAPE_ROOM || type == TSL_SHAPE_STAIRWAY) && room != nullptr && room->GetFloor() != nullptr) {
        DrawOutlineWithHoles(dc, room->GetFloor()->GetFloorRegion(), DashDotRed());
    }
}

void CModelDrawer::HighlightWall(CMemDC* dc, CShape* shape)
{
    CWallShape* wall = AsWall(shape);
    if (wall == nullptr || wall->GetUsed() == 0 || wall->GetVisible() == 0) {
        return;
    }
    const CPen& pen = GetPaintStyle(kPaintStyleSelection)->GetPen();
    DrawOutlineWithHoles(dc, wall->GetPlanRegion(), pen);
    CWallLayerManager* layers = wall->GetLayerManager();
    for (int l = 0; layers != nullptr && l < layers->GetCount(); ++l) {
        CWallLayer* layer = layers->GetLayerAt(l);
        for (int r = 0; layer != nullptr && r < layer->GetPlanRegionCount(); ++r) {
            if (CShape* region = layer->GetPlanRegionAt(r)) {
                DrawClosedPolyline(dc, region, pen);
            }
        }
    }
}

CModelDrawer* GetModelDrawer()
{
    static CModelDrawer drawer(GetModelManager());
    return &drawer;
}
