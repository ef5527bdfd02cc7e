#include "FloorPlan/Print/PrintPageLayout.h"

#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/Painter/LegendPainter.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelMove.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "materials/Material.h"
#include "core/ObjectList.h"
#include "core/SystemSetting.h"
#include "projectfile/AppUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// World units (tenths of a millimetre) per page pixel at print zoom 1.
constexpr int kWorldPerPagePixel = 200;
// An estimate's layout is never laid out lower than 12 feet.
constexpr int kLeastLayoutHeight = 36576;
// The gap between two strips of the cut sheet: 1 m.
constexpr int kStripGap = 10000;
// Spare page pixels each way around a plan fitted to the page.
constexpr int kFitSpare = 30;

int CeilDiv(int value, int by)
{
    return by > 0 ? (value + by - 1) / by : 0;
}

bool IsMetric()
{
    return GetSystemSetting()->GetMeasurementSystem() == 1;
}

} // namespace

void CPrintPageLayout::SetZoomTextOnly(const std::string& text)
{
    m_zoomText = text;
    GetAppUtil()->SetPrintScale(text);
}

double CPrintPageLayout::ScaleToZoom(double scale)
{
    return IsMetric() ? scale * 75.59055118110237 : scale * 6.299212598425197;
}

void CPrintPageLayout::SetZoomText(double zoom)
{
    if (GetAppUtil()->GetPrintOption() != 1) {
        m_zoomValue = zoom;
        char text[32];
        std::snprintf(text, sizeof text, "%.0f%%", zoom * 100.0);
        SetZoomTextOnly(text);
        return;
    }
    if (IsMetric()) {
        m_printZoom = ScaleToZoom(0.01);
        SetZoomTextOnly("1/100");
    } else {
        m_printZoom = ScaleToZoom(0.125);
        SetZoomTextOnly("1/8");
    }
}

int CPrintPageLayout::CalcPrintablePageSize(CDeviceContext* dc, int dpi, TslPrintInfo* info, bool fit)
{
    if (dc == nullptr || info == nullptr || dpi <= 0)
        return 0;
    TslRect margins = GetPrintMarginsInPixels(dpi);
    GetAppUtil()->DrawPrintPageFrame(dc, info, margins);
    TslRect& rect = info->rectDraw;
    rect = { rect.left + margins.left, rect.top + margins.top, rect.right - margins.right,
        rect.bottom - margins.bottom };
    if (!IsRectNotEmpty(rect.left, rect.top, rect.right, rect.bottom))
        return 0;
    const double f = 96.0 / dpi;
    m_pageWidth = static_cast<int>(rect.Width() * f);
    m_pageHeight = static_cast<int>(rect.Height() * f);
    if (!fit)
        return m_pageHeight;
    int side = 0;
    int strip = 0;
    const TslSize extent = CalcPlanPrintExtent(side, strip);
    double zoom = 1.0;
    if (extent.cx > 0 && extent.cy > 0) {
        zoom = std::min({ static_cast<double>(m_pageWidth) / (extent.cx + kFitSpare),
            static_cast<double>(m_pageHeight) / (extent.cy + kFitSpare), 1.0 });
    }
    m_printZoom = zoom;
    SetZoomText(zoom);
    return m_pageHeight;
}

TslSize CPrintPageLayout::CalcPlanPrintExtent(int& sideWidth, int& stripHeight)
{
    m_fitWidth = 0;
    m_fitHeight = 0;
    CEstimateRecord* record = GetLayoutCache()->GetCurrentRecord();
    int width = 0;
    int height = 0;
    TslRect extent {};
    GetAppUtil()->GetPlanExtent(extent);
    if (extent.left < 0 || extent.top < 0) {
        ShiftModelToPositive(GetModelManager(), extent);
        extent = {};
        GetAppUtil()->GetPlanExtent(extent);
    }
    // A valid estimate without a record for its material prints the plan
    // alone: the side blocks have nothing to show; nor do they on a floor
    // the shown layout was not cut from.
    if (GetViewFlags()->GetEstimateState() == 0 || record == nullptr || !LayoutOnCurrentFloor()) {
        width = extent.right / kWorldPerPagePixel;
        height = extent.bottom / kWorldPerPagePixel;
        sideWidth = width;
        return { width, height };
    }
    const int items = record->m_printItems;
    const double zoom = m_printZoom > 0.00001 ? m_printZoom : 1.0;
    CViewTransform* transform = GetViewTransform();
    auto measureLegend = [&] {
        const double remembered = transform->GetZoom();
        transform->SetZoom(zoom);
        const TslSize legend = GetAppUtil()->MeasureLegend();
        transform->SetZoom(remembered);
        return legend;
    };
    if ((items & kPrintSeamDiagram) != 0) {
        const TslSize legend = measureLegend();
        width = (legend.cx + extent.right) / kWorldPerPagePixel;
        height = (extent.bottom + legend.cy) / kWorldPerPagePixel;
        sideWidth = width;
    }
    if (GetViewFlags()->GetEstimateState() == 1) {
        const double z = m_printZoom;
        if ((items & kPrintCutSheet) != 0) {
            width = std::max(width, GetCutSheetWidth(record) / kWorldPerPagePixel);
            stripHeight = GetMeasuredHeight(record) / kWorldPerPagePixel;
        }
        const int layoutHeight = std::max(GetMeasuredHeight(record), kLeastLayoutHeight);
        int blocks = static_cast<int>(layoutHeight * z) / kWorldPerPagePixel;
        if ((items & kPrintEstimationData) != 0)
            blocks += record->m_estimateDataHeight;
        if ((items & kPrintCutList) != 0)
            blocks += record->m_cutListHeight;
        if (height * z <= blocks)
            height = blocks;
        m_fitHeight = height == blocks ? 1 : 0;
        if ((items & (kPrintEstimationData | kPrintCutList)) != 0)
            sideWidth = std::max(sideWidth, measureLegend().cx / kWorldPerPagePixel);
        if ((items & (kPrintCutSheet | kPrintEstimationData | kPrintCutList)) != 0) {
            const int legendHeight = GetAppUtil()->GetLegendHeight();
            if (width * z <= legendHeight)
                width = legendHeight;
            m_fitWidth = width == legendHeight ? 1 : 0;
            if (sideWidth * z < legendHeight)
                sideWidth = legendHeight;
        }
    }
    return { width, height };
}

unsigned CPrintPageLayout::CalcPrintPageGrid()
{
    m_grid = {};
    if (m_pageWidth < 1 || m_pageHeight < 1)
        return 1;
    int side = 0;
    int strip = 0;
    const TslSize extent = CalcPlanPrintExtent(side, strip);
    if (m_zoomText.empty()) {
        char text[32];
        std::snprintf(text, sizeof text, "%2.0f%%", m_zoomValue * 100.0);
        SetZoomTextOnly(text);
    }
    const double z = m_printZoom;
    const double zx = m_fitWidth != 0 ? 1.0 : z;
    const double zy = m_fitHeight != 0 ? 1.0 : z;
    const int width = static_cast<int>(extent.cx * zx);
    const int height = static_cast<int>(extent.cy * zy);
    m_grid.planWidth = static_cast<int>(side * zx);
    int block = static_cast<int>(strip * z);
    if (block != 0)
        block += kFitSpare;
    m_grid.blockHeight = block;
    const int rows = CeilDiv(height, m_pageHeight);
    const int columns = CeilDiv(width, m_pageWidth);
    m_grid.rows = rows;
    if (columns == 0)
        return 1;
    const int planColumns = CeilDiv(m_grid.planWidth, m_pageWidth);
    const int legendColumns = columns - planColumns;
    int firstRow = columns;
    int perPage = 0;
    if (columns >= 2 && legendColumns >= 1 && block != 0) {
        perPage = m_pageHeight / block;
        if (perPage != 0)
            firstRow = planColumns + CeilDiv(legendColumns, perPage);
    }
    m_grid.firstRowPages = firstRow;
    m_grid.columns = columns;
    m_grid.legendColumns = legendColumns;
    m_grid.planColumns = planColumns;
    m_grid.blocksPerPage = perPage;
    m_grid.total = (rows - 1) * planColumns + firstRow;
    return static_cast<unsigned>(std::max(m_grid.total, 1));
}

int CPrintPageLayout::GetCutSheetWidth(const CEstimateRecord* record)
{
    if (record == nullptr || record->GetLanes() == nullptr || record->m_material == nullptr)
        return 0;
    const int count = record->GetLaneRecordCount();
    const int stripWidth = record->m_material->GetWidth();
    if (count > 1)
        return count * stripWidth + (count - 1) * kStripGap;
    return stripWidth;
}

int CPrintPageLayout::GetMeasuredHeight(const CEstimateRecord* record)
{
    int height = 0;
    if (record == nullptr)
        return 0;
    for (int i = 0; i < record->GetLaneRecordCount(); ++i) {
        if (const CLaneRecord* lane = record->GetLaneAt(i))
            height = std::max(height, lane->GetUsedLength());
    }
    return height;
}

void CPrintPageLayout::Reset()
{
    *this = CPrintPageLayout();
}

CPrintPageLayout* GetPrintPageLayout()
{
    static CPrintPageLayout layout;
    return &layout;
}

TslRect GetPrintMarginsInPixels(int dpi)
{
    CSystemSetting* settings = GetSystemSetting();
    auto pixels = [dpi](int margin) { return static_cast<int>(static_cast<long long>(margin) * dpi / 254); };
    return { pixels(settings->GetPageMarginLeft()), pixels(settings->GetPageMarginTop()),
        pixels(settings->GetPageMarginRight()), pixels(settings->GetPageMarginBottom()) };
}
