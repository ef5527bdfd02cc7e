#include "FloorPlan/Print/FreshOutputFile.h"
#include "FloorPlan/Print/PlanPrinter.h"
#include "FloorPlan/Print/PrintPageLayout.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/TslBaseView.h"
#include "FloorPlan/PlanTestSupport.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ViewFlags.h"
#include "core/SystemSetting.h"
#include "projectfile/AppUtil.h"
#include "projectfile/ModelPlanSource.h"
#include "support/FakePlanSource.h"
#include "support/PlanViewState.h"
#include "support/PdfPages.h"
#include "support/ScriptedDialogRunner.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QPrinter>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A plan given by its extent alone: 2000 x 1000 page pixels at zoom 1.
class PlanPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetPlanViewState();
        GetAppUtil()->SetPrintOption(0);
        GetPrintPageLayout()->Reset();
        plan.kinds.rooms.count = 1;
        plan.kinds.rooms.rect = { 0, 0, 400000, 200000 };
        view.resize(400, 300);
        view.show();
        view.UpdateScrollSizes();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString((folder.Path() / "plan.pdf").string()));
        printer.setPageOrientation(QPageLayout::Landscape);
    }
    void TearDown() override
    {
        GetModelManager()->ClearModel();
        GetPrintPageLayout()->Reset();
    }

    CTempFolder folder { "plan-print" };
    CFakePlanSource plan;
    CTslBaseView view;
    QPrinter printer { QPrinter::HighResolution };
};

struct GridCase {
    const char* name;
    double zoom;
    unsigned pages;
    int columns;
    int rows;
};

class PageGrid : public PlanPrinterTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(PageGrid, CountsThePagesOfThePlanAtTheZoom)
{
    CPrintPageLayout* layout = GetPrintPageLayout();
    layout->SetPageSize(1100, 800);
    layout->SetPrintZoom(GetParam().zoom);
    EXPECT_EQ(layout->CalcPrintPageGrid(), GetParam().pages);
    EXPECT_EQ(layout->GetGrid().columns, GetParam().columns);
    EXPECT_EQ(layout->GetGrid().rows, GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Zooms, PageGrid,
    ::testing::Values(GridCase { "Full", 1.0, 4, 2, 2 }, GridCase { "ThreeQuarters", 0.75, 2, 2, 1 },
        GridCase { "Half", 0.5, 1, 1, 1 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanPrinterTest, WithoutAPageSizeOrAPlanThereIsOnePage)
{
    EXPECT_EQ(GetPrintPageLayout()->CalcPrintPageGrid(), 1u);
    GetPrintPageLayout()->SetPageSize(1100, 800);
    plan.kinds.rooms.count = 0;
    EXPECT_EQ(GetPrintPageLayout()->CalcPrintPageGrid(), 1u);
}

TEST_F(PlanPrinterTest, TheFitToPageZoomLeavesASpareAndNeverEnlarges)
{
    CPlanPrinter planPrinter(&view);
    EXPECT_EQ(planPrinter.PreparePrinting(&printer, true), 1);
    const CPrintPageLayout* layout = GetPrintPageLayout();
    EXPECT_LE(layout->GetPrintZoom(), 1.0);
    EXPECT_LE(static_cast<int>(2030 * layout->GetPrintZoom()), layout->GetPageWidth());
    EXPECT_LE(static_cast<int>(1030 * layout->GetPrintZoom()), layout->GetPageHeight());
    planPrinter.EndPrinting();
}

TEST_F(PlanPrinterTest, APrintJobWritesEveryPageAndPutsTheViewBack)
{
    view.horizontalScrollBar()->setValue(40);
    view.verticalScrollBar()->setValue(30);
    CScriptedDialogRunner runner;
    // OK in the print dialog, leaving the printer as it is.
    runner.Then([](QDialog& dialog) { dialog.QDialog::accept(); });
    CPlanPrinter planPrinter(&view);
    ASSERT_TRUE(planPrinter.OnFilePrint(&printer));
    EXPECT_GT(planPrinter.GetPageCount(), 1);
    EXPECT_EQ(CountPdfPages(printer.outputFileName()), planPrinter.GetPageCount());
    EXPECT_DOUBLE_EQ(view.GetZoom(), 1.0);
    EXPECT_EQ(view.horizontalScrollBar()->value(), 40);
    EXPECT_EQ(view.verticalScrollBar()->value(), 30);
    EXPECT_EQ(GetAppUtil()->IsPrinting(), 0);
}

TEST_F(PlanPrinterTest, TheNextPrintOffersANewFileName)
{
    CScriptedDialogRunner runner;
    QStringList offered;
    for (int i = 0; i < 2; ++i) {
        runner.Then([&offered, this](QDialog& dialog) {
            offered << printer.outputFileName();
            dialog.QDialog::accept();
        });
    }
    ASSERT_TRUE(CPlanPrinter(&view).OnFilePrint(&printer));
    ASSERT_TRUE(CPlanPrinter(&view).OnFilePrint(&printer));
    const QDir where(QString::fromStdString(folder.Path().string()));
    EXPECT_EQ(offered, QStringList({ where.filePath(QStringLiteral("plan.pdf")), where.filePath(QStringLiteral("plan-2.pdf")) }));
    EXPECT_GT(CountPdfPages(where.filePath(QStringLiteral("plan.pdf"))), 0);
    EXPECT_GT(CountPdfPages(where.filePath(QStringLiteral("plan-2.pdf"))), 0);
}

struct FreshNameCase {
    const char* name;
    std::vector<const char*> existing;
    const char* previous;
    const char* offered;
};

class FreshName : public ::testing::TestWithParam<FreshNameCase> {};

TEST_P(FreshName, NeverTheNameOfAFileThatIsThere)
{
    const FreshNameCase& c = GetParam();
    CTempFolder folder { "fresh-name" };
    const QDir where(QString::fromStdString(folder.Path().string()));
    for (const char* name : c.existing) {
        QFile file(where.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString previous = *c.previous ? where.filePath(QString::fromLatin1(c.previous)) : QString();
    const QString offered = *c.offered ? where.filePath(QString::fromLatin1(c.offered)) : QString();
    EXPECT_EQ(FreshOutputFileName(previous), offered);
}

const FreshNameCase kFreshNames[] = {
    { "NotWrittenYet", {}, "plan.pdf", "plan.pdf" },
    { "Written", { "plan.pdf" }, "plan.pdf", "plan-2.pdf" },
    { "SecondWrittenToo", { "plan.pdf", "plan-2.pdf" }, "plan.pdf", "plan-3.pdf" },
    { "NumberCountsOn", { "plan-7.pdf" }, "plan-7.pdf", "plan-8.pdf" },
    { "WithoutExtension", { "plan" }, "plan", "plan-2" },
    { "DotInTheName", { "job 12.5.pdf" }, "job 12.5.pdf", "job 12.5-2.pdf" },
    { "NoName", {}, "", "" },
};
INSTANTIATE_TEST_SUITE_P(Names, FreshName, ::testing::ValuesIn(kFreshNames),
    [](const ::testing::TestParamInfo<FreshNameCase>& info) { return std::string(info.param.name); });

// A printer without a file (a fresh start) still gets a fresh name on X11,
// where the dialog would otherwise offer the document's PDF in the working
// folder, which the last session wrote.
TEST(FreshDialogName, TheX11DialogIsGivenAFreshNameWhenThePrinterHasNone)
{
    CTempFolder folder { "fresh-x11" };
    const QString where = QString::fromStdString(folder.Path().string());
    const QByteArray home = qgetenv("HOME");
    const QString current = QDir::currentPath();
    qputenv("HOME", where.toLocal8Bit());
    ASSERT_TRUE(QDir::setCurrent(where));
    struct Restore {
        QByteArray home;
        QString current;
        ~Restore()
        {
            qputenv("HOME", home);
            QDir::setCurrent(current);
        }
    } restore { home, current };

    QPrinter printer;
    printer.setPrinterName(QString());
    EXPECT_EQ(DialogOutputFileName(printer, QStringLiteral("xcb")), QDir(where).filePath(QStringLiteral("print.pdf")));
    printer.setDocName(QStringLiteral("SampleHouse.tsl"));
    EXPECT_EQ(DialogOutputFileName(printer, QStringLiteral("xcb")), QDir(where).filePath(QStringLiteral("SampleHouse.pdf")));

    // Nothing written yet: the dialog's own name stands.
    OfferFreshOutputFile(printer, QStringLiteral("SampleHouse"), QStringLiteral("xcb"));
    EXPECT_TRUE(printer.outputFileName().isEmpty());

    QFile written(QDir(where).filePath(QStringLiteral("SampleHouse.pdf")));
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.close();
    OfferFreshOutputFile(printer, QStringLiteral("SampleHouse"), QStringLiteral("offscreen"));
    EXPECT_TRUE(printer.outputFileName().isEmpty());
    OfferFreshOutputFile(printer, QStringLiteral("SampleHouse"), QStringLiteral("xcb"));
    EXPECT_EQ(printer.outputFileName(), QDir(where).filePath(QStringLiteral("SampleHouse-2.pdf")));
}

// Under the print dialog the plan stays as the user left it: scrolled where
// it was and drawn as on screen, not at the page layout's origin.
TEST_F(PlanPrinterTest, ThePlanUnderThePrintDialogStaysAsItWas)
{
    view.horizontalScrollBar()->setValue(40);
    view.verticalScrollBar()->setValue(30);
    CScriptedDialogRunner runner;
    int scrollX = -1;
    int scrollY = -1;
    int printing = -1;
    runner.Then([&](QDialog& dialog) {
        scrollX = view.horizontalScrollBar()->value();
        scrollY = view.verticalScrollBar()->value();
        printing = GetAppUtil()->IsPrinting();
        dialog.QDialog::accept();
    });
    CPlanPrinter planPrinter(&view);
    ASSERT_TRUE(planPrinter.OnFilePrint(&printer));
    EXPECT_EQ(scrollX, 40);
    EXPECT_EQ(scrollY, 30);
    EXPECT_EQ(printing, 0);
    EXPECT_EQ(CountPdfPages(printer.outputFileName()), planPrinter.GetPageCount());
}

TEST_F(PlanPrinterTest, CancellingThePrintDialogRestoresTheScrollPosition)
{
    view.horizontalScrollBar()->setValue(40);
    CScriptedDialogRunner runner;
    runner.ThenReject();
    EXPECT_FALSE(CPlanPrinter(&view).OnFilePrint(&printer));
    EXPECT_EQ(view.horizontalScrollBar()->value(), 40);
    EXPECT_EQ(GetAppUtil()->IsPrinting(), 0);
}

struct MarginCase {
    const char* name;
    int margin;
    bool metric;
    int shown;
};

class PageSetupMargins : public PlanPrinterTest, public ::testing::WithParamInterface<MarginCase> {};

// OK without edits keeps every margin; inches are rounded, not truncated
// (100 tenths of a millimetre would come back as 99).
TEST_P(PageSetupMargins, OkWithoutEditsKeepsTheMargin)
{
    const MarginCase& c = GetParam();
    EXPECT_EQ(CPlanPrinter::MarginToDialog(c.margin, c.metric), c.shown);
    CSystemSetting* settings = GetSystemSetting();
    const int system = settings->GetMeasurementSystem();
    settings->SetMeasurementSystem(c.metric ? 1 : 2);
    settings->SetPageMarginLeft(c.margin);
    settings->SetPageMarginTop(c.margin);
    settings->SetPageMarginRight(c.margin);
    settings->SetPageMarginBottom(c.margin);
    CScriptedDialogRunner runner;
    for (int i = 0; i < 3; ++i) {
        runner.Then([](QDialog& dialog) { dialog.QDialog::accept(); });
        ASSERT_TRUE(CPlanPrinter(&view).OnPageSetup(&printer));
        EXPECT_EQ(settings->GetPageMarginLeft(), c.margin);
        EXPECT_EQ(settings->GetPageMarginTop(), c.margin);
        EXPECT_EQ(settings->GetPageMarginRight(), c.margin);
        EXPECT_EQ(settings->GetPageMarginBottom(), c.margin);
    }
    settings->SetMeasurementSystem(system);
    settings->SetPageMarginLeft(127);
    settings->SetPageMarginTop(127);
    settings->SetPageMarginRight(127);
    settings->SetPageMarginBottom(127);
}

INSTANTIATE_TEST_SUITE_P(Units, PageSetupMargins,
    ::testing::Values(MarginCase { "InchQuarter", 254, false, 1000 }, MarginCase { "MetricQuarter", 254, true, 2540 },
        MarginCase { "InchRounded", 100, false, 394 }, MarginCase { "InchDefault", 127, false, 500 }),
    [](const auto& info) { return std::string(info.param.name); });

// The plan on paper is a drawing, not a picture of one: its texts can be
// found and its lines are not an image.
class PlanPrinterPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallModelPlanSource();
        ResetPlanViewState();
        GetAppUtil()->SetPrintOption(0);
        GetPrintPageLayout()->Reset();
        constexpr int kFoot = 3048;
        AddRectangleRoom(0, 0, 14 * kFoot, 12 * kFoot)->SetName("Kitchen");
        AddRectangleRoom(14 * kFoot, 0, 10 * kFoot, 12 * kFoot)->SetName("Pantry");
        view.resize(400, 300);
        view.show();
        view.UpdateScrollSizes();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString((folder.Path() / "plan.pdf").string()));
    }
    void TearDown() override
    {
        GetModelManager()->ClearModel();
        GetPrintPageLayout()->Reset();
    }

    static QString Run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QStringLiteral("<%1 failed>").arg(program);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    CTempFolder folder { "plan-pdf" };
    CTslBaseView view;
    QPrinter printer { QPrinter::HighResolution };
};

TEST_F(PlanPrinterPdfTest, ThePrintedPlanKeepsItsTextsAndLinesAsDrawing)
{
    CScriptedDialogRunner runner;
    runner.Then([](QDialog& dialog) { dialog.QDialog::accept(); });
    ASSERT_TRUE(CPlanPrinter(&view).OnFilePrint(&printer));
    const QString text = Run(QStringLiteral("pdftotext"), { printer.outputFileName(), QStringLiteral("-") });
    EXPECT_TRUE(text.contains(QStringLiteral("Kitchen"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Pantry"))) << text.toStdString();
    // At the size the screen shows them on paper (a few millimetres), not
    // scaled to the printer's resolution a second time.
    const QString boxes = Run(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), printer.outputFileName(), QStringLiteral("-") });
    static const QRegularExpression word(QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Kitchen<"));
    const QRegularExpressionMatch kitchen = word.match(boxes);
    ASSERT_TRUE(kitchen.hasMatch()) << boxes.toStdString();
    const double points = kitchen.captured(2).toDouble() - kitchen.captured(1).toDouble();
    EXPECT_GT(points, 5.0);
    EXPECT_LT(points, 20.0);
    // The list's two heading lines and no image under them.
    const QString images = Run(QStringLiteral("pdfimages"), { QStringLiteral("-list"), printer.outputFileName() });
    EXPECT_EQ(images.trimmed().split(QLatin1Char('\n')).size(), 2) << images.toStdString();
}

} // namespace
