#include "reports/print/ProposalReport.h"

#include "reports/print/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int kPortraitWidth = 850;
constexpr int kPortraitHeight = 1100;

class ProposalReportTest : public testing::Test {
protected:
    void SetUp() override
    {
        PinReportFonts();
        report.SetSource(&proposal);
        proposal.SetReportType("Proposal Sheet");
    }
    CProposal proposal;
    CProposalReport report;
};

// Left-aligned cells start, right-aligned ones end, on whole character
// widths: the column grid of the sheet.
TEST_F(ProposalReportTest, ColumnsSitOnTheirCharacterGrid)
{
    AddLine(proposal, "Carpet", 8.0f, 10.0f, 3.0f, 8.25f);
    RecordedReport recorded(report, kPortraitWidth, kPortraitHeight);
    ASSERT_EQ(recorded.pages, 1);
    const int cw = report.GetCharWidth();
    ASSERT_GT(cw, 0);
    EXPECT_EQ(report.GetLogicalPageSize().width(), 145 * cw);
    EXPECT_EQ(report.GetTableRight(), 137 * cw);
    const QFontMetrics metrics = PinnedMetrics();
    struct Cell {
        const char* text;
        int chars;
        bool rightAligned;
    };
    const std::vector<Cell> headings { { "Item Type       ", 9, false }, { "Style Code      ", 29, false },
        { "Color Code      ", 49, false }, { "Unit   ", 69, false }, { "  Sales Price", 95, true },
        { "          Qty", 112, true }, { "       Sales Amt", 132, true } };
    const std::vector<Cell> row { { "Carpet", 9, false }, { "ST-1", 29, false }, { "Beige", 49, false },
        { "SF", 69, false }, { "10.0000", 95, true }, { "3.00", 112, true }, { "30.00", 132, true },
        { "T", 134, false } };
    // Each line's cells share one y.
    const auto lineY = [&](const std::vector<Cell>& cells) {
        int y = -1;
        for (const Cell& cell : cells) {
            const TslDrawCall* call = recorded.Find(1, cell.text);
            if (call == nullptr) {
                ADD_FAILURE() << cell.text;
                return -1;
            }
            const int x = call->points[0].x();
            EXPECT_EQ(cell.rightAligned ? x + metrics.horizontalAdvance(cell.text) : x, cell.chars * cw)
                << cell.text;
            if (y < 0) {
                y = call->points[0].y();
            }
            EXPECT_EQ(call->points[0].y(), y) << cell.text;
        }
        return y;
    };
    const int headingY = lineY(headings);
    const int rowY = lineY(row);
    EXPECT_GT(rowY, headingY);
    EXPECT_NE(recorded.Find(1, "Tax (8.2500%):"), nullptr);
    EXPECT_NE(recorded.Find(1, "Proposal Sheet"), nullptr);
}

TEST_F(ProposalReportTest, CostVariantPrintsCostsUnderItsOwnHeadings)
{
    AddLine(proposal, "Carpet", 8.0f, 10.0f, 3.0f);
    report.SetReportKind(4);
    RecordedReport recorded(report, kPortraitWidth, kPortraitHeight);
    ASSERT_EQ(recorded.pages, 1);
    for (const char* text :
        { "    Cost Price", "        Cost Amt", "8.0000", "24.00", "Cost Amt:", " 24.00" }) {
        EXPECT_NE(recorded.Find(1, text), nullptr) << text;
    }
    EXPECT_EQ(recorded.Find(1, "10.0000"), nullptr);
    EXPECT_EQ(recorded.Find(1, "  Sales Price"), nullptr);
    EXPECT_NE(recorded.Find(1, "Cost Sheet"), nullptr);
    EXPECT_EQ(recorded.Find(1, "Proposal Sheet"), nullptr);
}

TEST_F(ProposalReportTest, TaxMarkNeedsMoreThanAMillionth)
{
    AddLine(proposal, "Untaxed", 1.0f, 2.0f, 1.0f, 0.0000005f);
    AddLine(proposal, "Taxed", 1.0f, 2.0f, 1.0f, 0.00001f);
    RecordedReport recorded(report, kPortraitWidth, kPortraitHeight);
    const TslDrawCall* untaxed = recorded.Find(1, "Untaxed");
    const TslDrawCall* taxed = recorded.Find(1, "Taxed");
    ASSERT_NE(untaxed, nullptr);
    ASSERT_NE(taxed, nullptr);
    int marks = 0;
    for (const TslDrawCall& call : recorded.Texts(1)) {
        if (call.text == "T") {
            ++marks;
            EXPECT_EQ(call.points[0].y(), taxed->points[0].y());
        }
    }
    EXPECT_EQ(marks, 1);
}

TEST_F(ProposalReportTest, SwitchedOffColumnsKeepTheirHeadingsAndLeaveCellsEmpty)
{
    AddLine(proposal, "Carpet", 8.0f, 10.0f, 3.0f);
    report.SetPrintColumns({ 1, 0, 1, 1, 0, 1, 1, 1 });
    RecordedReport recorded(report, kPortraitWidth, kPortraitHeight);
    EXPECT_NE(recorded.Find(1, "Style Code      "), nullptr);
    EXPECT_NE(recorded.Find(1, "  Sales Price"), nullptr);
    EXPECT_EQ(recorded.Find(1, "ST-1"), nullptr);
    EXPECT_EQ(recorded.Find(1, "10.0000"), nullptr);
    EXPECT_NE(recorded.Find(1, "30.00"), nullptr);
}

TEST_F(ProposalReportTest, FieldsWithoutValuesGetFillInLinesAndEmptyTermsNoHeading)
{
    RecordedReport recorded(report, kPortraitWidth, kPortraitHeight);
    ASSERT_EQ(recorded.pages, 1);
    for (const char* label : { "Serial Number:", "Term:", "Customer:", "Date:", "Sales Rep:", "No." }) {
        EXPECT_NE(recorded.Find(1, label), nullptr) << label;
    }
    EXPECT_EQ(recorded.Find(1, "Terms and Notes:"), nullptr);

    proposal.SetSerialNumber("1042");
    proposal.SetTerm("Net 30");
    proposal.SetDate("12/28/2026");
    proposal.SetNote("Half down, half on completion.");
    RecordedReport filled(report, kPortraitWidth, kPortraitHeight);
    for (const char* text : { "Serial Number: 1042", "Term:   Net 30", "Date: 12/28/2026", "No. 1042",
             "Terms and Notes:", "Half down, half on completion." }) {
        EXPECT_NE(filled.Find(1, text), nullptr) << text;
    }
}

// Sixty lines under an address band taller than its nine lines: every line
// printed once, and no text of any page under the bottom limit.
TEST_F(ProposalReportTest, SixtyLinesPaginateAboveTheBottomLimit)
{
    std::string customer;
    for (int i = 1; i <= 14; ++i) {
        customer += Numbered("Address line ", i).append("\r\n");
    }
    proposal.SetToCustomer(customer);
    proposal.SetNote("Payment due on completion.");
    for (int i = 1; i <= 60; ++i) {
        AddLine(proposal, Numbered("Line ", i), 1.0f, 2.0f, static_cast<float>(i));
    }
    RecordedReport recorded(report, kPortraitWidth, kPortraitHeight);
    ASSERT_GT(recorded.pages, 1);
    const int lh = report.GetLineHeight();
    EXPECT_GT(report.GetAddressBand(), 9 * lh);
    const QFontMetrics metrics = PinnedMetrics();
    std::map<QString, int> printed;
    for (int page = 1; page <= recorded.pages; ++page) {
        for (const TslDrawCall& call : recorded.Texts(page)) {
            const int top = call.points[0].y() - metrics.ascent();
            EXPECT_LE(top + lh, report.GetBottomLimit()) << call.text.toStdString() << " on page " << page;
            if (call.text.startsWith("Line ")) {
                ++printed[call.text];
            }
        }
    }
    ASSERT_EQ(printed.size(), 60u);
    for (const auto& [text, count] : printed) {
        EXPECT_EQ(count, 1) << text.toStdString();
    }
    // The closing blocks come after the rows, on the last pages.
    EXPECT_EQ(report.GetTermsPlacement().page, recorded.pages);
    EXPECT_NE(recorded.Find(recorded.pages, "Terms and Notes:"), nullptr);
}

TEST_F(ProposalReportTest, LongCellTextContinuesOnTheNextPageInItsColumn)
{
    for (int i = 1; i <= 40; ++i) {
        AddLine(proposal, Numbered("Line ", i), 1.0f, 2.0f, 1.0f);
    }
    // A style text long enough to run past the foot of page 1.
    std::string style;
    for (int i = 0; i < 80; ++i) {
        style += "ABCDEFGHIJKLMN";
    }
    proposal.GetItem(30)->SetStyleCode(style);
    RecordedReport recorded(report, kPortraitWidth, kPortraitHeight);
    ASSERT_GE(recorded.pages, 2);
    std::string printedStyle;
    const int styleX = 29 * report.GetCharWidth();
    for (int page = 1; page <= recorded.pages; ++page) {
        for (const TslDrawCall& call : recorded.Texts(page)) {
            if (call.points[0].x() == styleX && call.text != "ST-1" && call.text != "Style Code      ") {
                printedStyle += call.text.toStdString();
            }
        }
    }
    EXPECT_EQ(printedStyle.size(), style.size());
}

TEST_F(ProposalReportTest, ANameLongerThanItsColumnBreaksBetweenWords)
{
    const std::string name = "Berber Loop kitchen and living room";
    AddLine(proposal, name, 1.0f, 2.0f, 1.0f);
    RecordedReport recorded(report, kPortraitWidth, kPortraitHeight);
    std::string joined;
    int pieces = 0;
    for (const TslDrawCall& call : recorded.Texts(1)) {
        const std::string piece = call.text.trimmed().toStdString();
        if (piece.size() < 3 || name.find(piece) == std::string::npos)
            continue;
        // Every piece starts and ends on a word's edge.
        const std::size_t at = name.find(piece);
        EXPECT_TRUE(at == 0 || name[at - 1] == ' ') << piece;
        EXPECT_TRUE(at + piece.size() == name.size() || name[at + piece.size()] == ' ') << piece;
        joined += (joined.empty() ? "" : " ") + piece;
        ++pieces;
    }
    EXPECT_GE(pieces, 2);
    EXPECT_EQ(joined, name);
}

} // namespace
