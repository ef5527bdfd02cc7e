#pragma once

#include "core/PrintInfo.h"
#include "core/WorldTypes.h"

#include <cstdint>
#include <string>
#include <vector>

class CActivityLogBase;
class CDeviceContext;
class CFontDesc;
class CImageCanvas;
class CModelingLayer;
class CPolygonShape;
class CShape;
class CTslBaseView;
struct TslLegendEstimate;
struct TslLegendPiece;
struct TslPlanKindExtents;
struct TslWindow;


// String-table ids of the texts the print helpers use.
constexpr unsigned int kCompanyLineId = 41556u;
constexpr unsigned int kProfileNameId = 41560u;

// A little process-wide state shared by the printing code and the views, and
// the helpers that printed plan pages and image exports need: the project's
// title and information line, the scale caption, the plan's printed extent,
// the legend's size and the frame of a printed page. User-interface thread
// only. Contexts and images passed in stay the caller's.
class CAppUtil {
public:
    CAppUtil() = default;
    CAppUtil(const CAppUtil&) = delete;
    CAppUtil& operator=(const CAppUtil&) = delete;
    virtual ~CAppUtil() = default;

    // Set to 1 while the floor-plan view prepares and runs a print. The setter
    // returns what it stored.
    int SetPrinting(int printing);
    int IsPrinting() const { return m_printing; }
    void SetLegendHeight(int height) { m_legendHeight = height; }
    int GetLegendHeight() const { return m_legendHeight; }
    // The print dialog's option; the preview switches its zoom and scale
    // handling on 1, and the page frame prints the scale caption unless 0.
    void SetPrintOption(int option) { m_printOption = option; }
    int GetPrintOption() const { return m_printOption; }
    // The main frame, used while the main window is not (yet) a live window.
    void SetFrameWindow(TslWindow* frame) { m_frameWindow = frame; }
    TslWindow* GetFrameWindow() const { return m_frameWindow; }
    const std::string& GetScaleText() const { return m_scaleText; }
    // The print scale text that the print preview is showing ("1/4"), from
    // which the page frame builds its caption.
    void SetPrintScale(const std::string& scale) { m_printScale = scale; }
    const std::string& GetPrintScale() const { return m_printScale; }
    // The log for failed drawing calls; null (the default) is the
    // process-wide activity log. Not owned.
    void SetActivityLog(CActivityLogBase* log) { m_log = log; }

    // The saved file's name without its folder and extension ("Smith.v2" for
    // "/jobs/Smith.v2.tsl"); for an unsaved project the settings' name prefix
    // followed by the project's name, whole, or "Untitled" when both are empty.
    std::string GetProjectTitle();
    // The one-line project information printed above plan pages: the title,
    // the purchase-order number, the customer's name, "Tel:" with the phone
    // numbers and "Add:" with the job site's address (the customer's when the
    // site has none), each part after two blanks and only when present.
    std::string BuildProjectInfoText();
    // The caption of printed plans for the scale text, kept and returned:
    // "<text>CM = 1CM" in metric, "<text>\" = 1'" otherwise.
    std::string BuildScaleText(const std::string& scale);
    // "TSL5".
    std::string GetProfileName();
    // Asks the installed graphics platform to repaint the active view;
    // nothing without one. Never throws.
    void RepaintActiveView(int erase);

    // The extent of what the printed plan shows, united into rect as passed
    // in; 1 when the plan has anything to print, otherwise rect becomes
    // (0, 0, 0, 0) and the result is 0.
    int GetPlanExtent(TslRect& rect);
    // The same from the per-kind unions; background images count only while
    // no print runs.
    int UnitePlanExtent(const TslPlanKindExtents& kinds, TslRect& rect);
    // The smallest rectangle holding the outline's corners and the middle
    // points of its sides.
    void GetPointExtent(TslRect& out, CPolygonShape* outline);
    // The extent of one room of any kind, stairways too: its floor, its
    // ceiling while visible and in use, and each wall in use with its
    // outline (the wall section when it has no outline or is hidden) and
    // its openings. (0, 0, 0, 0) for a shape that is no room.
    void GetRoomExtent(TslRect& out, CShape* room);
    // Grows the rectangle by the point extents of the wall's door jambs and
    // leaves, then of its windows' frame parts.
    void AddOpeningExtents(CShape* wall, TslRect& rect);
    // The union of the dimension rules of every floor layer of the plan
    // source's model; (0, 0, 0, 0) when there is none.
    void GetRulesExtent(TslRect& out);
    // The floor layer whose rooms, then stairways, hold the shape; null for
    // a null shape, no model, or a shape no layer holds.
    CModelingLayer* FindLayerOfShape(CShape* shape);

    // The image as a packed device-independent bitmap: a 40-byte header with
    // the compression code, then 32-bit pixels bottom row first. Only the
    // uncompressed code 0 can be made; empty for any other or an empty image.
    std::vector<std::uint8_t> CaptureWindowDib(const CImageCanvas& image, int compression);
    // Draws the image on the printer scaled into the target. When the plain
    // stretch fails, "FUNCCHECK StretchBlt" is logged and the image goes
    // through a packed bitmap instead; when that fails as well, "FUNCCHECK
    // StretchDIBits". Nothing for a missing printer, target or image.
    void PrintDib(CDeviceContext* printer, const TslRect* target, const CImageCanvas* image);

    // The size by which the material legend reaches beyond the left and top
    // of the whole plan (world units; 0 where it does not).
    TslSize MeasureLegend();
    int MeasureUsageText(CDeviceContext* dc);
    int MeasureCutList(CDeviceContext* dc);
    int MeasureRollCutList(CDeviceContext* dc, const TslLegendEstimate& estimate);
    int MeasurePieceCutList(CDeviceContext* dc, const TslLegendEstimate& estimate);
    int MeasureLaneNumber(CDeviceContext* dc, int number);
    int MeasurePieceLabel(CDeviceContext* dc, const TslLegendPiece& piece);
    int MeasureCutSize(CDeviceContext* dc, int length, int width);

    // A descriptor of the face whose point size is scaled from the screen's
    // to the printer's resolution; null for a null context. Release it
    // through the font factory.
    CFontDesc* CreatePrinterFont(CDeviceContext* printer, int pointSize, const std::string& faceName);
    // The header and footer band of one printed page; the margins only grow.
    void DrawPrintPageFrame(CDeviceContext* printer, const TslPrintInfo* info, TslRect& margins);
    // The rectangle of "W", the unit of the frame's spacing.
    void MeasureCharBox(CDeviceContext* dc, TslRect& out);
    void InsetByTwoChars(CDeviceContext* dc, const TslPrintInfo* info, TslRect& rect);
    // Breaks the text with line feeds so that no line is wider than the
    // rectangle; a line always keeps at least one character.
    void WrapTextToRect(CDeviceContext* dc, std::string& text, const TslRect& rect);

private:
    int m_printing = 0;
    int m_legendHeight = 0;
    int m_printOption = 0;
    TslWindow* m_frameWindow = nullptr;
    std::string m_scaleText;
    std::string m_printScale;
    CActivityLogBase* m_log = nullptr;
    // The screen context of one legend measuring, null outside it.
    CDeviceContext* m_screenContext = nullptr;
};

// The one instance, made on first use and destroyed at exit.
CAppUtil* GetAppUtil();

// The index of the imaging library's encoder whose MIME type equals the given
// one exactly, its id copied to clsid; -1 when there is none.
int GetEncoderClsid(const std::string& mimeType, std::string& clsid);

// The main frame's active view when it is the floor-plan view, else null;
// null as well while no view source is installed or when asking it fails.
CTslBaseView* GetActiveBaseView();

// The bytes of the program's resource of that name and type (see
// ResourceTable.h), read-only and valid while its table is installed, with
// their count in size; null with size 0 when there is no such resource or it
// is empty.
const std::uint8_t* LoadResourceBlock(int name, const std::string& type, std::uint32_t& size);

// True when the rectangle given by the four coordinates is not empty.
bool IsRectNotEmpty(int left, int top, int right, int bottom);
