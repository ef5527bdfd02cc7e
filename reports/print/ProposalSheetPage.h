#pragma once

#include "reports/print/ReportPage.h"

#include <string>
#include <vector>

class CProposal;
class CProposalItem;

// What the Cost Sheet and the Work Sheet share: a proposal printed as a title
// band, the "To Customer:" / "By Company:" address band, a table of one row
// per proposal line under repeated column headings, and closing blocks on the
// last pages. This class lays the rows out over pages and draws the rows of
// one page; the sheets add their header and closing blocks.
//
// Page records (the base's arrays): for each page the y at which its rows end
// (0 for a page without rows) and whether it holds rows; the index of the last
// proposal line on each page, preceded by -1.
class CProposalSheetPage : public CReportPage {
public:
    // The proposal to print; not owned.
    void SetSource(void* source) override;
    CProposal* GetProposal() const { return m_proposal; }

    int GetPageCount() const { return static_cast<int>(m_pageRecords1.size()); }
    // The first and last proposal line drawn on the page (first > last when
    // it has none).
    int FirstLineOf(int page) const;
    int LastLineOf(int page) const;
    // Whether the page carries the table (headings and rows).
    bool PageHasRows(int page) const;
    // Where the rows of the page start, in report units.
    int RowsOrigin(int page) const;
    int ColumnX(int column) const;
    int GetAddressBand() const { return m_addressBand; }
    const std::vector<std::string>& GetHeadings() const { return m_headings; }

protected:
    // headerBandLines: the title band's height; addressBandLines: the
    // address band's least height (both in lines).
    CProposalSheetPage(
        int kind, std::vector<std::string> headings, int headerBandLines, int addressBandLines);

    // The texts of the line's cells, one per heading.
    virtual void FillCells(CProposalItem* item) = 0;

    // Sets up the page and the metrics for the device; false when nothing
    // can be laid out (no proposal, no canvas, a page too small for a row).
    bool BeginLayout(CMemDC* dc, TslPrintInfo* info);
    // Lays the rows out over pages; returns the y below the last row on the
    // last page, in report units.
    int LayoutRows(CMemDC* dc);
    // Records a page without rows for the closing blocks.
    void AddClosingPage();
    void AddCarryEntries();

    // The common start of a page: font, mapping, footer and frame. False when
    // the page does not exist.
    bool BeginPage(CMemDC* dc, TslPrintInfo* info);
    void EndPage(CMemDC* dc);
    void DrawTitleAndLogo(CMemDC* dc, const std::string& title, int titleX, int titleY, bool titleEndsAtX,
        const QRect& logoRect);
    // The address band of page 1 and the rules around it.
    void DrawAddressBand(CMemDC* dc, int bandTop);
    // The headings of the page, with the rule under them.
    void DrawColumnHeadings(CMemDC* dc, int y);
    // The carried text and the lines of the page; returns the y below them.
    int DrawRows(CMemDC* dc, int page);
    void DrawRule(CMemDC* dc, int y);
    void DrawRow(CMemDC* dc, int& y, int yOffset);
    std::string Money(float value) const;
    static std::string Format(const char* format, double value);

    CProposal* m_proposal = nullptr;
    std::vector<std::string> m_headings;
    std::vector<std::string> m_cells;
    // One per column and a last one for text a sheet carries on its own
    // (the terms); per page, the text carried into the next page.
    std::vector<std::vector<std::string>> m_carry;
    int m_headerBand = 0;
    int m_addressBand = 0;
    int m_headerBandLines = 0;
    int m_addressBandLines = 0;
    std::string m_moneyPrefix;
    QFont m_bodyFont;
    QFont m_savedFont;
};
