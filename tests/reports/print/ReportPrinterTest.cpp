#include "reports/print/ReportPrinter.h"

#include "FloorPlan/Print/DefaultPaper.h"

#include "reports/print/ProposalReport.h"
#include "reports/print/ReportTestSupport.h"
#include "reports/print/WorkSheetReport.h"
#include "support/PdfPages.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

namespace {

struct PdfCase {
    const char* name;
    std::function<std::unique_ptr<CReportPage>(CProposal&, CTestReportRows&)> make;
    int lines;
};

class ReportPdf : public testing::TestWithParam<PdfCase> { };

TEST_P(ReportPdf, OpensWithThePagesTheReportLaidOut)
{
    PinReportFonts();
    CProposal proposal;
    for (int i = 1; i <= GetParam().lines; ++i) {
        AddLine(proposal, Numbered("Line ", i), 1.0f, 2.0f, 1.0f);
    }
    CTestReportRows rows;
    for (int i = 1; i <= GetParam().lines; ++i) {
        rows.AddRoom(Numbered("Room ", i), 1.0);
        rows.AddMaterialToLastRoom("Carpet", 1.0, 1.0, 0.1, 1.0);
    }
    std::unique_ptr<CReportPage> report = GetParam().make(proposal, rows);
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    const int pages = CReportPrinter::WritePdf(*report, path.toStdString());
    if (GetParam().lines > 40) {
        EXPECT_GE(pages, 2);
    } else {
        EXPECT_EQ(pages, 1);
    }
    EXPECT_EQ(CountPdfPages(path), pages);
}

template <typename Sheet> std::unique_ptr<CReportPage> ProposalSheet(CProposal& proposal, CTestReportRows&)
{
    auto report = std::make_unique<Sheet>();
    report->SetSource(&proposal);
    return report;
}

std::unique_ptr<CReportPage> RoomReport(CProposal&, CTestReportRows& rows)
{
    auto report = std::make_unique<CRoomMaterialReport>();
    rows.Attach(*report);
    return report;
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportPdf,
    testing::Values(PdfCase { "CostSheet", ProposalSheet<CProposalReport>, 3 },
        PdfCase { "CostSheetLong", ProposalSheet<CProposalReport>, 80 },
        PdfCase { "WorkSheet", ProposalSheet<CWorkSheetReport>, 3 },
        PdfCase { "WorkSheetLong", ProposalSheet<CWorkSheetReport>, 80 },
        PdfCase { "RoomReport", RoomReport, 3 }, PdfCase { "RoomReportLong", RoomReport, 80 }),
    [](const testing::TestParamInfo<PdfCase>& info) { return std::string(info.param.name); });

struct PaperCase {
    const char* locale;
    QPageSize::PageSizeId paper;
};

class DefaultPaper : public testing::TestWithParam<PaperCase> { };

// Without a default printer (as in the tests) the locale decides.
TEST_P(DefaultPaper, FollowsTheLocaleWithoutAPrinter)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a default printer decides the paper";
    EXPECT_EQ(CDefaultPaper::Get(QLocale(QString::fromLatin1(GetParam().locale))).id(), GetParam().paper);
}

INSTANTIATE_TEST_SUITE_P(Locales, DefaultPaper,
    testing::Values(PaperCase { "en_US", QPageSize::Letter }, PaperCase { "fr_CA", QPageSize::Letter },
        PaperCase { "en_GB", QPageSize::A4 }, PaperCase { "de_DE", QPageSize::A4 },
        PaperCase { "es_MX", QPageSize::A4 }),
    [](const testing::TestParamInfo<PaperCase>& info) { return std::string(info.param.locale); });

// The page setup's sheet reaches the PDF writer as it reaches a printout.
TEST(ReportPdfPaper, IsTheSheetOfTheProgramsPrinter)
{
    PinReportFonts();
    QPrinter chosen;
    chosen.setPageSize(QPageSize(QPageSize::A5));
    CReportPrinter::SetPrinter(&chosen);
    CProposal proposal;
    AddLine(proposal, "Line", 1.0f, 2.0f, 1.0f);
    CWorkSheetReport report;
    report.SetSource(&proposal);
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    ASSERT_EQ(CReportPrinter::WritePdf(report, path.toStdString()), 1);
    CReportPrinter::SetPrinter(nullptr);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const QRegularExpressionMatch match = box.match(QString::fromLatin1(file.readAll()));
    ASSERT_TRUE(match.hasMatch());
    // A5 is 420 x 595 points, here in the report's own orientation.
    const double a = match.captured(1).toDouble();
    const double b = match.captured(2).toDouble();
    EXPECT_NEAR(std::min(a, b), 420.0, 1.0);
    EXPECT_NEAR(std::max(a, b), 595.0, 1.0);
}

} // namespace
