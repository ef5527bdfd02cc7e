#pragma once

#include "reports/print/ProposalSheetPage.h"

// The Work Sheet: the proposal with its costs and profit for the contractor,
// landscape: every line with cost and sales price, markup, amounts, tax mark,
// gross margin and profit, then the totals with the profit on the last page.
class CWorkSheetReport : public CProposalSheetPage {
public:
    CWorkSheetReport();

    void OnBeginPrinting(CMemDC* dc, TslPrintInfo* info) override;
    void OnPrint(CMemDC* dc, TslPrintInfo* info) override;
    void OnPreparePrinting(TslPrintInfo* info) override;

    // The cell texts of one line, as the sheet prints them.
    std::vector<std::string> CellsOf(CProposalItem* item);
    // Where the totals block starts on the last page, in report units.
    int GetTotalsY() const { return m_totalsY; }

protected:
    void FillCells(CProposalItem* item) override;

private:
    void DrawTotals(CMemDC* dc, int y);

    int m_totalsY = 0;
};
