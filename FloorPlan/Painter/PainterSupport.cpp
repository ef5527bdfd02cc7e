#include "FloorPlan/Painter/PainterSupport.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/Paint/PaintStyle.h"
#include "FloorPlan/Paint/ViewMapper.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/Painter/PlanTextLayout.h"
#include "FloorPlan/Paint/WorldRgn.h"
#include "TslModel/shapes/RegionShape.h"
#include "core/FontDesc.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "platform/qt/QtFontMaker.h"

#include <QFontMetrics>

#include <algorithm>

QFont PainterFont(CFontDesc* font)
{
    auto* made = font != nullptr ? dynamic_cast<CQtFont*>(font->GetFont()) : nullptr;
    return made != nullptr ? made->Font() : QFont();
}

bool IsMutedStyle(const CPaintStyle* style)
{
    return style != nullptr && style->GetId() != kPaintStyleNormal;
}

std::vector<TslPoint> OutlineOf(CShape* shape)
{
    std::vector<TslPoint> points;
    if (shape == nullptr) {
        return points;
    }
    int count = 0;
    points.resize(64);
    shape->GetOutlinePoints(points.data(), static_cast<int>(points.size()), &count);
    if (count > static_cast<int>(points.size())) {
        points.resize(static_cast<std::size_t>(count));
        shape->GetOutlinePoints(points.data(), count, &count);
    }
    points.resize(static_cast<std::size_t>(std::max(count, 0)));
    return points;
}

bool BuildRegionLessHoles(CShape* outline, const std::vector<CShape*>& holes, CWorldRgn& region)
{
    const std::vector<TslPoint> points = OutlineOf(outline);
    if (points.size() < 3
        || !region.CreateFromWorldPolygon(points.data(), static_cast<int>(points.size()), WINDING)) {
        region.DeleteObject();
        return false;
    }
    for (CShape* hole : holes) {
        const std::vector<TslPoint> holePoints = OutlineOf(hole);
        CWorldRgn cut;
        if (holePoints.size() >= 3
            && cut.CreateFromWorldPolygon(holePoints.data(), static_cast<int>(holePoints.size()), WINDING)) {
            region.CombineRgn(&region, &cut, RGN_DIFF);
        }
    }
    return true;
}

std::vector<CShape*> HolesOf(CShape* region)
{
    std::vector<CShape*> holes;
    auto* withHoles = dynamic_cast<CRegionShape*>(region);
    for (int i = 0; withHoles != nullptr && i < withHoles->GetHoleCount(); ++i) {
        if (CShape* hole = withHoles->GetHoleAt(i)) {
            holes.push_back(hole);
        }
    }
    return holes;
}

QSize TextPixels(CMemDC* dc, const std::string& text)
{
    const QFontMetrics metrics(dc->GetPainter()->font(), dc->GetPainter()->device());
    int widest = 0;
    for (const QString& line : QString::fromStdString(text).split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return QSize(widest, metrics.height());
}

void DrawLabelText(CMemDC* dc, const std::string& text, const TslRect& world, TslColorRef colour)
{
    CPlanTextLayout* layout = GetPlanTextLayout();
    if (!layout->IsHolding() || dc->GetTransform() == nullptr) {
        TslRect rect = world;
        dc->DrawWorldTextRect(text, rect, DT_NOPREFIX);
        return;
    }
    const TslPoint topLeft = dc->GetTransform()->WorldToDevice({ world.left, world.top });
    const TslPoint bottomRight = dc->GetTransform()->WorldToDevice({ world.right, world.bottom });
    // The rectangle's far edges lie just outside the text.
    const QRect device(QPoint(std::min(topLeft.x, bottomRight.x), std::min(topLeft.y, bottomRight.y)),
        QPoint(std::max(topLeft.x, bottomRight.x) - 1, std::max(topLeft.y, bottomRight.y) - 1));
    layout->AddLabel(text, dc->GetPainter()->font(), colour, device);
}

void DrawTextAtWorld(CMemDC* dc, const std::string& text, const TslPoint& world, TslColorRef colour)
{
    CPlanTextLayout* layout = GetPlanTextLayout();
    if (!layout->IsHolding() || dc->GetTransform() == nullptr) {
        dc->TextOut(world.x, world.y, text);
        return;
    }
    const TslPoint at = dc->GetTransform()->WorldToDevice(world);
    layout->AddTextAt(text, dc->GetPainter()->font(), colour, QRect(QPoint(at.x, at.y), TextPixels(dc, text)));
}

bool TextFitsShape(CShape* shape, const TslRect& rect)
{
    CWorldRgn area;
    CWorldRgn text;
    if (!BuildRegionLessHoles(shape, HolesOf(shape), area) || !text.CreateFromWorldRect(rect)) {
        return false;
    }
    CRgn outside;
    outside.CombineRgn(&text, &area, RGN_DIFF);
    return outside.GetRgnBox().Width() <= 0;
}

int PixelsToWorld(int pixels)
{
    return GetViewMapper()->DeviceToWorldLength(pixels);
}

std::string FormatStoreLength(int length)
{
    CSystemSetting* settings = GetSystemSetting();
    std::string text;
    return GetUnitService()->FormatLength(
        text, length, settings->GetMeasurementSystem(), settings->GetMeasurementUnit(), 0, 0);
}
