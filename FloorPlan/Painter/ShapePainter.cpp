#include "FloorPlan/Painter/ShapePainter.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/Paint/OutlineDrawing.h"
#include "FloorPlan/Paint/PaintStyle.h"
#include "FloorPlan/Paint/ViewMapper.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/Paint/WorldRgn.h"
#include "FloorPlan/Painter/LabelManager.h"
#include "FloorPlan/Painter/PainterSupport.h"
#include "FloorPlan/Painter/PlanTextLayout.h"
#include "FloorPlan/Painter/PlankLengths.h"
#include "FloorPlan/Painter/TakeoffImageManager.h"
#include "FloorPlan/Painter/TextStyleScope.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/DirectionArrowShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionCutShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/SeamShape.h"
#include "TslModel/plan/walls/DoorLink.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallSectionShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/plan/walls/WindowShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/FontDesc.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "materials/Material.h"
#include "materials/PatternRepeat.h"
#include "materials/TilePattern.h"
#include "materials/TilePatternRenderer.h"
#include "projectfile/AppUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr TslColorRef kWallSectionGrey = TslRgb(192, 192, 192);
constexpr int kTranslucentAlpha = 80;
constexpr int kOpaqueAlpha = 255;
// Three inches: patterns with shorter repeats would only darken the fill.
constexpr int32_t kMinimumGridRepeat = 761;

bool EstimateShown()
{
    return GetViewFlags()->GetEstimateState() == 1;
}

// Text with its top-left corner at a device pixel.
void TextAtDevice(CMemDC* dc, int x, int y, const std::string& text)
{
    const TslPoint world = dc->GetTransform()->DeviceToWorld(x, y);
    dc->TextOut(world.x, world.y, text);
}

// The places a side's length may take, best first: beside the side away
// from the area it measures, moved along the side, then on the side's other
// side, then a line farther out on either side. The middle of the text
// never leaves the side's length, so the figure stays with its side.
std::vector<QRect> LengthPlaces(const QRect& away, const QRect& toward, const QLineF& side)
{
    const double length = side.length();
    const QPointF u = length > 0.0 ? QPointF(side.dx() / length, side.dy() / length) : QPointF(1.0, 0.0);
    const QPointF normal(-u.y(), u.x());
    const double along = std::abs(u.x()) * away.width() + std::abs(u.y()) * away.height() + 4.0;
    const double across = std::abs(normal.x()) * away.width() + std::abs(normal.y()) * away.height() + 2.0;
    auto outward = [&](const QRect& box) {
        const QPointF from = QPointF(box.center()) - side.center();
        const double side = from.x() * normal.x() + from.y() * normal.y();
        return side < 0.0 ? -normal : normal;
    };
    std::vector<QRect> places;
    auto moved = [&](const QRect& box, const QPointF& by) {
        places.push_back(box.translated(qRound(by.x()), qRound(by.y())));
    };
    auto alongSide = [&](const QRect& box, const QPointF& out) {
        for (const double steps : { 0.0, 0.5, 1.0, 2.0 }) {
            for (const int sign : { 1, -1 }) {
                if (steps * along > length / 2.0 || (steps == 0.0 && sign < 0))
                    continue;
                moved(box, u * (sign * steps * along) + out);
            }
        }
    };
    alongSide(away, {});
    alongSide(toward, {});
    alongSide(away, outward(away) * across);
    alongSide(toward, outward(toward) * across);
    return places;
}

TslPoint Midpoint(const TslPoint& a, const TslPoint& b)
{
    return { static_cast<int32_t>((static_cast<int64_t>(a.x) + b.x) / 2),
        static_cast<int32_t>((static_cast<int64_t>(a.y) + b.y) / 2) };
}

void DrawSegment(CMemDC* dc, const TslPoint& from, const TslPoint& to)
{
    dc->MoveTo(from.x, from.y);
    dc->LineTo(to.x, to.y);
}

// Turns the rectangle's corners by the angle about the centre and answers
// the box around them.
TslRect TurnedBox(const TslRect& box, double angle, const TslPoint& centre)
{
    std::array<TslPoint, 4> corners { TslPoint { box.left, box.top }, TslPoint { box.right, box.top },
        TslPoint { box.right, box.bottom }, TslPoint { box.left, box.bottom } };
    RotatePointsByAngle(centre.x, centre.y, angle, corners.data(), 4);
    TslRect turned { corners[0].x, corners[0].y, corners[0].x, corners[0].y };
    for (const TslPoint& corner : corners) {
        turned.left = std::min(turned.left, corner.x);
        turned.top = std::min(turned.top, corner.y);
        turned.right = std::max(turned.right, corner.x);
        turned.bottom = std::max(turned.bottom, corner.y);
    }
    return turned;
}

// Clips the canvas to the region within the clip it has; false, with the
// canvas as it was, when nothing is left.
bool ClipToRegion(CMemDC* dc, CWorldRgn* region)
{
    const TslRect box = dc->GetClipBox();
    CRgn current;
    current.CreateDeviceRectRgn(box.left, box.top, box.right, box.bottom);
    CRgn combined;
    if (!combined.CombineRgn(&current, region, RGN_AND) || combined.GetRgnBox().Width() <= 0) {
        return false;
    }
    dc->SelectClipRgn(&combined);
    return true;
}

// The lines of a grid laid in the layout frame, turned back onto the plan
// and drawn; on diagonal directions the short breaks are nudged by a pixel
// so that they meet the long lines without a gap.
class CGridLines {
public:
    CGridLines(CMemDC* dc, double angle, const TslPoint& centre, bool nudgeBreaks)
        : m_dc(dc)
        , m_angle(angle)
        , m_centre(centre)
        , m_nudge(nudgeBreaks)
    {
    }

    void Line(int64_t x0, int64_t y0, int64_t x1, int64_t y1, bool isBreak)
    {
        std::array<TslPoint, 2> ends {
            TslPoint { ClampToInt(x0), ClampToInt(y0) }, TslPoint { ClampToInt(x1), ClampToInt(y1) }
        };
        RotatePointsByAngle(m_centre.x, m_centre.y, m_angle, ends.data(), 2);
        if (isBreak && m_nudge) {
            Nudge(ends);
        }
        DrawSegment(m_dc, ends[0], ends[1]);
    }

private:
    void Nudge(std::array<TslPoint, 2>& ends)
    {
        CViewTransform* transform = m_dc->GetTransform();
        TslPoint p0 = transform->WorldToDevice(ends[0]);
        TslPoint p1 = transform->WorldToDevice(ends[1]);
        const int dx = std::abs(p1.x - p0.x);
        const int dy = std::abs(p1.y - p0.y);
        if (dx == dy || dx == 0 || dy == 0) {
            return;
        }
        if (p1.y > p0.y && p1.x > p0.x) {
            (dy < dx ? p1.y : p0.y) += 1;
        } else if (p1.y > p0.y && p1.x < p0.x) {
            (dy > dx ? p1.y : p0.y) -= 1;
        } else if (p1.y < p0.y) {
            (dy > dx ? p1.y : p0.y) += 1;
        }
        ends[0] = transform->DeviceToWorld(p0);
        ends[1] = transform->DeviceToWorld(p1);
    }

    CMemDC* m_dc;
    double m_angle;
    TslPoint m_centre;
    bool m_nudge;
};

// Draws the tiles of a pattern onto the canvas, converting their world
// corners as every other drawing does.
class CCanvasTileSurface : public CTilePatternSurface {
public:
    explicit CCanvasTileSurface(CMemDC* dc)
        : m_dc(dc)
    {
    }

    void FillPolygon(const std::array<TslDPoint, 4>& corners, TslColorRef color) override
    {
        std::array<TslPoint, 4> points {};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            points[i] = ToIntPoint(corners[i]);
        }
        const CPen previousPen = m_dc->SelectPen(CPen(PS_NULL, 0, 0));
        const CBrush previousBrush = m_dc->SelectBrush(CBrush(color));
        m_dc->Polygon(points.data(), static_cast<int>(points.size()));
        m_dc->SelectBrush(previousBrush);
        m_dc->SelectPen(previousPen);
    }

private:
    CMemDC* m_dc;
};

void DrawLineShape(CMemDC* dc, CShape* line, const CPen& pen)
{
    if (line != nullptr) {
        DrawOpenPolyline(dc, line, pen);
    }
}

unsigned int PlankSeedOfRegion(CPlanRegionShape* planRegion)
{
    auto* room = dynamic_cast<CRoomShape*>(planRegion->GetOwner());
    return PlankSeedOf(room != nullptr ? room->GetName() : std::string());
}

} // namespace

double DirectionToAngle(int code)
{
    switch (code) {
    case 0:
        return 1.5 * kTslPi;
    case 2:
        return 0.25 * kTslPi;
    case 3:
        return 0.5 * kTslPi;
    case 4:
        return 0.75 * kTslPi;
    case 5:
        return kTslPi;
    case 6:
        return 1.25 * kTslPi;
    case 7:
        return 1.75 * kTslPi;
    default:
        return 0.0;
    }
}

TslColorRef ContrastColour(TslColorRef colour)
{
    const bool light = TslRedOf(colour) > 230 && TslGreenOf(colour) > 230 && TslBlueOf(colour) > 230;
    return light ? TslRgb(0, 0, 0) : TslRgb(255, 255, 255);
}

bool IsTranslucentFill(TslColorRef colour, const CMaterial* material)
{
    if (material == nullptr || colour != material->GetDisplayColor()) {
        return false;
    }
    CModelManager* model = GetModelManager();
    for (int i = 0; i < model->GetLayerCount(); ++i) {
        CModelingLayer* layer = model->GetLayerAt(i);
        if (layer != nullptr && model->GetBackgroundImageCount(layer) > 0) {
            return layer == model->GetCurrentLayer() && GetTakeoffImageManager()->IsImageShown(layer);
        }
    }
    return false;
}

bool IsLayoutPrintWithout(int itemBit)
{
    // Only a print of the shown layout chooses its items; a plain plan print
    // (the layout-printing flag clear) shows everything.
    const CEstimateRecord* record = GetLayoutCache()->GetCurrentRecord();
    return record != nullptr && record->m_printing != 0 && (GetLabelManager()->m_displayFlags & itemBit) == 0;
}

void CShapePainter::DrawRoom(CMemDC* dc, CRoomShape* room, CPaintStyle* style)
{
    if (dc == nullptr || room == nullptr || style == nullptr) {
        return;
    }
    if (GetAppUtil()->IsPrinting() != 0 && IsLayoutPrintWithout(1)) {
        return;
    }
    DrawCeiling(dc, room->GetCeiling(), style);
    for (int i = 0; i < room->GetWallCount(); ++i) {
        DrawWall(dc, room->GetWallAt(i), style);
    }
    DrawWallSections(dc, room, style);
    CFloorShape* floor = room->GetFloor();
    DrawFloor(dc, floor, style);
    if (!EstimateShown()) {
        DrawComment(dc, room->GetLabel(), style);
    }
    DrawClosedPolyline(dc, room, style->GetPen());
    if (floor != nullptr) {
        DrawSideLengths(dc, floor->GetFloorRegion(), style, 1);
    }
    DrawOpenings(dc, room, style);
}

void CShapePainter::DrawOpenings(CMemDC* dc, CRoomShape* room, CPaintStyle* style)
{
    if (dc == nullptr || room == nullptr || style == nullptr || GetViewFlags()->GetShowWallSections() == 0) {
        return;
    }
    const CPen pen(PS_SOLID, 1, style->MapColour(TslRgb(0, 0, 0)));
    const CBrush white(TslRgb(255, 255, 255));
    for (int w = 0; w < room->GetWallCount(); ++w) {
        CWallShape* wall = room->GetWallAt(w);
        if (wall == nullptr || wall->GetUsed() == 0) {
            continue;
        }
        for (int d = 0; d < wall->GetDoorCount(); ++d) {
            CDoorShape* door = wall->GetDoorAt(d);
            CDoorLink* link = door != nullptr ? door->GetLink() : nullptr;
            // A shared opening is drawn with the geometry of its first end,
            // from both rooms.
            if (link != nullptr && link->GetEnd(0) == door) {
                door = link->GetEnd(1);
            }
            if (door == nullptr) {
                continue;
            }
            for (int j = 0; j < door->GetJambCount(); ++j) {
                if (CShape* jamb = door->GetJamb(j)) {
                    DrawFilledPolygon(dc, jamb, pen, white);
                }
            }
            for (int l = 0; l < door->GetLeafCount(); ++l) {
                if (CShape* leaf = door->GetLeaf(l)) {
                    DrawFilledPolygon(dc, leaf, pen, white);
                }
            }
            if (door->GetStyle() != CDoorShape::kWithoutLeaf) {
                for (int l = 0; l < door->GetLeafCount(); ++l) {
                    DrawLineShape(dc, door->GetArc(l), pen);
                }
            }
            DrawComment(dc, door->GetLabel(), style);
        }
        for (int i = 0; i < wall->GetWindowCount(); ++i) {
            CWindowShape* window = wall->GetWindowAt(i);
            if (window == nullptr) {
                continue;
            }
            for (int p = 0; p < window->GetFramePartCount(); ++p) {
                if (CShape* part = window->GetFramePart(p)) {
                    DrawFilledPolygon(dc, part, pen, white);
                }
            }
            DrawLineShape(dc, window->GetGlassLine(), pen);
            DrawComment(dc, window->GetLabel(), style);
        }
    }
}

void CShapePainter::DrawOutline(CMemDC* dc, CShape* shape, CPaintStyle* style)
{
    if (dc == nullptr || shape == nullptr || style == nullptr) {
        return;
    }
    if (!OutlineOf(shape).empty()) {
        DrawClosedPolyline(dc, shape, style->GetPen());
    }
}

void CShapePainter::DrawCeiling(CMemDC* dc, CCeilingShape* ceiling, CPaintStyle* style)
{
    if (dc == nullptr || ceiling == nullptr || style == nullptr || GetViewFlags()->GetShowCeilings() == 0
        || ceiling->GetUsed() == 0 || ceiling->GetVisible() == 0) {
        return;
    }
    DrawPlanRegion(dc, ceiling->GetPlanRegion(), style);
    for (int i = 0; i < ceiling->GetSideCount(); ++i) {
        DrawLineShape(dc, ceiling->GetSideAt(i), style->GetPen());
    }
    for (int i = 0; i < ceiling->GetHoleCount(); ++i) {
        CShape* hole = ceiling->GetHoleAt(i);
        if (hole != nullptr && ceiling->IsHoleInside(hole) != 0) {
            DrawOutline(dc, hole, style);
        }
    }
    DrawClosedPolyline(dc, ceiling, style->GetPen());
}

void CShapePainter::DrawWall(CMemDC* dc, CWallShape* wall, CPaintStyle* style)
{
    if (dc == nullptr || wall == nullptr || style == nullptr || GetViewFlags()->GetShowWalls() == 0
        || wall->GetUsed() == 0 || wall->GetVisible() == 0) {
        return;
    }
    CWallLayerManager* layers = wall->GetLayerManager();
    for (int l = 0; layers != nullptr && l < layers->GetCount(); ++l) {
        CWallLayer* layer = layers->GetLayerAt(l);
        for (int r = 0; layer != nullptr && r < layer->GetPlanRegionCount(); ++r) {
            CPlanRegionShape* region = layer->GetPlanRegionAt(r);
            DrawPlanRegion(dc, region, style);
            if (region != nullptr) {
                DrawClosedPolyline(dc, region, style->GetPen());
            }
        }
    }
    DrawPlanRegion(dc, wall->GetPlanRegion(), style);
    DrawClosedPolyline(dc, wall, style->GetPen());
}

void CShapePainter::DrawFloor(CMemDC* dc, CFloorShape* floor, CPaintStyle* style)
{
    if (dc == nullptr || floor == nullptr || style == nullptr) {
        return;
    }
    DrawClosedPolyline(dc, floor, style->GetPen());
    DrawPlanRegion(dc, floor->GetPlanRegion(), style);
    for (int i = 0; i < floor->GetBorderCount(); ++i) {
        DrawBorder(dc, floor->GetBorderAt(i), style);
    }
    dc->SelectClipRgn(nullptr);
    for (int i = 0; i < floor->GetHoleCount(); ++i) {
        DrawOutline(dc, floor->GetHoleAt(i), style);
    }
    // Again, so that the outline stands above the fills and borders.
    DrawClosedPolyline(dc, floor, style->GetPen());
    for (CShape* hole : HolesOf(floor->GetFloorRegion())) {
        DrawSideLengths(dc, GetShapeOutline(hole), style, 0);
    }
}

void CShapePainter::DrawBorder(CMemDC* dc, CBorderShape* border, CPaintStyle* style)
{
    if (dc == nullptr || border == nullptr || style == nullptr) {
        return;
    }
    for (int i = 0; i < border->GetSurfacePlanRegionCount(); ++i) {
        auto* strip = dynamic_cast<CPlanRegionShape*>(border->GetSurfacePlanRegionAt(i));
        DrawPlanRegion(dc, strip, style);
        if (strip != nullptr) {
            DrawClosedPolyline(dc, strip, style->GetPen());
        }
    }
}

void CShapePainter::DrawWallSections(CMemDC* dc, CRoomShape* room, CPaintStyle* style)
{
    if (dc == nullptr || room == nullptr || style == nullptr || GetViewFlags()->GetShowWallSections() == 0) {
        return;
    }
    const TslColorRef grey = style->MapColour(kWallSectionGrey);
    const CPen previous = dc->SelectPen(CPen(PS_SOLID, 1, grey));
    CFloorShape* floor = room->GetFloor();
    CPlanRegionShape* floorArea = floor != nullptr ? floor->GetPlanRegion() : nullptr;
    CMaterial* floorMaterial = floorArea != nullptr ? floorArea->GetMaterial() : nullptr;
    const bool translucent = floorMaterial != nullptr && floorMaterial->GetType() != CMaterial::kTilePattern
        && IsTranslucentFill(style->GetMaterialColour(floorMaterial), floorMaterial);
    const int count = room->GetWallCount();
    auto hasSection = [room](int index) {
        CWallShape* wall = room->GetWallAt(index);
        return wall != nullptr && wall->GetWallSection() != nullptr;
    };
    for (int i = 0; i < count; ++i) {
        CWallShape* wall = room->GetWallAt(i);
        CWallSectionShape* section = wall != nullptr ? wall->GetWallSection() : nullptr;
        if (section == nullptr) {
            continue;
        }
        std::vector<TslPoint> points = OutlineOf(section);
        if (!points.empty()) {
            points.push_back(points.front());
        }
        CWorldRgn area;
        if (points.size() >= 4 && area.CreateFromWorldPolygon(points.data(), static_cast<int>(points.size()), ALTERNATE)) {
            auto cut = [&area](CShape* opening) {
                std::array<TslPoint, 5> corners {};
                int n = 0;
                opening->GetOutlinePoints(corners.data(), static_cast<int>(corners.size()), &n);
                CWorldRgn hole;
                if (n >= 3 && hole.CreateFromWorldPolygon(corners.data(), std::min(n, 5), ALTERNATE)) {
                    area.CombineRgn(&area, &hole, RGN_DIFF);
                }
            };
            for (int d = 0; d < wall->GetDoorCount(); ++d) {
                if (CShape* door = wall->GetDoorAt(d)) {
                    cut(door);
                }
            }
            for (int w = 0; w < wall->GetWindowCount(); ++w) {
                if (CShape* window = wall->GetWindowAt(w)) {
                    cut(window);
                }
            }
            dc->FillRgnAlpha(&area, grey, translucent ? kTranslucentAlpha : kOpaqueAlpha);
        }
        if (!hasSection((i + count - 1) % count)) {
            DrawLineShape(dc, section->GetSide(3), style->GetPen());
        }
        if (!hasSection((i + 1) % count)) {
            DrawLineShape(dc, section->GetSide(1), style->GetPen());
        }
        DrawLineShape(dc, section->GetSide(2), style->GetPen());
        dc->SelectClipRgn(nullptr);
    }
    dc->SelectPen(previous);
}

void CShapePainter::DrawComment(CMemDC* dc, CCommentShape* comment, CPaintStyle* style)
{
    if (dc == nullptr || comment == nullptr || style == nullptr || GetViewFlags()->GetShowLabels() == 0) {
        return;
    }
    CFontDesc* font = comment->GetFont();
    const TslColorRef colour
        = IsMutedStyle(style) || font == nullptr ? style->GetColour() : font->GetColor();
    CTextStyleScope text(dc, PainterFont(font), colour, TRANSPARENT);
    const std::string& words = comment->GetText();
    TslRect rect {};
    dc->DrawWorldTextRect(words, rect, DT_CALCRECT | DT_NOPREFIX);
    const TslPoint at = comment->GetAbsolutePosition();
    rect = { rect.left + at.x, rect.top + at.y, rect.right + at.x, rect.bottom + at.y };
    DrawLabelText(dc, words, rect, colour);
}

void CShapePainter::DrawSideLengths(CMemDC* dc, CPolygonShape* polygon, CPaintStyle* style, int outside)
{
    if (dc == nullptr || polygon == nullptr || style == nullptr || GetViewFlags()->GetShowDimensions() == 0) {
        return;
    }
    CFontDesc* font = GetSystemSetting()->GetDimensionFont();
    const TslColorRef colour
        = IsMutedStyle(style) || font == nullptr ? style->GetColour() : font->GetColor();
    CTextStyleScope text(dc, PainterFont(font), colour, TRANSPARENT);
    CViewTransform* transform = dc->GetTransform();

    if (polygon->IsCircle() != 0) {
        CLineShape* first = polygon->GetSideAt(0);
        CLineShape* second = polygon->GetSideAt(1);
        if (first == nullptr || second == nullptr) {
            return;
        }
        const TslPoint head = first->GetHead();
        const TslPoint tail = second->GetTail();
        const int radius = TruncateToInt(GetDistance(head, tail) / 2.0);
        const TslPoint a = transform->WorldToDevice(head);
        const TslPoint b = transform->WorldToDevice(tail);
        TextAtDevice(dc, (a.x + b.x) / 2, (a.y + b.y) / 2, std::string("R").append(FormatStoreLength(radius)));
        return;
    }

    std::vector<std::array<TslPoint, 2>> sides;
    TslRect box {};
    if (IsAxisAlignedRectangle(polygon, box)) {
        sides.push_back({ TslPoint { box.left, box.top }, TslPoint { box.right, box.top } });
        sides.push_back({ TslPoint { box.right, box.top }, TslPoint { box.right, box.bottom } });
    } else {
        for (int i = 0; i < polygon->GetSideCount(); ++i) {
            if (CLineShape* side = polygon->GetSideAt(i)) {
                sides.push_back({ side->GetHead(), side->GetTail() });
            }
        }
    }
    for (const auto& [head, tail] : sides) {
        const std::string label = FormatStoreLength(TruncateToInt(GetDistance(head, tail)));
        const QSize size = TextPixels(dc, label);
        const int w = size.width();
        const int h = size.height();
        const TslPoint a = transform->WorldToDevice(head);
        const TslPoint b = transform->WorldToDevice(tail);
        const int x = (a.x + b.x) / 2;
        const int y = (a.y + b.y) / 2;
        const int d = RadiansToClockwiseDegrees(GetVectorAngle(head, tail));
        // Texts sit beside the side on the side away from the area they
        // measure: outside a room, inside a hole.
        const bool rightOfSide = d >= 5 && d <= 174;
        const bool aboveSide = d >= 175 && d <= 184;
        const bool leftOfSide = d >= 185 && d <= 354;
        auto besideSide = [&](bool away) {
            int tx = x - w / 2;
            int ty = y;
            if (away) {
                if (rightOfSide) {
                    tx = x;
                    ty = y - h / 2;
                } else if (aboveSide) {
                    ty = y - h;
                } else if (leftOfSide) {
                    tx = x - w;
                    ty = y - h / 2;
                }
            } else {
                if (rightOfSide) {
                    tx = x - w;
                    ty = y - h / 2;
                } else if (aboveSide) {
                    ty = y;
                } else if (leftOfSide) {
                    tx = x;
                    ty = y - h / 2;
                } else {
                    ty = y - h;
                }
            }
            return QRect(tx, ty, w, h);
        };
        const QRect preferred = besideSide(outside != 0);
        CPlanTextLayout* layout = GetPlanTextLayout();
        if (layout->IsHolding()) {
            const QLineF line(a.x, a.y, b.x, b.y);
            layout->AddLength(label, dc->GetPainter()->font(), colour, line, LengthPlaces(preferred, besideSide(outside == 0), line));
            continue;
        }
        // Drawn again after the plan (a selection): where the plan put it.
        QRect box = preferred;
        if (const auto placed = layout->PlaceOf(label, preferred)) {
            if (!placed->has_value())
                continue;
            box = **placed;
        }
        TextAtDevice(dc, box.left(), box.top(), label);
    }
}

void CShapePainter::DrawPlanRegion(CMemDC* dc, CPlanRegionShape* planRegion, CPaintStyle* style)
{
    if (dc == nullptr || planRegion == nullptr || style == nullptr) {
        return;
    }
    CWorldRgn region;
    if (!BuildAreaRegion(planRegion, &region)) {
        return;
    }
    const TslPoint start = planRegion->GetPatternStart();
    CMaterial* material = planRegion->GetMaterial();
    if (material != nullptr && material->GetType() == CMaterial::kTilePattern) {
        DrawTilePattern(dc, &region, planRegion, material);
        AfterPlanRegion(dc);
        return;
    }
    const int direction = planRegion->GetDirection();
    FillRegion(dc, direction, &region, material, start.x, start.y, style);
    const double angle = DirectionToAngle(direction) + GetBaseAngle(planRegion);
    if (HasPatternGrid(material)) {
        DrawPatternGrid(dc, angle, direction, &region, material, start.x, start.y, style);
    }
    if (material != nullptr && GetSystemSetting()->GetDrawRandomPattern() != 0
        && (material->GetType() == CMaterial::kHardwood || material->GetType() == CMaterial::kLaminate)) {
        DrawPlanks(dc, angle, direction, &region, material, start.x, start.y, PlankSeedOfRegion(planRegion));
    }
    for (CShape* hole : HolesOf(planRegion)) {
        CPolygonShape* outline = GetShapeOutline(hole);
        if (outline != nullptr) {
            DrawClosedPolyline(dc, outline, style->GetPen());
        }
        DrawSideLengths(dc, outline, style, 0);
    }
    AfterPlanRegion(dc);
    if (EstimateShown()) {
        DrawLayout(dc, planRegion, style);
    }
}

void CShapePainter::FillRegion(
    CMemDC* dc, int, CWorldRgn* region, CMaterial* material, int, int, CPaintStyle* style)
{
    if (dc == nullptr || region == nullptr || material == nullptr || style == nullptr) {
        return;
    }
    const TslColorRef colour = style->GetMaterialColour(material);
    dc->FillRgnAlpha(region, colour, IsTranslucentFill(colour, material) ? kTranslucentAlpha : kOpaqueAlpha);
}

double CShapePainter::GetBaseAngle(CPlanRegionShape* planRegion)
{
    // The container decides: a wall's base line (and a wall layer's free
    // angle), a border strip's side, a ceiling's or room floor's free angle,
    // a stairway's angle.
    return planRegion != nullptr ? planRegion->GetLayoutAngle() : 0.0;
}

bool CShapePainter::HasPatternGrid(CMaterial* material)
{
    if (material == nullptr) {
        return false;
    }
    switch (material->GetType()) {
    case CMaterial::kCarpet:
    case CMaterial::kVinyl: {
        const CPatternRepeat* repeat = material->GetPatternRepeat();
        return repeat != nullptr && repeat->GetHorizontalRepeatLength() > kMinimumGridRepeat
            && repeat->GetVerticalRepeatLength() > kMinimumGridRepeat;
    }
    case CMaterial::kTile:
        return material->GetLength() > kMinimumGridRepeat && material->GetWidth() > kMinimumGridRepeat;
    default:
        return false;
    }
}

void CShapePainter::DrawLayout(CMemDC* dc, CPlanRegionShape* planRegion, CPaintStyle* style)
{
    if (dc == nullptr || planRegion == nullptr || style == nullptr) {
        return;
    }
    if (CMaterial* material = planRegion->GetMaterial()) {
        const int type = material->GetType();
        if (type != CMaterial::kHardwood && type != CMaterial::kLaminate) {
            DrawCutLabels(dc, planRegion, style);
        }
        if (type != CMaterial::kTile && type != CMaterial::kTilePattern) {
            const int cuts = planRegion->TransformCuts(0, 0.0, 0, 0, 0, 0);
            for (int i = 0; i < cuts; ++i) {
                CPlanRegionCutShape* cut = planRegion->GetCutAt(i);
                CDirectionArrowShape* marker = cut != nullptr ? cut->GetDirectionMarker() : nullptr;
                for (int l = 0; marker != nullptr && l < marker->GetLineCount(); ++l) {
                    DrawLineShape(dc, marker->GetLine(l), style->GetPen());
                }
            }
        }
    }
    for (int i = 0; i < planRegion->GetSeamCount(); ++i) {
        DrawSeam(dc, planRegion->GetSeamAt(i), style);
    }
}

void CShapePainter::DrawCutLabels(CMemDC* dc, CPlanRegionShape* planRegion, CPaintStyle* style)
{
    if (dc == nullptr || planRegion == nullptr || style == nullptr) {
        return;
    }
    const int cuts = planRegion->TransformCuts(0, 0.0, 0, 0, 0, 0);
    CTextStyleScope text(dc, PainterFont(GetSystemSetting()->GetLabelFont()), style->GetColour(), TRANSPARENT);
    double angle = 0.0;
    CShape* parent = planRegion->GetParent();
    if (auto* floor = dynamic_cast<CFloorShape*>(parent)) {
        auto* room = dynamic_cast<CRoomShape*>(planRegion->GetOwner());
        if (floor->GetDirection() == 8 && room != nullptr && room->GetType() == TSL_SHAPE_ROOM) {
            angle = room->GetEstimateDirection();
        }
    } else if (auto* ceiling = dynamic_cast<CCeilingShape*>(parent)) {
        if (ceiling->GetDirection() == 8) {
            angle = ceiling->GetEstimateDirection();
        }
    }
    const bool hideOverflow = GetSystemSetting()->GetHideCutLabelForPieceSize() != 0;
    for (int i = 0; i < cuts; ++i) {
        CPlanRegionCutShape* cut = planRegion->GetCutAt(i);
        if (cut == nullptr) {
            continue;
        }
        // The centre of the piece in its own frame: turned upright about the
        // middle of its box, boxed, and the box's centre turned back.
        const TslRect box = cut->GetBoundingRect();
        const TslPoint middle = Midpoint({ box.left, box.top }, { box.right, box.bottom });
        std::vector<TslPoint> points = OutlineOf(cut);
        TslPoint centre = middle;
        if (!points.empty() && angle != 0.0) {
            RotatePointsByAngle(middle.x, middle.y, -angle, points.data(), static_cast<int>(points.size()));
            TslRect upright { points[0].x, points[0].y, points[0].x, points[0].y };
            for (const TslPoint& p : points) {
                upright = { std::min(upright.left, p.x), std::min(upright.top, p.y), std::max(upright.right, p.x),
                    std::max(upright.bottom, p.y) };
            }
            centre = Midpoint({ upright.left, upright.top }, { upright.right, upright.bottom });
            RotatePointsByAngle(middle.x, middle.y, angle, &centre, 1);
        }
        const std::string label = cut->GetLabel();
        TslRect rect {};
        dc->DrawWorldTextRect(label, rect, DT_CALCRECT | DT_NOPREFIX);
        const int width = rect.Width();
        const int height = rect.Height();
        rect.left = centre.x - width / 2;
        rect.top = centre.y - height / 2 + height;
        rect.right = rect.left + width;
        rect.bottom = rect.top + height;
        if (hideOverflow && !TextFitsShape(cut, rect)) {
            continue;
        }
        DrawLabelText(dc, label, rect, style->GetColour());
    }
}

bool CShapePainter::BuildAreaRegion(CShape* planRegion, CWorldRgn* region)
{
    if (planRegion == nullptr || region == nullptr) {
        return false;
    }
    return BuildRegionLessHoles(planRegion, HolesOf(planRegion), *region);
}

namespace {

// The region's box in world units, the box in the layout frame (turned by
// minus the angle about the box's corner) and the start point in that
// frame.
struct TslGridFrame {
    TslPoint centre {};
    TslRect box {};
    TslPoint start {};
};

TslGridFrame FrameOf(CWorldRgn* region, double angle, int startX, int startY)
{
    TslGridFrame frame;
    const TslRect device = region->GetRgnBox();
    const TslRect world = GetViewMapper()->DeviceToWorldRect(device);
    frame.centre = { world.left, world.top };
    frame.box = TurnedBox(world, -angle, frame.centre);
    frame.start = { startX, startY };
    RotatePointsByAngle(frame.centre.x, frame.centre.y, -angle, &frame.start, 1);
    return frame;
}

// Saves the canvas, clips it to the region and selects the pen of lines over
// the material's fill; 0, with the canvas as it was, when the region leaves
// nothing to draw on. Otherwise the caller restores the answer.
int BeginGridLines(CMemDC* dc, CWorldRgn* region, const CMaterial* material)
{
    const int saved = dc->SaveDC();
    if (!ClipToRegion(dc, region)) {
        dc->RestoreDC(saved);
        return 0;
    }
    dc->SelectPen(CPen(PS_SOLID, 1, ContrastColour(material->GetDisplayColor())));
    return saved;
}

} // namespace

void CShapePainter::DrawPatternGrid(CMemDC* dc, double angle, int directionCode, CWorldRgn* region,
    CMaterial* material, int startX, int startY, CPaintStyle* style)
{
    if (dc == nullptr || region == nullptr || material == nullptr || style == nullptr) {
        return;
    }
    const CPatternRepeat* repeat = material->GetPatternRepeat();
    if (repeat == nullptr) {
        return;
    }
    const bool roll = material->GetType() == CMaterial::kCarpet || material->GetType() == CMaterial::kVinyl;
    const int64_t stepX = roll ? repeat->GetVerticalRepeatLength() : material->GetLength();
    const int64_t stepY = roll ? repeat->GetHorizontalRepeatLength() : material->GetWidth();
    const int64_t dropX = repeat->GetVerticalDropLength();
    const int64_t dropY = repeat->GetHorizontalDropLength();
    // A step of 0 or less would lay the same line for ever.
    if (stepX <= 0 || stepY <= 0) {
        return;
    }
    const int saved = BeginGridLines(dc, region, material);
    if (saved == 0) {
        return;
    }
    TslGridFrame frame = FrameOf(region, angle, startX, startY);
    const TslRect& b = frame.box;
    AlignTileGrid(frame.start, static_cast<int>(stepY), static_cast<int>(stepX), static_cast<int>(dropY),
        static_cast<int>(dropX), b.left, b.top);
    const bool diagonal = directionCode == 2 || directionCode == 4 || directionCode == 6 || directionCode == 7;
    CGridLines lines(dc, angle, frame.centre, diagonal);
    if (dropY < 1) {
        int64_t rowX = frame.start.x;
        for (int64_t y = frame.start.y; y < b.bottom; y += stepY) {
            lines.Line(rowX, y, b.right, y, false);
            for (int64_t x = rowX; x < b.right; x += stepX) {
                lines.Line(x, y, x, y + stepY, true);
            }
            rowX += dropX;
            while (rowX > b.left) {
                rowX -= stepX;
            }
        }
    } else {
        int64_t colY = frame.start.y;
        for (int64_t x = frame.start.x; x < b.right; x += stepX) {
            lines.Line(x, colY, x, b.bottom, false);
            for (int64_t y = colY; y < b.bottom; y += stepY) {
                lines.Line(x, y, x + stepX, y, true);
            }
            colY += dropY;
            while (colY > b.top) {
                colY -= stepY;
            }
        }
    }
    dc->RestoreDC(saved);
}

void CShapePainter::DrawPlanks(CMemDC* dc, double angle, int, CWorldRgn* region, CMaterial* material, int startX,
    int startY, unsigned int seed)
{
    if (dc == nullptr || region == nullptr || material == nullptr) {
        return;
    }
    const int64_t width = material->GetWidth();
    // A plank of no width would lay the same row for ever.
    if (width <= 0) {
        return;
    }
    const int saved = BeginGridLines(dc, region, material);
    if (saved == 0) {
        return;
    }
    TslGridFrame frame = FrameOf(region, angle, startX, startY);
    const TslRect& b = frame.box;
    const int w = static_cast<int>(width);
    AlignTileGrid(frame.start, w, w, w, w, b.left, b.top);
    const CPlankLengths lengths(seed);
    CGridLines lines(dc, angle, frame.centre, false);
    int k = 0;
    for (int64_t y = frame.start.y; y < b.bottom; y += width) {
        lines.Line(frame.start.x, y, b.right, y, false);
        for (int64_t x = frame.start.x; x < b.right;) {
            if (k >= CPlankLengths::kCount - 1) {
                k = 0;
            }
            lines.Line(x, y, x, y + width, false);
            ++k;
            x += static_cast<int64_t>(static_cast<double>(width) * lengths.At(k));
        }
    }
    dc->RestoreDC(saved);
}

void CShapePainter::DrawSeam(CMemDC* dc, CSeamShape* seam, CPaintStyle* style)
{
    if (dc == nullptr || seam == nullptr || style == nullptr || !EstimateShown()) {
        return;
    }
    const CPen previous = dc->SelectPen(CPen(PS_DOT, 1, style->GetColour()));
    dc->SetBkMode(TRANSPARENT);
    for (int i = 0; i < seam->GetPieceCount(); ++i) {
        if (CLineShape* piece = seam->GetPiece(i)) {
            DrawSegment(dc, piece->GetHead(), piece->GetTail());
        }
    }
    dc->SelectPen(previous);
    dc->SetBkMode(OPAQUE);
}

void CShapePainter::DrawTilePattern(CMemDC* dc, CWorldRgn* region, CPlanRegionShape* planRegion, CMaterial* material)
{
    if (dc == nullptr || region == nullptr || planRegion == nullptr || material == nullptr) {
        return;
    }
    const CTilePattern* pattern = material->GetTilePattern();
    if (pattern == nullptr) {
        return;
    }
    double angle = DirectionToAngle(planRegion->GetDirection());
    CShape* parent = planRegion->GetParent();
    CWallShape* wall = AsWall(parent);
    if (wall == nullptr && AsWallLayer(parent) != nullptr) {
        wall = AsWall(parent->GetParent());
    }
    if (wall != nullptr) {
        if (CLineShape* base = wall->GetBaseSide()) {
            angle += GetVectorAngle(base->GetHead(), base->GetTail());
        }
    } else if (auto* border = dynamic_cast<CBorderShape*>(parent)) {
        CLineShape* first = planRegion->GetSideAt(0);
        if ((border->GetCutStyle() == 1 || border->GetCutStyle() == 2) && first != nullptr) {
            angle += GetVectorAngle(first->GetHead(), first->GetTail());
        }
    }
    const int saved = dc->SaveDC();
    if (ClipToRegion(dc, region)) {
        const TslRect area = GetViewMapper()->DeviceToWorldRect(region->GetRgnBox());
        const TslPoint start = planRegion->GetPatternStart();
        CCanvasTileSurface surface(dc);
        GetTilePatternRenderer()->Draw(&surface, area, pattern, angle, 0, start.x, start.y);
    }
    dc->RestoreDC(saved);
}

void CShapePainter::AfterPlanRegion(CMemDC*)
{
}

CShapePainter* GetShapePainter()
{
    static CShapePainter painter;
    return &painter;
}
