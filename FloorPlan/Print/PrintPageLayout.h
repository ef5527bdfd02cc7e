#pragma once

#include "core/PrintInfo.h"
#include "core/WorldTypes.h"

#include <string>

class CDeviceContext;
class CEstimateRecord;

// The page grid of a printed plan, as CalcPrintPageGrid lays it out: the
// first row holds the plan columns and then the side-block pages (the legend
// columns stacked so many to a page), every later row the plan columns only.
struct TslPageGrid {
    int firstRowPages = 0;
    int columns = 0;
    int legendColumns = 0;
    int planColumns = 0;
    int blocksPerPage = 0;
    int rows = 0;
    int planWidth = 0;
    int blockHeight = 0;
    int total = 0;
};

// Print-item bits of an estimate record, chosen in the print options.
constexpr int kPrintSeamDiagram = 1;
constexpr int kPrintCutSheet = 2;
constexpr int kPrintEstimationData = 4;
constexpr int kPrintCutList = 8;

// The scale of the printed plan and how it is cut into pages, one set for
// the whole program: the print preview chooses the scale, the plan printing
// prints with it, the page frame prints its text. At print zoom 1.0 one page
// pixel at 96 per inch shows 200 tenths of a millimetre of floor.
// User-interface thread only.
class CPrintPageLayout {
public:
    double GetPrintZoom() const { return m_printZoom; }
    void SetPrintZoom(double zoom) { m_printZoom = zoom; }
    double GetZoomValue() const { return m_zoomValue; }
    const std::string& GetZoomText() const { return m_zoomText; }
    // Sets the text and hands it to the page frame as the scale it prints.
    void SetZoomTextOnly(const std::string& text);

    // The printable part of a sheet in pixels at 96 per inch; 0 until a
    // page was measured.
    int GetPageWidth() const { return m_pageWidth; }
    int GetPageHeight() const { return m_pageHeight; }
    void SetPageSize(int width, int height)
    {
        m_pageWidth = width;
        m_pageHeight = height;
    }
    int GetFitWidth() const { return m_fitWidth; }
    int GetFitHeight() const { return m_fitHeight; }
    const TslPageGrid& GetGrid() const { return m_grid; }

    // Scale 1:n as 1/n in metric, else inches on paper per foot of floor.
    static double ScaleToZoom(double scale);
    // Normal printing: the zoom value and its "75%" text (the print zoom
    // stays). Blueprint printing: 1/8 (US) or 1/100 (metric), print zoom too.
    void SetZoomText(double zoom);
    // The printable page inside the margins and the page frame, in 96-dpi
    // pixels; with fit the print zoom becomes the fit-to-page zoom (never
    // above 1.0, 30 pixels spare each way). The page height without fit; 0
    // without a context or for an empty page.
    int CalcPrintablePageSize(CDeviceContext* dc, int dpi, TslPrintInfo* info, bool fit);
    // The plan and its side blocks at zoom 1 in page pixels: the total width
    // and height; the side width and strip height through the arguments.
    TslSize CalcPlanPrintExtent(int& sideWidth, int& stripHeight);
    // The page grid for the page size and print zoom; the total page count
    // (1 for no page size or nothing to print).
    unsigned CalcPrintPageGrid();

    // The width of the cut sheet: the strips side by side with 1 m between
    // them; 0 without a record or strips.
    static int GetCutSheetWidth(const CEstimateRecord* record);
    // The layout's measured height (its longest strip), tenths of a mm.
    static int GetMeasuredHeight(const CEstimateRecord* record);

    // Every value back as at start-up.
    void Reset();

private:
    double m_printZoom = 1.0;
    double m_zoomValue = 0.0;
    std::string m_zoomText;
    int m_pageWidth = 0;
    int m_pageHeight = 0;
    int m_fitWidth = 0;
    int m_fitHeight = 0;
    TslPageGrid m_grid;
};

CPrintPageLayout* GetPrintPageLayout();

// The four page margins of the settings in device pixels of the resolution
// (left, top, right, bottom as the rectangle's fields).
TslRect GetPrintMarginsInPixels(int dpi);
