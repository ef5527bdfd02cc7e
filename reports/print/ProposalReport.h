#pragma once

#include "reports/print/ProposalSheetPage.h"

#include <array>

// The Cost Sheet: the proposal as the customer sees it, portrait, with the
// proposal's report type as its title, the logo, the address band, one row
// per line, then the totals, the block of fields to fill in and the terms.
// Kind 3 prints sales prices and amounts; kind 4 (SetReportKind(4)) the cost
// prices and cost amounts.
class CProposalReport : public CProposalSheetPage {
public:
    CProposalReport();

    void OnBeginPrinting(CMemDC* dc, TslPrintInfo* info) override;
    void OnPrint(CMemDC* dc, TslPrintInfo* info) override;
    void OnPreparePrinting(TslPrintInfo* info) override;

    // The columns that show their values (Item Type, Style Code, Color Code,
    // Unit, Sales Price, Qty, Sales Amt, Tax Rate), as the print settings
    // left them; a column switched off keeps its heading and empty cells.
    void SetPrintColumns(const std::array<int, 8>& columns) { m_printColumns = columns; }

    // Where the layout placed a closing block: its page and top, in report
    // units (page 0 when it was not placed).
    struct Placement {
        int page = 0;
        int y = 0;
    };
    Placement GetTotalsPlacement() const { return m_totals; }
    Placement GetFillInPlacement() const { return m_fillIn; }
    Placement GetTermsPlacement() const { return m_terms; }

protected:
    void FillCells(CProposalItem* item) override;

private:
    void LayoutClosingBlocks(CMemDC* dc, int y);
    void DrawClosingBlocks(CMemDC* dc, int page);
    void DrawTotals(CMemDC* dc, int y);
    void DrawFillInBlock(CMemDC* dc, int y);
    // The terms from their first page: heading, blank line, text.
    void DrawTermsAndNotes(CMemDC* dc, int y);
    bool IsCostVariant() const { return m_reportKind == 4; }

    std::array<int, 8> m_printColumns { 1, 1, 1, 1, 1, 1, 1, 1 };
    int m_blockHeight = 0;
    bool m_termsExist = false;
    Placement m_totals;
    Placement m_fillIn;
    Placement m_terms;
};
