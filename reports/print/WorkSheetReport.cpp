#include "reports/print/WorkSheetReport.h"

#include "FloorPlan/MemDC.h"
#include "projectfile/Proposal.h"
#include "projectfile/ProposalItem.h"

#include <cmath>

CWorkSheetReport::CWorkSheetReport()
    : CProposalSheetPage(5,
        { "Item Type     ", "Style Code    ", "Color Code    ", "Unit", "       Qty", " Cost Price",
            "Sales Price", "    Markup", " Sales Amt", "Tax", " Sub Total", "Gross Margin", "    Profit" },
        6, 7)
{
}

void CWorkSheetReport::OnPreparePrinting(TslPrintInfo* info)
{
    SetOrientation(info, 2);
}

void CWorkSheetReport::OnBeginPrinting(CMemDC* dc, TslPrintInfo* info)
{
    m_totalsY = 0;
    if (BeginLayout(dc, info)) {
        const int y = LayoutRows(dc) + m_charWidth;
        const int block = 6 * m_lineHeight;
        if (GetPageCount() == 1 && y + block <= m_bottomLimit) {
            // A one-page sheet keeps its totals at the foot of the page.
            m_totalsY = m_bottomLimit - block;
        } else if (PageHasRows(GetPageCount()) && y + block <= m_bottomLimit) {
            m_totalsY = y;
        } else {
            AddClosingPage();
            m_totalsY = m_topMargin + m_charWidth;
        }
        EndPage(dc);
    }
    m_drawing = true;
    if (info != nullptr) {
        info->nMaxPage = GetPageCount();
    }
    CReportPage::OnBeginPrinting(dc, info);
}

std::vector<std::string> CWorkSheetReport::CellsOf(CProposalItem* item)
{
    FillCells(item);
    return m_cells;
}

void CWorkSheetReport::FillCells(CProposalItem* item)
{
    // The margin is stored in the line before the profit reads it.
    const float margin = item->UpdateMargin();
    m_cells = { item->GetName(), item->GetStyleCode(), item->GetColorCode(), item->GetUnit(),
        Format("%.2f", item->GetQuantity()), Format("%.04f", item->GetUnitCost()),
        Format("%.04f", item->GetUnitPrice()), Format("%.2f", item->GetMarkup()).append("%"),
        Format("%.2f", item->GetAmount()), std::fabs(item->GetTaxRate()) > 1e-6 ? "T" : " ",
        Format("%.2f", item->GetTotal()), Format("%.2f", margin).append("%"),
        Format("%.2f", item->GetLineProfit()) };
}

void CWorkSheetReport::OnPrint(CMemDC* dc, TslPrintInfo* info)
{
    if (!BeginPage(dc, info)) {
        return;
    }
    const int page = m_page;
    if (page == 1) {
        const int middle = (m_leftMargin + m_tableRight) / 2;
        DrawTitleAndLogo(dc, "Work Sheet", middle + 4 * m_charWidth, m_topMargin + 3 * m_lineHeight, false,
            QRect(QPoint(m_leftMargin, m_topMargin), QPoint(middle, m_topMargin + m_headerBand)));
        DrawNumberField(dc, m_proposal->GetSerialNumber());
        DrawAddressBand(dc, m_topMargin + m_headerBand);
    }
    DrawRows(dc, page);
    if (page == GetPageCount()) {
        DrawTotals(dc, m_totalsY);
    }
    EndPage(dc);
}

void CWorkSheetReport::DrawTotals(CMemDC* dc, int y)
{
    CProposal* p = m_proposal;
    const std::vector<std::string> labels { "Sales Amt:", "Grand Total:", "Deposit:", "Balance:", "Profit:" };
    const std::vector<std::string> values { Money(p->GetShownSalesAmount()), Money(p->GetShownGrandTotal()),
        Money(p->GetDeposit()), Money(p->GetBalance()), Money(p->GetProfit()) };
    DrawRule(dc, y);
    QSize widest;
    WidestText(dc, values, widest);
    const int valueColumn
        = std::max(widest.width(), (TextLength(m_headings[12]) + 4) * m_charWidth + m_charWidth);
    DrawTotalsRows(dc, valueColumn + m_charWidth, y, labels, values, m_charWidth);
}
