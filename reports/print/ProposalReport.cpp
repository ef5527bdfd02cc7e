#include "reports/print/ProposalReport.h"

#include "FloorPlan/MemDC.h"
#include "projectfile/Proposal.h"
#include "projectfile/ProposalItem.h"

#include <cmath>

namespace {

constexpr int kMaxPages = 100000;
constexpr const char* kSignatureLine = "______________";
constexpr const char* kTaxSpacer = "  T   ";

std::vector<std::string> SalesHeadings()
{
    return { "Item Type       ", "Style Code      ", "Color Code      ", "Unit   ", "  Sales Price",
        "          Qty", "       Sales Amt", " " };
}

} // namespace

CProposalReport::CProposalReport()
    : CProposalSheetPage(3, SalesHeadings(), 7, 9)
{
}

void CProposalReport::OnPreparePrinting(TslPrintInfo* info)
{
    SetOrientation(info, 1);
}

void CProposalReport::OnBeginPrinting(CMemDC* dc, TslPrintInfo* info)
{
    m_headings = SalesHeadings();
    if (IsCostVariant()) {
        m_headings[4] = "    Cost Price";
        m_headings[6] = "        Cost Amt";
    }
    m_totals = Placement {};
    m_fillIn = Placement {};
    m_terms = Placement {};
    m_termsExist = false;
    if (BeginLayout(dc, info)) {
        m_blockHeight = 6 * m_lineHeight;
        const int y = LayoutRows(dc);
        LayoutClosingBlocks(dc, y + m_gapUnit);
        EndPage(dc);
    }
    m_drawing = true;
    if (info != nullptr) {
        info->nMaxPage = GetPageCount();
    }
    CReportPage::OnBeginPrinting(dc, info);
}

void CProposalReport::FillCells(CProposalItem* item)
{
    const float price = IsCostVariant() ? item->GetUnitCost() : item->GetUnitPrice();
    const float amount = IsCostVariant() ? item->GetCostAmount() : item->GetAmount();
    const std::string values[8] = { item->GetName(), item->GetStyleCode(), item->GetColorCode(),
        item->GetUnit(), Format("%.04f", price), Format("%.2f", item->GetQuantity()), Format("%.2f", amount),
        std::fabs(item->GetTaxRate()) > 1e-6 ? "T" : " " };
    for (int c = 0; c < 8; ++c) {
        m_cells[static_cast<std::size_t>(c)]
            = m_printColumns[static_cast<std::size_t>(c)] != 0 ? values[c] : "";
    }
}

void CProposalReport::LayoutClosingBlocks(CMemDC* dc, int y)
{
    const int limit = m_bottomLimit - m_footerHeight;
    const int pageTop = m_topMargin;
    // Totals, then the fill-in block: each where it fits, else at the top of
    // a page of its own.
    for (Placement* block : { &m_totals, &m_fillIn }) {
        if (y + m_blockHeight > limit) {
            AddClosingPage();
            y = pageTop;
        }
        *block = Placement { m_page, y };
        y += m_blockHeight;
    }
    const std::string& terms = m_proposal->GetNote();
    if (terms.empty()) {
        return;
    }
    m_termsExist = true;
    y += m_gapUnit;
    if (y + 3 * m_lineHeight > limit) {
        AddClosingPage();
        y = pageTop;
    }
    m_terms = Placement { m_page, y };
    const int width = TableWidthChars(m_headings) - 4;
    const int termsColumn = m_columnCount;
    int textY = y + 2 * m_lineHeight;
    if (WriteText(textY, terms, width, dc, 0, 0, termsColumn, true) == 0) {
        return;
    }
    // What did not fit runs over pages of its own.
    while (m_page < kMaxPages) {
        AddClosingPage();
        const std::string rest
            = m_carry[static_cast<std::size_t>(termsColumn)][static_cast<std::size_t>(m_page - 2)];
        int restY = m_topMargin + m_gapUnit;
        if (rest.empty() || WriteText(restY, rest, width, dc, 0, 0, termsColumn, true) == 0) {
            break;
        }
    }
}

void CProposalReport::OnPrint(CMemDC* dc, TslPrintInfo* info)
{
    if (!BeginPage(dc, info)) {
        return;
    }
    const int page = m_page;
    if (page == 1) {
        DrawNumberField(dc, m_proposal->GetSerialNumber());
        const int titleRight = m_tableRight - (m_leftMargin + m_tableRight) / 4;
        // The cost sheet shows the contractor's costs: it never goes out
        // under the customer's title.
        const std::string title = IsCostVariant() ? std::string("Cost Sheet") : m_proposal->GetReportType();
        DrawTitleAndLogo(dc, title, titleRight, m_topMargin + m_headerBand / 2, true,
            QRect(QPoint(m_leftMargin, m_topMargin), QPoint(titleRight, m_topMargin + m_headerBand)));
        DrawAddressBand(dc, m_topMargin + m_headerBand);
    }
    DrawRows(dc, page);
    DrawClosingBlocks(dc, page);
    EndPage(dc);
}

void CProposalReport::DrawClosingBlocks(CMemDC* dc, int page)
{
    if (m_totals.page == page) {
        DrawTotals(dc, m_totals.y);
    }
    if (m_fillIn.page == page) {
        if (m_totals.page == page) {
            DrawRule(dc, m_fillIn.y);
        }
        DrawFillInBlock(dc, m_fillIn.y);
    }
    if (!m_termsExist) {
        return;
    }
    if (m_terms.page == page) {
        if (m_fillIn.page == page) {
            DrawRule(dc, m_terms.y - m_gapUnit);
        }
        DrawTermsAndNotes(dc, m_terms.y);
    } else if (page > m_terms.page && m_terms.page > 0) {
        const std::vector<std::string>& carried = m_carry[static_cast<std::size_t>(m_columnCount)];
        const std::size_t index = static_cast<std::size_t>(page - 2);
        if (index < carried.size() && !carried[index].empty()) {
            int y = m_topMargin + m_gapUnit;
            WriteText(y, carried[index], TableWidthChars(m_headings) - 4, dc,
                m_leftMargin + m_gapUnit + m_charWidth, 0, m_columnCount, true);
        }
    }
}

void CProposalReport::DrawTotals(CMemDC* dc, int y)
{
    CProposal* p = m_proposal;
    const bool cost = IsCostVariant();
    // The tax is the larger total in single precision less the smaller.
    const float subTotal = cost ? p->GetTotalCost() : p->GetSubTotal();
    const float grandTotal = cost ? p->GetTotalCostWithTax() : p->GetGrandTotal();
    const float balance = cost ? grandTotal - p->GetDeposit() : p->GetBalance();
    const std::vector<std::string> labels { cost ? "Cost Amt:" : "Sales Amt:",
        std::string("Tax (").append(Format("%.04f", p->GetTaxRate())).append("%):"),
        "Grand Total:", "Deposit:", "Balance:" };
    const std::vector<std::string> values { Money(subTotal), Money(grandTotal - subTotal), Money(grandTotal),
        Money(p->GetDeposit()), Money(balance) };
    DrawRule(dc, y);
    const int valueOffset = (TextLength(m_headings[7]) + 4) * m_charWidth;
    QSize widest;
    WidestText(dc, values, widest);
    const int labelOffset
        = std::max(widest.width(), (TextLength(m_headings[6]) + 4) * m_charWidth + valueOffset);
    DrawTotalsRows(dc, labelOffset, y, labels, values, valueOffset);
}

void CProposalReport::DrawFillInBlock(CMemDC* dc, int y)
{
    const int x = m_leftMargin + m_gapUnit;
    const std::string& serial = m_proposal->GetSerialNumber();
    if (!serial.empty()) {
        dc->TextOut(x, y + m_gapUnit, std::string("Serial Number: ").append(serial));
    } else {
        DrawSignatureField(dc, x, y + 2 * m_gapUnit, "Serial Number:");
    }
    const std::string& term = m_proposal->GetTerm();
    const int termY = y + 3 * m_gapUnit + m_lineHeight;
    if (!term.empty()) {
        dc->TextOut(x, termY, std::string("Term:   ").append(term));
    } else {
        DrawSignatureField(dc, x, termY, "Term:");
    }
    const int lineY = y + 3 * m_lineHeight + 2 * m_gapUnit;
    DrawSignatureField(dc, x, lineY, "Customer:");
    const int signature = MeasureText(dc, kSignatureLine).width();
    const int dateX = (m_leftMargin - (signature + MeasureText(dc, "Date:").width()) + m_tableRight) / 2;
    const std::string& date = m_proposal->GetDate();
    if (!date.empty()) {
        dc->TextOut(dateX, lineY, std::string("Date: ").append(date));
    } else {
        DrawSignatureField(dc, dateX, lineY, "Date:");
    }
    const int repX = m_tableRight - MeasureText(dc, kTaxSpacer).width()
        - MeasureText(dc, "Sales Rep:").width() - signature;
    DrawSignatureField(dc, repX, lineY, "Sales Rep:");
}

void CProposalReport::DrawTermsAndNotes(CMemDC* dc, int y)
{
    const int x = m_leftMargin + m_gapUnit;
    const int width = TableWidthChars(m_headings) - 4;
    DrawCell(dc, x, y, "Terms and Notes:", width, -1);
    y += 2 * m_lineHeight;
    WriteText(y, m_proposal->GetNote(), width, dc, x, 0, m_columnCount, true);
}
