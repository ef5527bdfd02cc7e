#pragma once

#include "core/PrintInfo.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>

#include <string>
#include <vector>

class CMemDC;
class QPrinter;

// Base of the printed reports. A page is measured in character cells of the
// body font and scaled onto the device page, so the printer, the preview,
// the PDF and the JPEG export run the same two passes over the same code:
// OnBeginPrinting lays out every page and keeps what each page carries over,
// OnPrint draws one page.
class CReportPage {
public:
    CReportPage() = default;
    CReportPage(const CReportPage&) = delete;
    CReportPage& operator=(const CReportPage&) = delete;
    virtual ~CReportPage() = default;

    virtual void OnBeginPrinting(CMemDC* dc, TslPrintInfo* info);
    virtual void OnPrint(CMemDC* dc, TslPrintInfo* info);
    virtual void OnPreparePrinting(TslPrintInfo* info);
    virtual void SetSource(void* source);

    int GetReportKind() const { return m_reportKind; }
    void SetReportKind(int kind) { m_reportKind = kind; }
    void SetSubMode(int mode) { m_subMode = mode; }
    void SetOwner(int flag, void* owner)
    {
        m_ownerFlag = flag;
        m_owner = owner;
    }
    QSize GetLogicalPageSize() const { return QSize(m_logicalWidth, m_logicalHeight); }
    // The page count the last print job laid out, shared by every report.
    static int LastMaxPage();

    // Page setup and mapping.
    void SetupPage(CMemDC* dc, TslPrintInfo* info, int leftMarginChars, int rightMarginChars,
        const std::vector<std::string>& headings);
    int TableWidthChars(const std::vector<std::string>& headings) const;
    // The page the reports share, after SetupPage: widths, lines and gaps in
    // cells of the body font, 8 characters of margin on the left, 4 lines
    // above and below, 1.5 lines kept for the footer, a table tableChars wide.
    void SetPageMetrics(int tableChars);
    void ApplyMapping(CMemDC* dc, bool on);
    static void SetOrientation(TslPrintInfo* info, int orientation);

    // Fonts: the settings font of the report's group.
    QFont CreateReportFont(int height, bool title) const;

    // Measuring and cutting text, in report units.
    QSize MeasureText(CMemDC* dc, const std::string& text) const;
    int FitChars(CMemDC* dc, const std::string& text, int widthChars, bool wordMode) const;
    bool ExtendOverWord(CMemDC* dc, int widthChars, const std::string& text, int& position) const;
    static int TextLength(const std::string& text);
    static std::string FormatAmount(double value);
    bool HasCarriedText(const std::vector<std::vector<std::string>>* columns, int count) const;

    // Writing text into cells; 1 when the text ran past the page's bottom.
    int WriteParagraph(int& y, const std::string& text, int widthChars, CMemDC* dc, int x, int yOffset,
        int column, bool wordMode);
    int WriteText(int& y, const std::string& text, int widthChars, CMemDC* dc, int x, int yOffset, int column,
        bool wordMode);
    void WriteCarriedRow(int& y, CMemDC* dc, int count, int gapChars, const std::vector<std::string>& headings);
    void DrawCell(CMemDC* dc, int x, int y, const std::string& text, int widthChars, int column);
    bool IsNumericColumn(int column) const;
    int WidestText(CMemDC* dc, const std::vector<std::string>& texts, QSize& size) const;
    void DrawTotalsRows(CMemDC* dc, int labelOffset, int y, const std::vector<std::string>& labels,
        const std::vector<std::string>& values, int valueOffset);
    void DrawSignatureField(CMemDC* dc, int x, int y, const std::string& label);

    // Header blocks.
    void DrawCompanyBlock(int& y, int x, CMemDC* dc);
    void DrawNumberField(CMemDC* dc, const std::string& number);
    std::string MakeUnderline(CMemDC* dc, const std::string& text) const;

    // Logo: the settings' picture fitted into the rectangle; the built-in
    // one for an empty path.
    bool DrawLogo(CMemDC* dc, const std::string& path, const QRect& rect);
    bool RenderPicture(const QImage& picture, const QRect& rect, CMemDC* dc);
    static bool FitPicture(const QRect& rect, int pictureW, int pictureH, int& outW, int& outH, int& a, int& b);

    void DrawFooter(CMemDC* dc, TslPrintInfo* info);

    // The layout made by the last pass (for the views and the tests).
    int GetLineHeight() const { return m_lineHeight; }
    int GetCharWidth() const { return m_charWidth; }
    int GetLeftMargin() const { return m_leftMargin; }
    int GetTableRight() const { return m_tableRight; }
    int GetTopMargin() const { return m_topMargin; }
    int GetBottomLimit() const { return m_bottomLimit; }
    int GetFooterHeight() const { return m_footerHeight; }
    int GetGapUnit() const { return m_gapUnit; }

protected:
    // Stores the rest that did not fit as the column's text for the next
    // page (layout pass) and steps y back one line.
    int Overflow(int& y, const std::string& rest, int column);

    int m_reportKind = 0;
    int m_subMode = 0;
    int m_ownerFlag = 0;
    void* m_owner = nullptr;
    int m_page = 0;
    int m_lineHeight = 0;
    int m_charWidth = 0;
    int m_gapUnit = 0;
    int m_footerHeight = 0;
    int m_lineWidth = 1;
    int m_leftMargin = 0;
    int m_tableRight = 0;
    int m_topMargin = 0;
    int m_bottomLimit = 0;
    int m_avgCharWidth = 0;
    int m_charHeight = 0;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    int m_deviceWidth = 0;
    int m_deviceHeight = 0;
    int m_logicalWidth = 0;
    int m_logicalHeight = 0;
    std::string m_faceName = "Arial";
    bool m_drawing = false;
    bool m_printing = true;
    int m_columnCount = 0;
    std::vector<int> m_pageRecords1;
    std::vector<int> m_pageRecords2;
    std::vector<int> m_pageRecords3;
    // Per column, per page: the text carried into the next page.
    std::vector<std::vector<std::string>>* m_columns = nullptr;
};
