#include "reports/print/WorkSheetReport.h"

#include "reports/print/ReportTestSupport.h"

#include <gtest/gtest.h>

namespace {

constexpr int kLandscapeWidth = 1100;
constexpr int kLandscapeHeight = 850;

struct CellCase {
    const char* name;
    float cost;
    float price;
    float quantity;
    float taxRate;
    // Qty, Cost Price, Sales Price, Markup, Sales Amt, Tax, Sub Total,
    // Gross Margin, Profit.
    std::vector<std::string> cells;
};

class WorkSheetCells : public testing::TestWithParam<CellCase> { };

TEST_P(WorkSheetCells, FormatsTheLine)
{
    const CellCase& c = GetParam();
    CProposal proposal;
    CProposalItem* item = AddLine(proposal, "Carpet", c.cost, c.price, c.quantity, c.taxRate);
    CWorkSheetReport report;
    const std::vector<std::string> cells = report.CellsOf(item);
    ASSERT_EQ(cells.size(), 13u);
    EXPECT_EQ(std::vector<std::string>(cells.begin() + 4, cells.end()), c.cells);
}

INSTANTIATE_TEST_SUITE_P(Lines, WorkSheetCells,
    testing::Values(CellCase { "Untaxed", 8.0f, 10.0f, 3.0f, 0.0f,
                        { "3.00", "8.0000", "10.0000", "25.00%", "30.00", " ", "30.00", "20.00%", "6.00" } },
        CellCase { "MarkupAndMargin", 6.0f, 10.0f, 1.0f, 0.0f,
            { "1.00", "6.0000", "10.0000", "66.67%", "10.00", " ", "10.00", "40.00%", "4.00" } },
        CellCase { "FreeLine", 6.0f, 0.0f, 2.0f, 0.0f,
            { "2.00", "6.0000", "0.0000", "-100.00%", "0.00", " ", "0.00", "0.00%", "0.00" } },
        // The sub total starts from the amount rounded to cents.
        CellCase { "TaxedFromRoundedAmount", 0.5f, 1.005f, 1.0f, 10.0f,
            { "1.00", "0.5000", "1.0050", "101.00%", "1.00", "T", "1.10", "50.25%", "0.50" } }),
    [](const testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

class WorkSheetReportTest : public testing::Test {
protected:
    void SetUp() override
    {
        PinReportFonts();
        report.SetSource(&proposal);
    }
    CProposal proposal;
    CWorkSheetReport report;
};

TEST_F(WorkSheetReportTest, PrintsTheLineInItsColumnsOnALandscapePage)
{
    AddLine(proposal, "Carpet", 8.0f, 10.0f, 3.0f);
    EXPECT_EQ(CReportPrinter::Orientation(report), 2);
    RecordedReport recorded(report, kLandscapeWidth, kLandscapeHeight);
    ASSERT_EQ(recorded.pages, 1);
    const int cw = report.GetCharWidth();
    EXPECT_EQ(report.GetLogicalPageSize().width(), 201 * cw);
    const QFontMetrics metrics = PinnedMetrics();
    // Right ends of the numbers: the column's start plus its heading + 2.
    const std::pair<const char*, int> numbers[]
        = { { "3.00", 83 }, { "8.0000", 98 }, { "10.0000", 113 }, { "25.00%", 127 }, { "30.00", 141 } };
    const TslDrawCall* name = recorded.Find(1, "Carpet");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->points[0].x(), 9 * cw);
    for (const auto& [text, end] : numbers) {
        const TslDrawCall* call = recorded.Find(1, text);
        ASSERT_NE(call, nullptr) << text;
        EXPECT_EQ(call->points[0].x() + metrics.horizontalAdvance(text), end * cw) << text;
        EXPECT_EQ(call->points[0].y(), name->points[0].y()) << text;
    }
    EXPECT_NE(recorded.Find(1, "Work Sheet"), nullptr);
    EXPECT_NE(recorded.Find(1, "Profit:"), nullptr);
}

TEST_F(WorkSheetReportTest, OnePageSheetKeepsItsTotalsAtTheFoot)
{
    AddLine(proposal, "Carpet", 8.0f, 10.0f, 3.0f);
    RecordedReport recorded(report, kLandscapeWidth, kLandscapeHeight);
    ASSERT_EQ(recorded.pages, 1);
    EXPECT_EQ(report.GetTotalsY(), report.GetBottomLimit() - 6 * report.GetLineHeight());
}

TEST_F(WorkSheetReportTest, LinesReachingTheTotalsGiveThemAPageOfTheirOwn)
{
    // Fill page 1 line by line until its last line comes within six lines of
    // the bottom.
    int lines = 0;
    int pages = 1;
    while (pages == 1 && lines < 200) {
        AddLine(proposal, Numbered("Line ", ++lines), 1.0f, 2.0f, 1.0f);
        RecordedReport recorded(report, kLandscapeWidth, kLandscapeHeight);
        pages = recorded.pages;
    }
    ASSERT_EQ(pages, 2);
    EXPECT_EQ(report.LastLineOf(1), lines - 1);
    EXPECT_FALSE(report.PageHasRows(2));
    RecordedReport recorded(report, kLandscapeWidth, kLandscapeHeight);
    EXPECT_EQ(recorded.Find(2, "Item Type     "), nullptr);
    EXPECT_NE(recorded.Find(2, "Profit:"), nullptr);
    EXPECT_EQ(recorded.Find(1, "Profit:"), nullptr);
}

TEST_F(WorkSheetReportTest, LongAddressMovesTheTableDown)
{
    AddLine(proposal, "Carpet", 8.0f, 10.0f, 3.0f);
    RecordedReport shortAddress(report, kLandscapeWidth, kLandscapeHeight);
    const int before = shortAddress.Find(1, "Carpet")->points[0].y();
    proposal.SetByCompany(
        "Floors Inc\r\n1 Main St\r\nSpringfield\r\nIL 62701\r\nTel 555\r\nFax 556\r\nfloors.example");
    RecordedReport longAddress(report, kLandscapeWidth, kLandscapeHeight);
    EXPECT_GT(longAddress.Find(1, "Carpet")->points[0].y(), before);
    EXPECT_NE(longAddress.Find(1, "floors.example"), nullptr);
}

TEST_F(WorkSheetReportTest, NoProposalNoPages)
{
    CWorkSheetReport empty;
    RecordedReport recorded(empty, kLandscapeWidth, kLandscapeHeight);
    EXPECT_EQ(recorded.pages, 0);
}

} // namespace
