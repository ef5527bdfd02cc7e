#include "reports/print/ReportPrintingDlg.h"
#include "reports/print/ReportPrinter.h"
#include "reports/print/ReportRowCollector.h"
#include "core/ColorNames.h"
#include "reports/print/RoomMaterialReport.h"
#include "ReportRowsFixture.h"
#include "materials/TilePattern.h"
#include "support/FakeMessageBox.h"
#include "support/PdfPages.h"
#include "support/ScriptedDialogRunner.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>

namespace {

std::string Two(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

class ReportRowsTest : public ::testing::Test {
protected:
    // A tile one foot wide, sold by the square foot.
    static void MakeTile(CMaterial& tile, const char* name, const char* length)
    {
        tile.SetType(CMaterial::kTile);
        tile.SetStyleName(name);
        tile.SetUnit("SF");
        tile.SetLengthText(length);
        tile.SetWidthText("1'0\"");
    }
    // A 10' x 10' room beside the fixture's, its floor laid with the material.
    static CRoomShape* AddHall(CMaterial* material)
    {
        std::vector<TslPoint> corners { { 0, 0 }, { 30480, 0 }, { 30480, 30480 }, { 0, 30480 } };
        CObjectList list;
        for (TslPoint& p : corners)
            list.Add(&p);
        CRoomShape* hall = GetShapeFactory()->CreateRoom(60000, 0, &list);
        hall->GetFloor()->GetPlanRegion()->SetMaterial(material);
        GetModelManager()->AddRoom(hall);
        return hall;
    }

    CReportRowsFixture plan;
    CReportRowCollector rows;
};

TEST_F(ReportRowsTest, ARoomLineGrowsByTheMaterialsWaste)
{
    rows.CollectRoomRows();
    rows.CollectMaterialRows();
    ASSERT_EQ(rows.GetRoomRows().size(), 1u);
    const CReportRoomRow& room = rows.GetRoomRows()[0];
    EXPECT_EQ(room.layer, "Main Floor");
    ASSERT_EQ(room.count, 1);
    const CReportRoomMaterialRow& line = rows.GetRoomMaterialRows()[static_cast<std::size_t>(room.firstIndex)];
    EXPECT_EQ(line.name, "Berber");
    EXPECT_EQ(line.unit, "SY");
    EXPECT_EQ(line.material, &plan.carpet);
    EXPECT_EQ(Two(line.quantity), "20.00");
    EXPECT_EQ(Two(line.waste), "0.10");
    EXPECT_EQ(Two(line.subtotal), "370.00");
    EXPECT_EQ(Two(room.total), "370.00");

    ASSERT_EQ(rows.GetMaterialRows().size(), 1u);
    const CReportMaterialRow& material = rows.GetMaterialRows()[0];
    EXPECT_EQ(Two(material.quantity), "20.00");
    EXPECT_EQ(Two(material.waste), "0.10");
    EXPECT_EQ(Two(material.subtotal), "370.00");
    ASSERT_EQ(material.count, 1);
    EXPECT_EQ(rows.GetMaterialRoomRows()[0].name, room.name);
}

// A row names the material's colour as the proposal does, by its own
// colour text; without one, by the standard name of its display colour.
TEST_F(ReportRowsTest, RowsNameTheMaterialsOwnColour)
{
    plan.carpet.SetColorCode("Harvest Wheat");
    plan.carpet.SetDisplayColor(TslRgb(1, 2, 3));
    rows.CollectRoomRows();
    rows.CollectMaterialRows();
    ASSERT_FALSE(rows.GetRoomMaterialRows().empty());
    ASSERT_FALSE(rows.GetMaterialRows().empty());
    EXPECT_EQ(rows.GetRoomMaterialRows()[0].color, "Harvest Wheat");
    EXPECT_EQ(rows.GetMaterialRows()[0].color, "Harvest Wheat");

    plan.carpet.SetColorCode("");
    plan.carpet.SetDisplayColor(TslRgb(255, 0, 0));
    rows.CollectRoomRows();
    rows.CollectMaterialRows();
    EXPECT_EQ(rows.GetRoomMaterialRows()[0].color, GetColorText(TslRgb(255, 0, 0)));
    EXPECT_NE(rows.GetMaterialRows()[0].color, "Unknown Color");
}

TEST_F(ReportRowsTest, APatternGivesItsTileTheAreaOfTheTilesItLays)
{
    CMaterial tile;
    MakeTile(tile, "Slate", "2'0\"");
    CTilePattern pattern;
    ASSERT_TRUE(pattern.Build(1, { &tile }));
    CMaterial patterned;
    patterned.SetTilePattern(&pattern);
    CRoomShape* hall = AddHall(&patterned);

    rows.CollectRoomRows();
    ASSERT_EQ(rows.GetRoomRows().size(), 2u);
    const CReportRoomRow& room = rows.GetRoomRows()[1];
    ASSERT_EQ(room.count, 1);
    const CReportRoomMaterialRow& line = rows.GetRoomMaterialRows()[static_cast<std::size_t>(room.firstIndex)];
    EXPECT_EQ(line.material, &tile);
    EXPECT_EQ(Two(line.quantity), "100.00");

    GetModelManager()->RemoveRoom(hall);
    hall->Destroy();
    patterned.SetTilePattern(nullptr);
}

// A free-grid row of a square and a turned plank, three feet a repeat, over a
// 10' x 10' room: by hand each row lays squares at 0', 3', 6' and 9' and
// planks between them, 4 and 6 square feet a row.
TEST_F(ReportRowsTest, AFreeGridPatternGivesEachTileTheAreaItLays)
{
    CMaterial square;
    MakeTile(square, "Slate", "1'0\"");
    CMaterial plank;
    MakeTile(plank, "Oak", "2'0\"");
    CTilePattern pattern;
    ASSERT_TRUE(pattern.BuildFree({ &square, &plank }, { { 0, { 0, 0 }, false }, { 1, { 3048, 0 }, true } },
        { 9144, 0 }, { 0, 3048 }));
    CMaterial patterned;
    patterned.SetTilePattern(&pattern);
    CRoomShape* hall = AddHall(&patterned);

    rows.CollectRoomRows();
    ASSERT_EQ(rows.GetRoomRows().size(), 2u);
    const CReportRoomRow& room = rows.GetRoomRows()[1];
    ASSERT_EQ(room.count, 2);
    std::map<const CMaterial*, std::string> quantities;
    for (int i = 0; i < room.count; ++i) {
        const CReportRoomMaterialRow& line = rows.GetRoomMaterialRows()[static_cast<std::size_t>(room.firstIndex + i)];
        quantities[line.material] = Two(line.quantity);
    }
    EXPECT_EQ(quantities[&square], "40.00");
    EXPECT_EQ(quantities[&plank], "60.00");

    GetModelManager()->RemoveRoom(hall);
    hall->Destroy();
    patterned.SetTilePattern(nullptr);
}

struct WasteCase {
    const char* name;
    double net;
    double gross;
    const char* quantity;
    const char* waste;
};

class ReportWaste : public ReportRowsTest, public ::testing::WithParamInterface<WasteCase> {};

// Nothing bought, or as much bought as laid, wastes nothing.
TEST_P(ReportWaste, IsNeverNegativeNorADivisionByZero)
{
    plan.SetEstimate(GetParam().net, GetParam().gross);
    rows.CollectRoomRows();
    rows.CollectMaterialRows();
    const CReportRoomMaterialRow& line = rows.GetRoomMaterialRows().at(0);
    EXPECT_EQ(Two(line.quantity), GetParam().quantity);
    EXPECT_EQ(Two(line.waste), GetParam().waste);
    EXPECT_EQ(Two(rows.GetMaterialRows().at(0).waste), GetParam().waste);
}

INSTANTIATE_TEST_SUITE_P(Estimates, ReportWaste,
    ::testing::Values(WasteCase { "GrossZero", 18.0, 0.0, "18.00", "0.00" },
        WasteCase { "GrossEqualsNet", 18.0, 18.0, "18.00", "0.00" },
        WasteCase { "NetAboveGross", 20.0, 18.0, "18.00", "0.00" }),
    [](const auto& info) { return std::string(info.param.name); });

class ReportPrintingDlgTest : public ::testing::Test {
protected:
    ReportPrintingDlgTest() { dialog.show(); }

    QTreeWidgetItem* Room() const { return dialog.ContentsTree()->topLevelItem(0); }
    void ClickCheck(QTreeWidgetItem* item)
    {
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }

    CReportRowsFixture plan;
    QPrinter printer;
    CReportPrintingDlg dialog { &printer };
};

TEST_F(ReportPrintingDlgTest, CheckingARoomChecksItsLinesAndUncheckingLeavesThem)
{
    ASSERT_EQ(dialog.ContentsTree()->topLevelItemCount(), 1);
    QTreeWidgetItem* line = Room()->child(0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(Room()->checkState(0), Qt::Checked);

    ClickCheck(line);
    EXPECT_EQ(dialog.GetRoomMaterialRows()[0].include, 0);
    EXPECT_EQ(dialog.GetRoomRows()[0].include, 1);

    ClickCheck(Room());
    EXPECT_EQ(dialog.GetRoomRows()[0].include, 0);
    EXPECT_EQ(line->checkState(0), Qt::Unchecked);
    ClickCheck(line);
    ClickCheck(line);
    ClickCheck(Room());
    EXPECT_EQ(dialog.GetRoomRows()[0].include, 1);
    EXPECT_EQ(line->checkState(0), Qt::Checked);
    EXPECT_EQ(dialog.GetRoomMaterialRows()[0].include, 1);

    // Unchecking the room leaves its line checked, also across a switch of
    // the grouping.
    ClickCheck(Room());
    EXPECT_EQ(line->checkState(0), Qt::Checked);
    dialog.SetGrouping(1);
    dialog.SetGrouping(0);
    EXPECT_EQ(Room()->checkState(0), Qt::Unchecked);
    EXPECT_EQ(Room()->child(0)->checkState(0), Qt::Checked);
}

TEST_F(ReportPrintingDlgTest, ClickingALineShowsItsFields)
{
    QTreeWidget* tree = dialog.ContentsTree();
    QTreeWidgetItem* line = Room()->child(0);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(line).center());
    QTreeWidget* details = dialog.DetailsList();
    ASSERT_EQ(details->topLevelItemCount(), 7);
    EXPECT_EQ(details->topLevelItem(0)->text(0), "Material");
    EXPECT_EQ(details->topLevelItem(3)->text(1), "18.5000");
    EXPECT_EQ(details->topLevelItem(4)->text(1), "20.00");
    EXPECT_EQ(details->topLevelItem(5)->text(1), "0.10");
    EXPECT_EQ(details->topLevelItem(6)->text(1), "370.00");

    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(Room()).center());
    ASSERT_EQ(details->topLevelItemCount(), 4);
    EXPECT_EQ(details->topLevelItem(0)->text(0), "Room");
}

TEST_F(ReportPrintingDlgTest, PrintOpensThePreviewAndShowsTheDialogAgain)
{
    CScriptedDialogRunner runner;
    runner.ThenReject();
    dialog.OnPrint();
    EXPECT_EQ(runner.Seen().size(), 1u);
    ASSERT_NE(dialog.GetReport(), nullptr);
    EXPECT_TRUE(dialog.isVisible());
}

// The preview opens large enough to show a page, not at its tool bar's size.
TEST_F(ReportPrintingDlgTest, ThePreviewOpensAtASizeThatShowsAPage)
{
    CScriptedDialogRunner runner;
    QSize shown;
    QSize view;
    runner.Then([&](QDialog& preview) {
        preview.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
        shown = preview.size();
        if (auto* widget = preview.findChild<QPrintPreviewWidget*>())
            view = widget->size();
        preview.reject();
    });
    dialog.OnPrint();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Most of the screen, whatever size the platform would pick itself (a
    // strip of tool bar on X11).
    EXPECT_TRUE(shown.width() >= available.width() * 3 / 4 && shown.height() >= available.height() * 3 / 4)
        << shown.width() << "x" << shown.height();
    EXPECT_LE(shown.height(), available.height());
    EXPECT_LE(shown.width(), available.width());
    EXPECT_GE(view.height(), available.height() / 2);
}

// The real modal loops, as a contractor meets them: the dialog runs, its
// Print opens the preview, the preview closes. The dialog must still be
// running its loop afterwards, and once it is gone the main window must take
// clicks again (the keyboard alone kept working when it did not).
TEST(ReportPreviewLoops, TheDialogKeepsItsLoopAndTheMainWindowTakesClicksAfter)
{
    CReportRowsFixture plan;
    QWidget mainWindow;
    mainWindow.resize(300, 200);
    QPushButton button(QStringLiteral("Plan"), &mainWindow);
    button.setGeometry(10, 10, 100, 30);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));

    QPrinter printer;
    auto dialog = std::make_unique<CReportPrintingDlg>(&printer);
    bool loopEnded = false;
    bool runningAfterPreview = false;
    bool shownAfterPreview = false;
    bool previewOpened = false;
    QTimer::singleShot(0, dialog.get(), [&] {
        QTimer::singleShot(50, [&] {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
                previewOpened = true;
                preview->reject();
            }
        });
        dialog->OnPrint();
        QTimer::singleShot(50, dialog.get(), [&] {
            runningAfterPreview = !loopEnded;
            shownAfterPreview = dialog->isVisible();
            static_cast<QDialog*>(dialog.get())->reject();
        });
    });
    // Whatever happens, the test ends.
    QTimer::singleShot(5000, dialog.get(), [&] { static_cast<QDialog*>(dialog.get())->reject(); });
    dialog->exec();
    loopEnded = true;
    QTest::qWait(100);
    EXPECT_TRUE(previewOpened);
    EXPECT_TRUE(runningAfterPreview);
    EXPECT_TRUE(shownAfterPreview);
    dialog.reset();

    // Through the window, as the platform delivers a click: a window still
    // counted as blocked by a modal one drops it.
    QTest::mouseClick(mainWindow.windowHandle(), Qt::LeftButton, {}, button.geometry().center());
    EXPECT_EQ(clicks, 1);
}

// A room report long enough for more than one page.
class ReportOutputTest : public ::testing::Test {
protected:
    explicit ReportOutputTest()
    {
        for (int i = 0; i < 50; ++i) {
            CReportRoomRow row;
            row.name = std::string("Room").append(std::to_string(i));
            rooms.push_back(row);
        }
        report.SetRows(&rooms, &roomMaterials, &materials, &materialRooms);
    }

    std::vector<CReportRoomRow> rooms;
    std::vector<CReportRoomMaterialRow> roomMaterials;
    std::vector<CReportMaterialRow> materials;
    std::vector<CReportMaterialRoomRow> materialRooms;
    CRoomMaterialReport report;
    CTempFolder folder { "report-pages" };
};

TEST_F(ReportOutputTest, PrintsEveryPageToAPdf)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((folder.Path() / "report.pdf").string()));
    const int pages = CReportPrinter::PrintReport(&report, &printer);
    EXPECT_GE(pages, 2);
    EXPECT_EQ(CountPdfPages(printer.outputFileName()), pages);
}

TEST_F(ReportOutputTest, PageFilesAreNamedFromTheFileNameOnly)
{
    const std::filesystem::path dotted = folder.Path() / "jobs.2026";
    std::filesystem::create_directories(dotted);
    std::vector<std::string> written;
    const std::string target = (dotted / "cost.sheet.jpeg").string();
    int pages = 0;
    for (int i = 0; i < 2; ++i) {
        written.clear();
        pages = CReportPrinter::ExportPagesAsJpeg(&report, target, &written);
        ASSERT_GE(pages, 2);
    }
    ASSERT_EQ(written.size(), static_cast<std::size_t>(pages));
    EXPECT_EQ(written[0], (dotted / "cost.sheet[page1].jpeg").string());
    EXPECT_EQ(written[1], (dotted / "cost.sheet[page2].jpeg").string());
    const QImage page(QString::fromStdString(written[0]));
    EXPECT_EQ(page.size(), report.GetLogicalPageSize());
    // Nothing but the pages: no temporary file is left beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dotted), std::filesystem::directory_iterator()), pages);

    rooms.resize(3);
    written.clear();
    ASSERT_EQ(CReportPrinter::ExportPagesAsJpeg(&report, (folder.Path() / "offer.jpeg").string(), &written), 1);
    EXPECT_EQ(written[0], (folder.Path() / "offer.jpeg").string());
}

TEST_F(ReportOutputTest, ATargetWithoutAnExtensionIsRefused)
{
    CFakeMessageBox boxes;
    std::vector<std::string> written;
    EXPECT_EQ(CReportPrinter::ExportPagesAsJpeg(&report, (folder.Path() / "jobs.2026" / "offer").string(), &written),
        -1);
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].text, "Failed to export to JPG files!");
    EXPECT_TRUE(written.empty());
}

} // namespace
