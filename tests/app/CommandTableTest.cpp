#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/TaskPanelCtrl.h"
#include "tests/app/FrameTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <set>

namespace {

TEST(CommandTable, AnActionWithoutHandlerStaysDisabledAndRunsNothing)
{
    CCommandTable table;
    QAction* action = table.Action(TslCmd::kCmdProposal);
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->isEnabled());
    EXPECT_FALSE(table.Trigger(TslCmd::kCmdProposal));
    EXPECT_EQ(table.Action(12345), nullptr);
    EXPECT_FALSE(table.Trigger(12345));
}

TEST(CommandTable, HandlerEnableAndCheckRulesDecideTheAction)
{
    CCommandTable table;
    int runs = 0;
    bool allowed = false;
    bool checked = true;
    table.SetHandler(TslCmd::kCmdShowLabel, [&runs] { ++runs; });
    table.SetEnableRule(TslCmd::kCmdShowLabel, [&allowed] { return allowed; });
    table.SetCheckRule(TslCmd::kCmdShowLabel, [&checked] { return checked; });
    QAction* action = table.Action(TslCmd::kCmdShowLabel);
    EXPECT_FALSE(action->isEnabled());
    EXPECT_FALSE(table.Trigger(TslCmd::kCmdShowLabel));
    allowed = true;
    table.UpdateActions();
    EXPECT_TRUE(action->isEnabled());
    EXPECT_TRUE(action->isChecked());
    // A click toggles a checkable action; the rule puts it right again.
    action->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(action->isChecked());
    checked = false;
    EXPECT_TRUE(table.Trigger(TslCmd::kCmdShowLabel));
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(action->isChecked());
}

TEST(CommandTable, AHandlerGoesWithItsContext)
{
    CCommandTable table;
    int runs = 0;
    {
        QObject view;
        table.SetHandler(TslCmd::kCmdZoomIn, [&runs] { ++runs; }, &view);
        EXPECT_TRUE(table.Trigger(TslCmd::kCmdZoomIn));
    }
    EXPECT_FALSE(table.HasHandler(TslCmd::kCmdZoomIn));
    EXPECT_FALSE(table.Action(TslCmd::kCmdZoomIn)->isEnabled());
    EXPECT_FALSE(table.Trigger(TslCmd::kCmdZoomIn));
    EXPECT_EQ(runs, 1);

    // A handler attached after another context's stays when that one goes.
    auto first = std::make_unique<QObject>();
    table.SetHandler(TslCmd::kCmdZoomOut, [] { }, first.get());
    table.SetHandler(TslCmd::kCmdZoomOut, [&runs] { ++runs; });
    first.reset();
    EXPECT_TRUE(table.Trigger(TslCmd::kCmdZoomOut));
    EXPECT_EQ(runs, 2);
}

TEST(CommandTable, APostedCommandRunsOnceControlReturns)
{
    CCommandTable table;
    int runs = 0;
    table.SetHandler(TslCmd::kCmdAbout, [&runs] { ++runs; });
    table.Post(TslCmd::kCmdAbout);
    EXPECT_EQ(runs, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

class MainFrameCommands : public FrameTest { };

TEST_F(MainFrameCommands, EveryCommandIdHasOneActionOfItsOwn)
{
    CMainFrame frame;
    const CCommandTable& table = frame.Commands();
    const int ids[] = { TslCmd::kCmdFileNew, TslCmd::kCmdFileOpen, TslCmd::kCmdFileSave, TslCmd::kCmdFileSaveAs, TslCmd::kCmdPageSetup, TslCmd::kCmdFilePrint,
        TslCmd::kCmdPrintPreview, TslCmd::kCmdRecentFile1, TslCmd::kCmdRecentFile1 + 3, TslCmd::kCmdAppExit, TslCmd::kCmdImportQuillmere, TslCmd::kCmdImportLegacy,
        TslCmd::kCmdImportImage, TslCmd::kCmdImportDodge, TslCmd::kCmdImportPdf, TslCmd::kCmdImportCad, TslCmd::kCmdExportJpg, TslCmd::kCmdSearchProject,
        TslCmd::kCmdSystemSettings, TslCmd::kCmdCustomerDatabase, TslCmd::kCmdMaterialDatabase, TslCmd::kCmdMaterialDatabaseOnly, TslCmd::kCmdUndo,
        TslCmd::kCmdRedo, TslCmd::kCmdCut, TslCmd::kCmdCopy, TslCmd::kCmdPaste, TslCmd::kCmdSelectAll, TslCmd::kCmdViewToolbar, TslCmd::kCmdViewStatusBar,
        TslCmd::kCmdToggleTaskPanel, TslCmd::kCmdZoomIn, TslCmd::kCmdZoomOut, TslCmd::kCmdZoomToFit, TslCmd::kCmdZoomToVertical, TslCmd::kCmdZoomToHorizontal,
        TslCmd::kCmdZoomToRectangle, TslCmd::kCmdShowLabel, TslCmd::kCmdShowDimension, TslCmd::kCmdShowCutLinks, TslCmd::kCmdShowWallSection,
        TslCmd::kCmdShowWall, TslCmd::kCmdShowCeiling, TslCmd::kCmdQuickStartGuide, TslCmd::kCmdLayers, TslCmd::kCmdProjectInformation, TslCmd::kCmdMailProject,
        TslCmd::kCmdStartDigitizer, TslCmd::kCmdBlueprintScale, TslCmd::kCmdTileEditor, TslCmd::kCmdInsertRoom, TslCmd::kCmdInsertHallway,
        TslCmd::kCmdInsertCloset, TslCmd::kCmdInsertStairway, TslCmd::kCmdInsertLanding, TslCmd::kCmdInsertCircleRoom, TslCmd::kCmdInsertFreeDrawing,
        TslCmd::kCmdInsertDimension, TslCmd::kCmdInsertComment, TslCmd::kCmdInsertDoorway, TslCmd::kCmdInsertWindow, TslCmd::kCmdArcWall,
        TslCmd::kCmdArcWallMode, TslCmd::kCmdTakeoffScale, TslCmd::kCmdToggleImageBackground, TslCmd::kCmdEstimateAutomatic,
        TslCmd::kCmdEstimateHorizontal, TslCmd::kCmdEstimateVertical, TslCmd::kCmdLayoutHorizontal, TslCmd::kCmdLayoutVertical,
        TslCmd::kCmdShowEstimates, TslCmd::kCmdSwitchMode, TslCmd::kCmdProposalSheet, TslCmd::kCmdProposal, TslCmd::kCmdReport, TslCmd::kCmdVisitServiceSite,
        TslCmd::kCmdUploadProject, TslCmd::kCmdAccountSetup, TslCmd::kCmdHelpTopics, TslCmd::kCmdHelp, TslCmd::kCmdDefaultHelp, TslCmd::kCmdContextHelp,
        TslCmd::kCmdProductHome, TslCmd::kCmdProductUpdate, TslCmd::kCmdSoftwareAgreement, TslCmd::kCmdAbout, TslCmd::kCmdZoomCombo, TslCmd::kCmdMaterialCombo,
        TslCmd::kCmdSecondToolbarFirst, TslCmd::kCmdSecondToolbarLast };
    std::set<QAction*> actions;
    for (int id : ids) {
        QAction* action = table.Action(id);
        ASSERT_NE(action, nullptr) << id;
        EXPECT_EQ(action->data().toInt(), id);
        actions.insert(action);
    }
    EXPECT_EQ(actions.size(), std::size(ids));
    EXPECT_EQ(table.Ids().size(), std::set<int>(table.Ids().begin(), table.Ids().end()).size());
    EXPECT_EQ(table.Action(TslCmd::kCmdFileOpen)->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(table.Action(TslCmd::kCmdHelpTopics)->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(MainFrameCommands, TheProjectsDialogsOpenFromTheirCommands)
{
    CMainFrame frame;
    CCommandTable& table = frame.Commands();
    CScriptedDialogRunner runner;
    for (int i = 0; i < 5; ++i)
        runner.ThenReject();
    for (int id : { TslCmd::kCmdProjectInformation, TslCmd::kCmdCustomerDatabase, TslCmd::kCmdProposal,
             TslCmd::kCmdProposalSheet, TslCmd::kCmdSystemSettings })
        EXPECT_TRUE(table.Trigger(id)) << id;
    EXPECT_EQ(runner.Seen(),
        (std::vector<QString> { QStringLiteral("Project Information"), QStringLiteral("Customer Database"),
            QStringLiteral("Proposal"), QStringLiteral("Proposal"), QStringLiteral("System Settings") }));
}

TEST_F(MainFrameCommands, EveryToolbarButtonTriggersItsCommandsAction)
{
    CMainFrame frame;
    frame.show();
    CCommandTable& table = frame.Commands();
    int buttons = 0;
    for (QAction* action : frame.ToolBar()->actions()) {
        if (action->isSeparator() || !action->data().isValid())
            continue;
        const int id = action->data().toInt();
        ASSERT_EQ(table.Action(id), action) << id;
        int runs = 0;
        table.SetHandler(id, [&runs] { ++runs; });
        table.SetEnableRule(id, [] { return true; });
        auto* button = qobject_cast<QToolButton*>(frame.ToolBar()->widgetForAction(action));
        ASSERT_NE(button, nullptr) << id;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(runs, 1) << id;
        ++buttons;
    }
    EXPECT_EQ(buttons, 24);
}

TEST_F(MainFrameCommands, ATaskPanelLinkPostsTheSameCommand)
{
    CMainFrame frame;
    frame.show();
    CTaskPanelCtrl* panel = frame.TaskPanel();
    panel->resize(220, 900);
    int runs = 0;
    frame.Commands().SetHandler(TslCmd::kCmdInsertRoom, [&runs] { ++runs; });
    ASSERT_EQ(panel->ItemCommand(1, 0), TslCmd::kCmdInsertRoom);
    const QPoint room = panel->ItemRect(1, 0).center();
    QTest::mouseMove(panel, room);
    QTest::mouseClick(panel, Qt::LeftButton, {}, room);
    EXPECT_EQ(runs, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

} // namespace
