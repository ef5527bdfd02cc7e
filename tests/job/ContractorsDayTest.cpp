#include "tests/job/JobFixture.h"

#include "app/TaskPanelCtrl.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "FloorPlan/Command/CommandManager.h"
#include "support/PdfPages.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <QPrintPreviewDialog>

namespace {

class ContractorsDay : public JobTest {
protected:
    static int Doors(CRoomShape* room)
    {
        int doors = 0;
        for (int w = 0; w < room->GetWallCount(); ++w)
            doors += room->GetWallAt(w)->GetDoorCount();
        return doors;
    }
    // A click on the task panel's row of the command.
    void ClickTaskRow(int command)
    {
        CTaskPanelCtrl* panel = Frame().TaskPanel();
        ASSERT_NE(panel, nullptr);
        for (int g = 0; g < panel->GroupCount(); ++g) {
            for (int i = 0; i < panel->ItemCount(g); ++i) {
                if (panel->ItemCommand(g, i) != command)
                    continue;
                const QPoint at = panel->ItemRect(g, i).center();
                QTest::mouseMove(panel, at);
                QTest::mousePress(panel, Qt::LeftButton, {}, at);
                QTest::mouseRelease(panel, Qt::LeftButton, {}, at);
                QCoreApplication::processEvents();
                return;
            }
        }
        ADD_FAILURE() << "no task row for command " << command;
    }
    static int64_t Area(const char* material)
    {
        const CEstimateRecord* record = Record(material);
        return record != nullptr ? record->m_roomArea : -1;
    }
};

constexpr int64_t kSquareFoot = 3048LL * 3048;

TEST_F(ContractorsDay, FromAnEmptyPlanToThePrintedBid)
{
    // Main floor: a carpeted living room with a tile border and a floor
    // register cut out of it, a tiled kitchen beside it with a door
    // between them.
    PickMaterial("Berber Loop");
    auto* living = dynamic_cast<CRoomShape*>(InsertRoom("12'", "15'", QStringLiteral("Living Room"), { 100000, 60000 }));
    ASSERT_NE(living, nullptr);
    PickMaterial("Ceramic 12x12");
    auto* kitchen = dynamic_cast<CRoomShape*>(InsertRoom("10'", "12'", QStringLiteral("Kitchen"), { 136576, 60000 }));
    ASSERT_NE(kitchen, nullptr);
    AddBorder({ 110000, 70000 }, "Ceramic 12x12", "1'");
    ASSERT_EQ(living->GetFloor()->GetBorderCount(), 1);

    QAction* hole = PopupRow({ 115000, 80000 }, QStringLiteral("Add Rectangular Hole"));
    ASSERT_NE(hole, nullptr);
    hole->trigger();
    Click({ 115000, 80000 });
    Click({ 115000 + 3048, 80000 + 3048 });
    const int shapesOnMain = ShapeCount();

    m_dialogs.Then([](QDialog& dialog) { ClickOk(dialog); });
    Run(TslCmd::kCmdInsertDoorway);
    Click({ 136576 + 600, 75000 });
    // One door, seen from both rooms.
    EXPECT_EQ(Doors(living), 1);
    EXPECT_EQ(Doors(kitchen), 1);

    // Upper floor: a stairway.
    AddFloor(QStringLiteral("Upper Floor"));
    m_dialogs.Then([](QDialog& dialog) { ClickOk(dialog); });
    Run(TslCmd::kCmdInsertStairway);
    Click({ 100000, 60000 });
    EXPECT_EQ(ShapeCount(), shapesOnMain + 1);
    EXPECT_EQ(m_dialogs.Pending(), 0u);

    Run(TslCmd::kCmdEstimateAutomatic);
    ASSERT_NE(Record("Berber Loop"), nullptr);
    ASSERT_NE(Record("Ceramic 12x12"), nullptr);
    // The carpet covers the bordered room less the register.
    EXPECT_EQ(Area("Berber Loop"), 129 * kSquareFoot);
    const int64_t tile = Area("Ceramic 12x12");
    EXPECT_GE(tile, (50 + 120) * kSquareFoot);

    // An edit after the estimate, back on the main floor: the kitchen gets a
    // border of carpet.
    ShowFloor(0);
    AddBorder({ 150000, 88000 }, "Berber Loop", "1'");
    // The door's threshold (3 ft by 3 in) joins the carpet border.
    const int64_t carpet = 129 * kSquareFoot + 40 * kSquareFoot + kSquareFoot * 3 / 4;
    EXPECT_EQ(Area("Berber Loop"), carpet);
    EXPECT_EQ(Area("Ceramic 12x12"), tile - 40 * kSquareFoot);

    // Undo back to the start, and redo the whole day.
    int steps = 0;
    while (IsEnabled(TslCmd::kCmdUndo) && steps < 50) {
        Run(TslCmd::kCmdUndo);
        ++steps;
    }
    EXPECT_EQ(ShapeCount(), 0);
    EXPECT_EQ(LayoutCount(), 0);
    for (int i = 0; i < steps; ++i)
        Run(TslCmd::kCmdRedo);
    EXPECT_EQ(ShapeCount(), shapesOnMain + 1);
    if (GetViewFlags()->GetEstimateState() == 0)
        Run(TslCmd::kCmdEstimateAutomatic);
    EXPECT_EQ(Area("Berber Loop"), carpet);
    EXPECT_EQ(Area("Ceramic 12x12"), tile - 40 * kSquareFoot);

    // Saved, closed, opened again: the same figures on the same plan.
    Run(TslCmd::kCmdZoomToFit);
    const QStringList painted = PaintedTexts();
    SaveAs(ProjectPath("Jones.tsl"));
    Run(TslCmd::kCmdFileNew);
    Open(ProjectPath("Jones.tsl"));
    EXPECT_EQ(ShapeCount(), shapesOnMain + 1);
    EXPECT_EQ(Area("Berber Loop"), carpet);
    EXPECT_EQ(PaintedTexts(), painted);

    // The proposal from the estimate, printed from its dialog: the bid on
    // paper is the bid on screen, and the dialog is still there after the
    // preview.
    const QString pdf = QString::fromStdString(ProjectPath("Jones proposal.pdf").string());
    QString shownTotal;
    QString shownSales;
    bool openAfterPreview = false; // while its preview is shown
    m_dialogs.Then([&](QDialog& proposal) {
        shownTotal = proposal.findChild<QLineEdit*>(QStringLiteral("grandTotal"))->text();
        shownSales = proposal.findChild<QLineEdit*>(QStringLiteral("salesAmount"))->text();
        // The Print button's menu row.
        QAction* sheet = nullptr;
        for (QMenu* menu : proposal.findChildren<QMenu*>()) {
            if (sheet == nullptr)
                sheet = FindRow(menu, QStringLiteral("Print Proposal Sheet"));
        }
        ASSERT_NE(sheet, nullptr);
        sheet->trigger();
        proposal.reject();
    });
    m_dialogs.ThenAccept(); // the print settings
    m_dialogs.Then([pdf, &openAfterPreview](QDialog& preview) {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(&preview);
        ASSERT_NE(dialog, nullptr);
        // A hidden modal dialog ends its run: the proposal must stay shown
        // under its preview.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("proposalDialog"))
                openAfterPreview = window->isVisible();
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        emit dialog->paintRequested(&printer);
        preview.reject();
    });
    Run(TslCmd::kCmdProposal);
    EXPECT_EQ(m_dialogs.Pending(), 0u);
    EXPECT_TRUE(openAfterPreview);
    ASSERT_FALSE(shownTotal.isEmpty());
    const QString printed = PdfPageTexts(pdf).join(QString());
    EXPECT_TRUE(printed.contains(shownTotal)) << shownTotal.toStdString() << "\n" << printed.toStdString();
    EXPECT_TRUE(printed.contains(shownSales)) << shownSales.toStdString();

    // After the proposal's print the other print commands still run.
    const size_t seen = m_dialogs.Seen().size();
    m_dialogs.ThenReject();
    Run(TslCmd::kCmdPrintPreview);
    EXPECT_EQ(m_dialogs.Seen().size(), seen + 1);
    EXPECT_EQ(m_dialogs.Pending(), 0u);
    // So does the task panel's proposal row.
    m_dialogs.ThenReject();
    ClickTaskRow(TslCmd::kCmdProposal);
    EXPECT_EQ(m_dialogs.Seen().size(), seen + 2);
    EXPECT_EQ(m_dialogs.Pending(), 0u);

    // The plan on paper and as a picture.
    const QStringList pages = PrintToPdf(TslCmd::kCmdFilePrint);
    EXPECT_FALSE(pages.isEmpty());
    const std::filesystem::path picture = ProjectPath("Jones.jpg");
    m_files->QueuePath(picture.string());
    Run(TslCmd::kCmdExportJpg);
    EXPECT_TRUE(std::filesystem::exists(picture));

    // With automatic estimating off, one more carpet border in the kitchen:
    // the figures on display are no longer the plan's, so the plan says so,
    // and the next estimate, from the task panel or the menu, lays every
    // material out again.
    SetAutomaticEstimating(false);
    AddBorder({ 150000, 88000 }, "Berber Loop", "1'");
    EXPECT_EQ(GetViewFlags()->GetEstimateState(), 0);
    ClickTaskRow(TslCmd::kCmdEstimateAutomatic);
    EXPECT_EQ(GetViewFlags()->GetEstimateState(), 1);
    const int64_t bordered = Area("Berber Loop");
    EXPECT_GT(bordered, carpet);
    EXPECT_EQ(Area("Ceramic 12x12") + bordered, tile - 40 * kSquareFoot + carpet);
    Run(TslCmd::kCmdUndo);
    Run(TslCmd::kCmdEstimateAutomatic);
    EXPECT_EQ(Area("Berber Loop"), carpet);
    // The same edit with automatic estimating on gives the same figures.
    SetAutomaticEstimating(true);
    Run(TslCmd::kCmdRedo);
    EXPECT_EQ(GetViewFlags()->GetEstimateState(), 1);
    EXPECT_EQ(Area("Berber Loop"), bordered);
}

} // namespace
