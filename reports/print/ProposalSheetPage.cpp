#include "reports/print/ProposalSheetPage.h"

#include "FloorPlan/MemDC.h"
#include "core/SystemSetting.h"
#include "projectfile/Proposal.h"
#include "projectfile/ProposalItem.h"

#include <algorithm>
#include <cstdio>

namespace {

// A page that cannot hold this many rows under its headings is no page: the
// layout would never finish.
constexpr int kLeastRowsPerPage = 2;
constexpr int kMaxPages = 100000;

} // namespace

CProposalSheetPage::CProposalSheetPage(
    int kind, std::vector<std::string> headings, int headerBandLines, int addressBandLines)
    : m_headings(std::move(headings))
    , m_headerBandLines(headerBandLines)
    , m_addressBandLines(addressBandLines)
{
    m_reportKind = kind;
    m_columnCount = static_cast<int>(m_headings.size());
    m_cells.assign(m_headings.size(), std::string());
}

void CProposalSheetPage::SetSource(void* source)
{
    m_proposal = static_cast<CProposal*>(source);
}

int CProposalSheetPage::FirstLineOf(int page) const
{
    if (page < 1 || page >= static_cast<int>(m_pageRecords2.size())) {
        return 0;
    }
    return m_pageRecords2[static_cast<std::size_t>(page - 1)] + 1;
}

int CProposalSheetPage::LastLineOf(int page) const
{
    if (page < 1 || page >= static_cast<int>(m_pageRecords2.size())) {
        return -1;
    }
    return m_pageRecords2[static_cast<std::size_t>(page)];
}

bool CProposalSheetPage::PageHasRows(int page) const
{
    return page >= 1 && page <= static_cast<int>(m_pageRecords3.size())
        && m_pageRecords3[static_cast<std::size_t>(page - 1)] != 0;
}

int CProposalSheetPage::RowsOrigin(int page) const
{
    const int underHeadings = 3 * m_gapUnit + m_lineHeight;
    if (page == 1) {
        return m_topMargin + m_headerBand + m_addressBand + underHeadings;
    }
    // A page of closing blocks starts on its frame.
    return PageHasRows(page) ? m_topMargin + underHeadings : m_topMargin;
}

int CProposalSheetPage::ColumnX(int column) const
{
    int x = m_leftMargin + m_gapUnit;
    for (int i = 0; i < column && i < static_cast<int>(m_headings.size()); ++i) {
        x += (TextLength(m_headings[static_cast<std::size_t>(i)]) + 4) * m_charWidth;
    }
    return x;
}

bool CProposalSheetPage::BeginLayout(CMemDC* dc, TslPrintInfo* info)
{
    m_pageRecords1.clear();
    m_pageRecords2.clear();
    m_pageRecords3.clear();
    m_carry.assign(m_headings.size() + 1, {});
    m_columns = &m_carry;
    m_drawing = false;
    m_page = 1;
    if (dc == nullptr || info == nullptr || m_proposal == nullptr) {
        return false;
    }
    SetupPage(dc, info, 8, 8, m_headings);
    SetPageMetrics(TableWidthChars(m_headings));
    m_headerBand = m_headerBandLines * m_lineHeight;
    m_addressBand = m_addressBandLines * m_lineHeight;
    CSystemSetting* settings = GetSystemSetting();
    m_moneyPrefix = (settings != nullptr ? settings->GetCurrencySymbol() : std::string()) + " ";
    if (m_charWidth <= 0 || m_lineHeight <= 0
        || m_topMargin + 3 * m_gapUnit + (1 + kLeastRowsPerPage) * m_lineHeight
            >= m_bottomLimit - m_footerHeight) {
        return false;
    }
    m_bodyFont = CreateReportFont(-12, false);
    m_savedFont = dc->SelectFont(m_bodyFont);
    ApplyMapping(dc, true);
    return true;
}

void CProposalSheetPage::AddCarryEntries()
{
    for (std::vector<std::string>& column : m_carry) {
        column.resize(static_cast<std::size_t>(std::max(m_page, 1)));
    }
}

void CProposalSheetPage::AddClosingPage()
{
    m_pageRecords1.push_back(0);
    m_pageRecords3.push_back(0);
    m_pageRecords2.push_back(m_pageRecords2.empty() ? -1 : m_pageRecords2.back());
    ++m_page;
    AddCarryEntries();
}

int CProposalSheetPage::LayoutRows(CMemDC* dc)
{
    m_pageRecords2.push_back(-1);
    AddCarryEntries();

    // The address texts decide how far down page 1's rows start, so they are
    // measured before any row: rows laid out against the band's least height
    // ran below the page's bottom limit when the band grew.
    const int bandTop = m_topMargin + m_headerBand;
    const int tableChars = TableWidthChars(m_headings);
    int customerY = m_gapUnit + 2 * m_lineHeight;
    int companyY = customerY;
    WriteText(customerY, m_proposal->GetToCustomer(), tableChars / 2 - 4, dc, 0, bandTop, -1, true);
    WriteText(companyY, m_proposal->GetByCompany(), tableChars / 2 - 6, dc, 0, bandTop, -1, true);
    m_addressBand = std::max(m_addressBand, std::max(customerY, companyY) + 2 * m_lineHeight);
    // A band taller than the page would leave page 1 no room for a row.
    m_addressBand = std::min(m_addressBand,
        m_bottomLimit - m_footerHeight - bandTop - 3 * m_gapUnit - (1 + kLeastRowsPerPage) * m_lineHeight);

    const int limit = m_bottomLimit - m_footerHeight;
    int origin = RowsOrigin(1);
    int y = 0;
    int lastLine = -1;
    const int count = m_proposal->GetItemCount();
    for (int i = 0; i < count; ++i) {
        CProposalItem* item = m_proposal->GetItem(i);
        if (item == nullptr) {
            continue;
        }
        FillCells(item);
        DrawRow(dc, y, origin);
        lastLine = i;
        // A row that reaches the limit ends the page; what its cells could
        // not show goes on at the top of the next page, as often as it takes.
        while (y + origin >= limit && m_page < kMaxPages) {
            m_pageRecords1.push_back(y - m_lineHeight);
            m_pageRecords3.push_back(1);
            m_pageRecords2.push_back(i);
            ++m_page;
            AddCarryEntries();
            origin = m_topMargin + 3 * m_gapUnit + m_lineHeight;
            y = 0;
            if (!HasCarriedText(&m_carry, m_columnCount)) {
                break;
            }
            int at = origin;
            WriteCarriedRow(at, dc, m_columnCount, 4, m_headings);
            y = at - origin + m_lineHeight;
        }
    }
    const bool rows = y != 0 || m_page == 1;
    m_pageRecords1.push_back(y);
    m_pageRecords3.push_back(rows ? 1 : 0);
    m_pageRecords2.push_back(lastLine);
    return rows ? origin + y : RowsOrigin(m_page);
}

bool CProposalSheetPage::BeginPage(CMemDC* dc, TslPrintInfo* info)
{
    if (dc == nullptr || info == nullptr || m_proposal == nullptr) {
        return false;
    }
    const int page = info->nCurPage;
    if (page < 1 || page > GetPageCount()) {
        return false;
    }
    m_bodyFont = CreateReportFont(-12, false);
    ApplyMapping(dc, true);
    DrawFooter(dc, info);
    m_savedFont = dc->SelectFont(m_bodyFont);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(TslRgb(0, 0, 0));
    dc->SelectPen(CPen(PS_SOLID, m_lineWidth, TslRgb(0, 0, 0)));
    dc->Rectangle(TslRect { m_leftMargin, m_topMargin, m_tableRight, m_bottomLimit });
    m_page = page;
    m_drawing = true;
    return true;
}

void CProposalSheetPage::EndPage(CMemDC* dc)
{
    dc->SelectFont(m_savedFont);
    ApplyMapping(dc, false);
}

void CProposalSheetPage::DrawTitleAndLogo(
    CMemDC* dc, const std::string& title, int titleX, int titleY, bool titleEndsAtX, const QRect& logoRect)
{
    const QFont body = dc->SelectFont(CreateReportFont(-20, true));
    const int width = MeasureText(dc, title).width();
    const int left = titleEndsAtX ? titleX - width : titleX;
    dc->TextOut(left, titleY, title);
    dc->SelectFont(body);
    QRect rect = logoRect;
    if (titleEndsAtX) {
        rect.setRight(left - 1);
    }
    CSystemSetting* settings = GetSystemSetting();
    DrawLogo(dc, settings != nullptr ? settings->GetCompanyLogoPath() : std::string(), rect);
}

void CProposalSheetPage::DrawAddressBand(CMemDC* dc, int bandTop)
{
    DrawRule(dc, bandTop);
    const int middle = (m_leftMargin + m_tableRight) / 2;
    const int tableChars = TableWidthChars(m_headings);
    dc->TextOut(m_leftMargin + m_gapUnit, bandTop + m_gapUnit, "To Customer:");
    dc->TextOut(middle + m_gapUnit, bandTop + m_gapUnit, "By Company:");
    int customerY = bandTop + m_gapUnit + 2 * m_lineHeight;
    int companyY = customerY;
    WriteText(customerY, m_proposal->GetToCustomer(), tableChars / 2 - 4, dc, m_leftMargin + m_gapUnit, 0, -1,
        true);
    WriteText(companyY, m_proposal->GetByCompany(), tableChars / 2 - 6, dc, middle + m_gapUnit, 0, -1, true);
    DrawRule(dc, bandTop + m_addressBand);
}

void CProposalSheetPage::DrawColumnHeadings(CMemDC* dc, int y)
{
    for (int c = 0; c < m_columnCount; ++c) {
        const std::string& heading = m_headings[static_cast<std::size_t>(c)];
        DrawCell(dc, ColumnX(c), y, heading, TextLength(heading) + 2, c);
    }
    DrawRule(dc, y + m_gapUnit + m_lineHeight);
}

int CProposalSheetPage::DrawRows(CMemDC* dc, int page)
{
    int y = RowsOrigin(page);
    if (!PageHasRows(page)) {
        return y;
    }
    DrawColumnHeadings(dc, y - 2 * m_gapUnit - m_lineHeight);
    if (page > 1 && HasCarriedText(&m_carry, m_columnCount)) {
        WriteCarriedRow(y, dc, m_columnCount, 4, m_headings);
        y += m_lineHeight;
    }
    for (int i = FirstLineOf(page); i <= LastLineOf(page); ++i) {
        CProposalItem* item = m_proposal->GetItem(i);
        if (item != nullptr) {
            FillCells(item);
            DrawRow(dc, y, 0);
        }
    }
    return y;
}

void CProposalSheetPage::DrawRule(CMemDC* dc, int y)
{
    dc->MoveTo(m_leftMargin, y);
    dc->LineTo(m_tableRight, y);
}

void CProposalSheetPage::DrawRow(CMemDC* dc, int& y, int yOffset)
{
    int lowest = y;
    for (int c = 0; c < m_columnCount; ++c) {
        int cellY = y;
        const int width = TextLength(m_headings[static_cast<std::size_t>(c)]) + 2;
        // A long name breaks between words ("living room"), never inside one.
        WriteParagraph(cellY, m_cells[static_cast<std::size_t>(c)], width, dc, ColumnX(c), yOffset, c, true);
        lowest = std::max(lowest, cellY);
    }
    y = lowest + m_lineHeight;
}

std::string CProposalSheetPage::Money(float value) const
{
    return std::string(m_moneyPrefix).append(Format("%.2f", value));
}

std::string CProposalSheetPage::Format(const char* format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}
