#include "FloorPlan/Painter/LegendPainter.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/Paint/OutlineDrawing.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/Paint/WorldRgn.h"
#include "FloorPlan/Painter/DropLabel.h"
#include "FloorPlan/Painter/LabelManager.h"
#include "FloorPlan/Painter/PainterSupport.h"
#include "FloorPlan/Painter/ShapePainter.h"
#include "FloorPlan/Painter/TextStyleScope.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/plan/PlanRegionCutShape.h"
#include "TslModel/shapes/ShapeList.h"
#include "core/FontDesc.h"
#include "core/MaterialUnits.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "materials/Material.h"
#include "materials/PatternRepeat.h"
#include "projectfile/AppUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kDiagramOption = 2;
constexpr int kFiguresOption = 4;
constexpr int kCutListOption = 8;
// Twelve feet: the least band the diagram keeps for its roll; 400 mm below.
constexpr int32_t kLegendBand = 36576;
constexpr int32_t kLegendGap = 4000;
constexpr int32_t kMinimumLaneRepeat = 762;
constexpr TslColorRef kRed = 0x0000FFu;
constexpr TslColorRef kBlue = 0xFF0000u;
constexpr TslColorRef kBlack = 0x000000u;
constexpr TslColorRef kLaneGridGrey = 0xA0A0A0u;
constexpr int32_t kTwoFeet = 6096;

// The top-level shape a cut piece was cut from (its room), through the
// piece's owner and the owners' parents.
CShape* RoomOfPiece(CShape* piece)
{
    CShape* shape = piece;
    // Owner and parent links never loop; the bound only guards a damaged plan.
    for (int depth = 0; shape != nullptr && depth < 16; ++depth) {
        CShape* up = shape->GetParent() != nullptr ? shape->GetParent() : shape->GetOwner();
        if (up == nullptr)
            return shape;
        shape = up;
    }
    return nullptr;
}

} // namespace

bool LayoutOnCurrentFloor()
{
    CLayoutCache* cache = GetLayoutCache();
    if (cache->GetCount() <= 1)
        return true;
    CModelManager* model = GetModelManager();
    CModelingLayer* current = model->GetCurrentLayer();
    for (int i = 1; i < cache->GetCount(); ++i) {
        CShape* room = RoomOfPiece(static_cast<CShape*>(cache->GetAt(i)));
        if (room != nullptr && model->GetAllShapes()->FindInLayer(room, current) >= 0)
            return true;
    }
    return false;
}

namespace {

bool IsRollGoods(const CMaterial* material)
{
    return material != nullptr
        && (material->GetType() == CMaterial::kCarpet || material->GetType() == CMaterial::kVinyl);
}

std::string Printf(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string Printf(const char* format, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

std::string AreaText(const std::string& caption, double area)
{
    CSystemSetting* settings = GetSystemSetting();
    const int system = settings->GetMeasurementSystem();
    CUnitService* units = GetUnitService();
    std::string text;
    std::string line = caption + units->FormatArea(text, area, system, settings->GetMeasurementUnit());
    if (system == 2) {
        line += " (= " + units->FormatArea(text, area, system, 3) + ")";
    }
    return line;
}

std::string WasteText(double ratio)
{
    return Printf("Waste Ratio = %.2f%% ", ratio);
}

TslColorRef CurrentTextColour(CMemDC* dc)
{
    const TslColorRef colour = dc->SetTextColor(0);
    dc->SetTextColor(colour);
    return colour;
}

// A line of the legend. Printed, the plan stands beside the legend, and
// the line goes with the plan's other texts so that no length lands on it;
// on the screen the legend lies under the plan, which covers it.
void LegendText(CMemDC* dc, int x, int y, const std::string& text)
{
    if (GetAppUtil()->IsPrinting() != 0)
        DrawTextAtWorld(dc, text, { x, y }, CurrentTextColour(dc));
    else
        dc->TextOut(x, y, text);
}

void CentreTextAt(CMemDC* dc, const std::string& text, const TslPoint& centre, int down, CShape* piece)
{
    TslRect rect {};
    dc->DrawWorldTextRect(text, rect, DT_CALCRECT | DT_NOPREFIX);
    const int width = rect.Width();
    const int height = rect.Height();
    rect.left = centre.x - width / 2;
    rect.top = centre.y - height / 2 + down * height;
    rect.right = rect.left + width;
    rect.bottom = rect.top + height;
    if (TextFitsShape(piece, rect)) {
        // Over the plan with its other texts, in the colour the legend chose.
        DrawLabelText(dc, text, rect, CurrentTextColour(dc));
    }
}

} // namespace

bool CLegendPainter::IsOptionOn(int bit) const
{
    return GetAppUtil()->IsPrinting() == 0 || (GetLabelManager()->m_displayFlags & bit) != 0;
}

void CLegendPainter::Draw(CMemDC* dc, int, int)
{
    CLabelManager* labels = GetLabelManager();
    if (dc == nullptr || GetViewFlags()->GetEstimateState() != 1 || labels->m_material == nullptr
        || !LayoutOnCurrentFloor()) {
        return;
    }
    CMaterial* material = labels->m_material;
    if (IsOptionOn(kDiagramOption)) {
        DrawDiagram(dc, material);
    }
    m_x = PixelsToWorld(5);
    m_y = (IsRollGoods(material) ? std::max(material->GetWidth(), kLegendBand) : kLegendBand) + kLegendGap;
    if (IsOptionOn(kDiagramOption) || IsOptionOn(kFiguresOption) || IsOptionOn(kCutListOption)) {
        DrawMaterialLine(dc, material);
    }
    if (IsOptionOn(kFiguresOption)) {
        DrawFigures(dc, material);
    }
    if (IsRollGoods(material) && IsOptionOn(kCutListOption)) {
        DrawCutList(dc);
    }
}

void CLegendPainter::DrawDiagram(CMemDC* dc, CMaterial* material)
{
    CLayoutCache* cache = GetLayoutCache();
    CMaterial* key = cache->GetCurrentKey();
    const TslColorRef colour = key != nullptr ? key->GetDisplayColor() : material->GetDisplayColor();
    const CPen black(PS_SOLID, 1, kBlack);
    for (int i = 1; i < cache->GetCount(); ++i) {
        auto* piece = static_cast<CShape*>(cache->GetAt(i));
        CWorldRgn area;
        if (piece == nullptr || !GetShapePainter()->BuildAreaRegion(piece, &area)) {
            continue;
        }
        const CBrush fill(colour);
        dc->FillRgn(&area, &fill);
        for (CShape* hole : HolesOf(piece)) {
            DrawClosedPolyline(dc, hole, black);
        }
        DrawClosedPolyline(dc, piece, black);
    }
    if (IsRollGoods(material)) {
        DrawRollLanes(dc, material);
    }
    for (int i = 1; i < cache->GetCount(); ++i) {
        DrawPieceLabels(dc, static_cast<CShape*>(cache->GetAt(i)));
    }
}

void CLegendPainter::DrawPieceLabels(CMemDC* dc, CShape* piece)
{
    auto* cut = dynamic_cast<CPlanRegionCutShape*>(piece);
    if (cut == nullptr) {
        return;
    }
    CFontDesc* font = GetSystemSetting()->GetLabelFont();
    CTextStyleScope text(dc, PainterFont(font), font != nullptr ? font->GetColor() : kBlack, TRANSPARENT);
    const TslRect box = cut->GetBoundingRect();
    const int least = PixelsToWorld(5);
    const TslPoint centre { box.left + box.Width() / 2, box.top + box.Height() / 2 };
    if (box.Width() > least && box.Height() > least) {
        CentreTextAt(dc, cut->GetLabel(), centre, 0, cut);
    }
    if (box.Width() > kTwoFeet && box.Height() > kTwoFeet) {
        CentreTextAt(dc, FormatStoreLength(box.Height()) + " x " + FormatStoreLength(box.Width()), centre, 1, cut);
    }
}

void CLegendPainter::DrawRollLanes(CMemDC* dc, CMaterial* material)
{
    const CEstimateRecord* record = GetLayoutCache()->GetCurrentRecord();
    if (record == nullptr) {
        return;
    }
    const int32_t rollWidth = material->GetWidth() < 1 ? 183 : material->GetWidth();
    const int32_t bottom = rollWidth + 1000;
    CSystemSetting* settings = GetSystemSetting();
    int rollLength = material->GetLength();
    if (settings->GetEnableRollAllocation() != 0 || rollLength == 0) {
        GetUnitService()->ParseLength(settings->GetDefaultRollLength(), rollLength);
    }
    const CPen previous = dc->SelectPen(CPen(PS_SOLID, 1, kRed));
    const CPatternRepeat* repeat = material->GetPatternRepeat();
    const bool grid = repeat != nullptr && repeat->GetVerticalRepeatLength() >= kMinimumLaneRepeat
        && repeat->GetHorizontalRepeatLength() >= kMinimumLaneRepeat;
    const int lanes = record->GetLaneRecordCount();
    for (int l = 0; l < lanes; ++l) {
        const CLaneRecord* lane = record->GetLaneAt(l);
        if (lane == nullptr || lane->positions.empty()) {
            continue;
        }
        const int32_t first = lane->positions.front();
        const int32_t last = lane->positions.back();
        if (grid) {
            DrawLaneGrid(dc, material, { first + 200, 600, last, bottom });
        }
        for (std::size_t k = 0; k + 1 < lane->positions.size(); ++k) {
            dc->MoveTo(lane->positions[k], 400);
            dc->LineTo(lane->positions[k], bottom);
        }
        const CBrush red(kRed);
        dc->FrameRect(first, 400, last + 200, bottom, &red);
        if (lanes > 1) {
            const CBrush blue(kBlue);
            const int32_t left = first - 200;
            dc->FrameRect(left, 200, left + rollLength + 600, bottom + 200, &blue);
        }
    }
    dc->SelectPen(previous);
}

void CLegendPainter::DrawLaneGrid(CMemDC* dc, CMaterial* material, const TslRect& inner)
{
    const CPatternRepeat* repeat = material->GetPatternRepeat();
    const int64_t cellWidth = repeat->GetVerticalRepeatLength();
    const int64_t cellHeight = repeat->GetHorizontalRepeatLength();
    if (cellWidth <= 0 || cellHeight <= 0) {
        return;
    }
    const int saved = dc->SaveDC();
    CViewTransform* transform = dc->GetTransform();
    const TslPoint topLeft = transform->WorldToDevice(inner.left, inner.top);
    const TslPoint bottomRight = transform->WorldToDevice(inner.right, inner.bottom);
    dc->IntersectClipRect(QRect(QPoint(topLeft.x, topLeft.y), QPoint(bottomRight.x - 1, bottomRight.y - 1)));
    const TslRect clip = dc->GetClipBox();
    if (clip.Width() <= 0 || clip.Height() <= 0) {
        dc->RestoreDC(saved);
        return;
    }
    dc->SelectPen(CPen(PS_SOLID, 1, kLaneGridGrey));
    const TslPoint clipTopLeft = transform->DeviceToWorld(clip.left, clip.top);
    const TslPoint clipBottomRight = transform->DeviceToWorld(clip.right, clip.bottom);
    const int64_t dropX = repeat->GetVerticalDropLength();
    const int64_t dropY = repeat->GetHorizontalDropLength();
    TslPoint origin { inner.left, inner.top };
    AlignTileGrid(origin, static_cast<int>(cellHeight), static_cast<int>(cellWidth), static_cast<int>(dropY),
        static_cast<int>(dropX), clipTopLeft.x, clipTopLeft.y);
    auto cell = [dc](int64_t x, int64_t y, int64_t w, int64_t h) {
        dc->MoveTo(static_cast<int>(x), static_cast<int>(y));
        dc->LineTo(static_cast<int>(x + w), static_cast<int>(y));
        dc->MoveTo(static_cast<int>(x), static_cast<int>(y));
        dc->LineTo(static_cast<int>(x), static_cast<int>(y + h));
    };
    if (dropY <= 0) {
        int64_t rowX = origin.x;
        for (int64_t y = origin.y; y < clipBottomRight.y; y += cellHeight) {
            for (int64_t x = rowX; x < clipBottomRight.x; x += cellWidth) {
                cell(x, y, cellWidth, cellHeight);
            }
            rowX += dropX;
            while (rowX > clipTopLeft.x) {
                rowX -= cellWidth;
            }
        }
    } else {
        int64_t colY = origin.y;
        for (int64_t x = origin.x; x < clipBottomRight.x; x += cellWidth) {
            for (int64_t y = colY; y < clipBottomRight.y; y += cellHeight) {
                cell(x, y, cellWidth, cellHeight);
            }
            colY += dropY;
            while (colY > clipTopLeft.y) {
                colY -= cellHeight;
            }
        }
    }
    dc->RestoreDC(saved);
}

int CLegendPainter::LineHeight(CMemDC* dc) const
{
    return PixelsToWorld(TextPixels(dc, "M").height());
}

void CLegendPainter::TextRun(CMemDC* dc, const std::string& text, TslColorRef colour)
{
    const TslColorRef previous = dc->SetTextColor(colour);
    LegendText(dc, m_x, m_y, text);
    dc->SetTextColor(previous);
    m_x += PixelsToWorld(TextPixels(dc, text).width());
}

void CLegendPainter::Swatch(CMemDC* dc, CMaterial* material)
{
    const int side = LineHeight(dc);
    const CPen previousPen = dc->SelectPen(CPen(PS_SOLID, 1, kBlack));
    const CBrush previousBrush = dc->SelectBrush(CBrush(material->GetDisplayColor()));
    dc->Rectangle({ m_x, m_y, m_x + side, m_y + side });
    dc->SelectBrush(previousBrush);
    dc->SelectPen(previousPen);
    m_x += side;
}

void CLegendPainter::DrawMaterialLine(CMemDC* dc, CMaterial* material)
{
    CFontDesc* font = GetSystemSetting()->GetCutListFont();
    const TslColorRef colour = font != nullptr ? font->GetColor() : kBlack;
    CTextStyleScope text(dc, PainterFont(font), colour, TRANSPARENT);
    const int32_t left = m_x;
    const int32_t bottom = m_y + LineHeight(dc);
    std::vector<CLabelManager::MaterialArea>& areas = GetLabelManager()->m_materialAreas;
    areas.clear();
    TextRun(dc, "Material = ", colour);
    int32_t from = m_x;
    Swatch(dc, material);
    TextRun(dc, std::string(" ").append(material->GetDisplayName()), kBlack);
    areas.push_back({ material, { from, m_y, m_x, bottom } });
    const std::vector<CMaterial*>& materials = GetLabelManager()->GetMaterials();
    if (materials.size() > 1) {
        TextRun(dc, "  [ ", colour);
        for (CMaterial* other : materials) {
            if (other == nullptr || other == material) {
                continue;
            }
            from = m_x;
            Swatch(dc, other);
            TextRun(dc, std::string(" ").append(other->GetDisplayName()).append("  "), kBlue);
            areas.push_back({ other, { from, m_y, m_x, bottom } });
        }
        TextRun(dc, "]", colour);
    }
    m_x = left;
    GetAppUtil()->SetLegendHeight(dc->GetTransform()->WorldToDevice(0, bottom).y);
}

std::string CLegendPainter::BuildFigures(CMaterial* material)
{
    CEstimateRecord* record = GetLayoutCache()->GetCurrentRecord();
    if (record == nullptr || material == nullptr) {
        return {};
    }
    m_floorArea = static_cast<double>(record->m_roomArea);
    m_perimeter = record->m_perimeterLessOpenings;
    std::vector<std::string> lines;
    const int type = material->GetType();
    if (IsRollGoods(material)) {
        m_usage = static_cast<double>(material->GetWidth()) * record->m_usedRollLength;
        record->m_grossQuantity = m_usage;
        double ratio = m_usage > 0.0 ? m_floorArea / m_usage : 0.0;
        if (m_usage < m_floorArea) {
            ratio -= 0.00005;
        }
        // The floor area is what the material covers, never more than what
        // is bought: a negative waste only comes of a rounding.
        m_wasteRatio = std::max(0.0, 100.0 - ratio * 100.0);
        lines.push_back("Linear Length = " + FormatStoreLength(record->m_usedRollLength) + " x "
            + FormatStoreLength(material->GetWidth()));
        lines.push_back(AreaText("Material Usage = ", m_usage));
        lines.push_back(AreaText("Floor Area = ", m_floorArea));
        lines.push_back("Perimeter (Less Openings) = " + FormatStoreLength(record->m_perimeterLessOpenings));
        lines.push_back("Seam Length = " + FormatStoreLength(record->m_seamLength));
        lines.push_back(WasteText(m_wasteRatio));
    } else if (type == CMaterial::kLaminate || type == CMaterial::kHardwood || type == CMaterial::kTile) {
        m_usage = record->m_grossQuantity;
        const double perContainer = CMaterialUnits().QuantityToArea(material->GetSfBox(), material);
        int containers = 0;
        if (perContainer > 0.0) {
            const double exact = m_usage / perContainer;
            containers = static_cast<int>(exact);
            if (exact - containers > 1e-9) {
                ++containers;
            }
        }
        m_wasteRatio = std::max(0.0, m_usage > 0.0 ? (1.0 - m_floorArea / m_usage) * 100.0 : 0.0);
        lines.push_back(AreaText("Material Usage = ", m_usage));
        lines.push_back(AreaText("Floor Area = ", m_floorArea));
        lines.push_back("Perimeter (Less Openings) = " + FormatStoreLength(record->m_perimeterLessOpenings));
        lines.push_back(WasteText(m_wasteRatio));
        if (type == CMaterial::kTile) {
            lines.push_back(Printf("Number of Boxes = %d BX", containers));
            lines.push_back(Printf("Tile Count = %d PC", record->m_tileCount));
        } else {
            lines.push_back(Printf("Number of Cartons = %d CTS", containers));
        }
    }
    std::string block;
    for (const std::string& line : lines) {
        block += (block.empty() ? "" : "\n\n") + line;
    }
    return block;
}

void CLegendPainter::DrawFigures(CMemDC* dc, CMaterial* material)
{
    const std::string block = BuildFigures(material);
    if (block.empty()) {
        return;
    }
    CFontDesc* font = GetSystemSetting()->GetCutListFont();
    CTextStyleScope text(dc, PainterFont(font), font != nullptr ? font->GetColor() : kBlack, TRANSPARENT);
    const int line = LineHeight(dc);
    TslRect rect { m_x, m_y + 2 * line, m_x, m_y + 2 * line };
    dc->DrawWorldTextRect(block, rect, DT_CALCRECT | DT_NOPREFIX);
    const int height = dc->DrawWorldTextRect(block, rect, DT_NOPREFIX);
    m_y = rect.bottom + line;
    if (CEstimateRecord* record = GetLayoutCache()->GetCurrentRecord()) {
        record->m_estimateDataHeight = height + TextPixels(dc, "M").height();
    }
}

void CLegendPainter::DrawCutList(CMemDC* dc)
{
    CLabelManager* labels = GetLabelManager();
    CFontDesc* font = GetSystemSetting()->GetCutListFont();
    const TslColorRef colour = font != nullptr ? font->GetColor() : kBlack;
    CTextStyleScope text(dc, PainterFont(font), colour, TRANSPARENT);
    const int32_t top = m_y;
    const int row = static_cast<int>(PixelsToWorld(TextPixels(dc, "M").height()) * 1.5);
    const int indent = PixelsToWorld(dc->GetPainter()->fontMetrics().averageCharWidth());
    const int32_t left = m_x;
    m_y += static_cast<int>(row * 1.5);
    const bool rolls = labels->GetCutListMode() != 0;
    m_x = left + indent;
    TextRun(dc, std::string(rolls ? "Roll Cut List" : "Piece Cut List") + "  ", colour);
    const std::string other = std::string("[") + (rolls ? "Piece Cut List" : "Roll Cut List") + "]";
    const TslPoint switchAt { m_x, m_y };
    TextRun(dc, other, kBlue);
    // In world units: the click that is tested against it arrives in them.
    const QSize switchSize = TextPixels(dc, other);
    labels->m_cutListRect = { switchAt.x, switchAt.y, switchAt.x + PixelsToWorld(switchSize.width()),
        switchAt.y + PixelsToWorld(switchSize.height()) };
    m_x = left;
    m_y += row;
    LegendText(dc, m_x, m_y, Printf("No. of Cuts = %d ", labels->m_cutCount));
    m_y += row + row / 2;
    if (!rolls) {
        for (const std::string& line : labels->GetPieceLines()) {
            if (!line.empty()) {
                LegendText(dc, left + indent, m_y, line);
                m_y += row;
            }
        }
    } else {
        for (int i = 0; i < labels->GetDropLabelCount(); ++i) {
            const CDropLabel* drop = labels->GetDropLabel(i);
            LegendText(dc, left + indent, m_y, drop->GetText());
            const int32_t subLeft = left + indent + PixelsToWorld(TextPixels(dc, drop->GetText()).width());
            for (int k = 0; k < drop->GetPieceLabelCount(); ++k) {
                if (k > 0) {
                    m_y += row;
                }
                LegendText(dc, subLeft, m_y, drop->GetPieceLabel(k));
            }
            m_y += row;
        }
    }
    if (CEstimateRecord* record = GetLayoutCache()->GetCurrentRecord()) {
        record->m_cutListHeight = dc->GetTransform()->WorldLengthToDevice(0, m_y - top).cy;
    }
}

CLegendPainter* GetLegendPainter()
{
    static CLegendPainter painter;
    return &painter;
}
