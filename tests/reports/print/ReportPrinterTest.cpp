#include "reports/print/ReportPrinter.h"

#include "reports/print/ProposalReport.h"
#include "reports/print/ReportTestSupport.h"
#include "reports/print/WorkSheetReport.h"
#include "support/PdfPages.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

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
        PdfCase { "CostSheetLong", ProposalSheet<CProposalReport>, 60 },
        PdfCase { "WorkSheet", ProposalSheet<CWorkSheetReport>, 3 },
        PdfCase { "WorkSheetLong", ProposalSheet<CWorkSheetReport>, 60 },
        PdfCase { "RoomReport", RoomReport, 3 }, PdfCase { "RoomReportLong", RoomReport, 60 }),
    [](const testing::TestParamInfo<PdfCase>& info) { return std::string(info.param.name); });

} // namespace
