#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/BackgroundImage.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/plan/CeilingShape.h"
#include "materials/MaterialDatabase.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "FloorPlan/MenuAccessKeys.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/TslBaseView.h"
#include "app/AboutDlg.h"
#include "app/BackgroundWorker.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/Profile.h"
#include "app/ProgStatusBar.h"
#include "app/TabbedControlBar.h"
#include "widgets/ZoomComboBox.h"
#include "platform/MessageBox.h"
#include "projectfile/AppUtil.h"
#include "projectfile/ProjectState.h"
#include "support/ScopedEnvironment.h"
#include "tests/app/FrameTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

class MainFrame : public FrameTest {
protected:
    static std::string Path(const std::filesystem::path& path) { return path.string(); }
    // Saves the open project under the path through the Save command.
    void SaveAs(CMainFrame& frame, const std::filesystem::path& path)
    {
        m_files.QueuePath(Path(path));
        ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdFileSave));
    }
};

TEST_F(MainFrame, ClosingTheWindowEndsTheEventLoopCleanly)
{
    CMainFrame frame;
    frame.show();
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Tessaline[*]"));
    QTimer::singleShot(0, &frame, [&frame] { frame.close(); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(frame.isVisible());
}

TEST_F(MainFrame, ThePlanViewFillsTheWindow)
{
    CMainFrame frame;
    EXPECT_EQ(frame.centralWidget(), frame.GetPlanView());
    EXPECT_NE(frame.GetPlanView(), nullptr);
}

TEST_F(MainFrame, CloseAsksToSaveChangesOnceAndCancelKeepsTheWindow)
{
    CMainFrame frame;
    frame.show();
    SetProjectModified(1);
    m_boxes.QueueAnswer(IDCANCEL);
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(frame.isVisible());
    ASSERT_EQ(m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "Do you want to save the current project?");
    EXPECT_EQ(m_boxes.Last().type & MB_TYPEMASK, MB_YESNOCANCEL);

    // Yes, and then the save is cancelled: the project would be lost.
    m_boxes.QueueAnswer(IDYES);
    EXPECT_FALSE(frame.close());
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(m_files.GetAskedCount(), 1);

    m_boxes.Clear();
    m_boxes.QueueAnswer(IDNO);
    EXPECT_TRUE(frame.close());
    EXPECT_EQ(m_boxes.GetShown().size(), 1u);
}

TEST_F(MainFrame, RecentFilesFollowOpenAndSavesThatHappened)
{
    CMainFrame frame;
    SaveAs(frame, ProjectPath("kitchen.tsl"));
    ASSERT_EQ(frame.RecentFiles().Count(), 1);
    EXPECT_EQ(frame.RecentFiles().At(0).toStdString(), Path(ProjectPath("kitchen.tsl")));
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Tessaline - kitchen.tsl[*]"));

    // A new project whose save is cancelled adds nothing and keeps the caption.
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdFileNew));
    const QString caption = frame.windowTitle();
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdFileSave));
    EXPECT_EQ(frame.RecentFiles().Count(), 1);
    EXPECT_EQ(frame.windowTitle(), caption);

    SaveAs(frame, ProjectPath("hall.tsl"));
    m_files.QueuePath(Path(ProjectPath("kitchen.tsl")));
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdFileOpen));
    ASSERT_EQ(frame.RecentFiles().Count(), 2);
    EXPECT_EQ(frame.RecentFiles().At(0).toStdString(), Path(ProjectPath("kitchen.tsl")));
    EXPECT_EQ(frame.RecentFiles().At(1).toStdString(), Path(ProjectPath("hall.tsl")));
    EXPECT_TRUE(frame.Commands().Action(TslCmd::kCmdRecentFile1 + 1)->isEnabled());
    EXPECT_FALSE(frame.Commands().Action(TslCmd::kCmdRecentFile1 + 2)->isEnabled());

    // The list is the profile's: the next start shows it again.
    CProfile profile;
    EXPECT_EQ(profile.value(QStringLiteral("Recent File List/File1")).toString().toStdString(),
        Path(ProjectPath("kitchen.tsl")));

    // An entry whose file went away is dropped after one try.
    std::filesystem::remove(ProjectPath("hall.tsl"));
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdRecentFile1 + 1));
    EXPECT_EQ(frame.RecentFiles().Count(), 1);
}

TEST_F(MainFrame, TheListKeepsFourFilesNewestFirst)
{
    CRecentFileList list(4);
    for (const char* name : { "/a.tsl", "/b.tsl", "/c.tsl", "/d.tsl", "/b.tsl", "/e.tsl" })
        list.Add(QString::fromLatin1(name));
    EXPECT_EQ(list.Files(), (QStringList { "/e.tsl", "/b.tsl", "/d.tsl", "/c.tsl" }));
}

TEST_F(MainFrame, DockStateWrittenOnCloseComesBackOnTheNextStart)
{
    {
        CMainFrame frame;
        frame.show();
        frame.TaskPanelBar()->SelectTab(2);
        frame.resizeDocks({ frame.ModelTreeBar() }, { 260 }, Qt::Horizontal);
        frame.addToolBar(Qt::BottomToolBarArea, frame.ToolBar());
        QTest::qWait(50);
        ASSERT_TRUE(frame.close());
    }
    CProfile profile;
    EXPECT_EQ(profile.value(QStringLiteral("barstate-SCBTab-123/nTabIndex")).toInt(), 2);
    EXPECT_EQ(profile.value(QStringLiteral("barstate-SCBar-123/sizeVertCX")).toInt(), 260);

    CMainFrame frame;
    frame.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.TaskPanelBar()->CurrentTab(), 2);
    EXPECT_EQ(frame.TaskPanelBar()->VertSize().width(), 260);
    EXPECT_EQ(frame.toolBarArea(frame.ToolBar()), Qt::BottomToolBarArea);
    EXPECT_EQ(frame.dockWidgetArea(frame.TaskPanelBar()), Qt::LeftDockWidgetArea);
    EXPECT_EQ(frame.TaskPanelBar()->JoinedBars().size(), 2u);
}

TEST_F(MainFrame, ABarsSavedSizesAreNeverBelowTheMinimum)
{
    CMainFrame frame;
    CProfile profile;
    profile.setValue(QStringLiteral("TSL5-SCBar-124/sizeHorzCY"), 10);
    profile.setValue(QStringLiteral("TSL5-SCBTab-124/nTabIndex"), 7);
    frame.ModelTreeBar()->LoadState(profile, QStringLiteral("TSL5"));
    EXPECT_EQ(frame.ModelTreeBar()->HorzSize(), QSize(200, 32));
    EXPECT_EQ(frame.ModelTreeBar()->VertSize(), QSize(200, 200));
    EXPECT_EQ(frame.ModelTreeBar()->CurrentTab(), 0);
}

TEST_F(MainFrame, ClosingWhileWorkRunsAsksThenStopsAndWaitsForIt)
{
    CMainFrame frame;
    frame.show();
    CBackgroundWorker upload;
    std::atomic<bool> finished { false };
    upload.Start([&finished](std::stop_token stop) {
        while (!stop.stop_requested())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        finished = true;
    });
    frame.AddGuardedWork(&upload);

    m_boxes.QueueAnswer(IDNO);
    EXPECT_FALSE(frame.close());
    EXPECT_EQ(m_boxes.Last().text, "Uploading file! Do you want to stop it?");
    EXPECT_TRUE(upload.IsRunning());

    m_boxes.QueueAnswer(IDYES);
    EXPECT_TRUE(frame.close());
    EXPECT_TRUE(finished);
    EXPECT_FALSE(upload.IsRunning());
    frame.RemoveGuardedWork(&upload);
}

struct ZoomStepCase {
    const char* name;
    const char* from;
    int steps;
    int result;
    const char* shown;
};

class MainFrameZoom : public MainFrame, public ::testing::WithParamInterface<ZoomStepCase> {
protected:
    double m_zoom = 1.0;
};

TEST_P(MainFrameZoom, StepsThroughTheZoomList)
{
    const ZoomStepCase& c = GetParam();
    CMainFrame frame;
    m_zoom = QString::fromLatin1(c.from).chopped(1).toInt() / 100.0;
    frame.SetZoomAccess([this] { return m_zoom; }, [this](double zoom) { m_zoom = zoom; });
    EXPECT_EQ(frame.ZoomStep(c.steps), c.result);
    EXPECT_EQ(frame.ZoomCombo()->currentText(), QString::fromLatin1(c.shown));
    EXPECT_EQ(static_cast<int>(std::lround(m_zoom * 100)), QString::fromLatin1(c.shown).chopped(1).toInt());
}

const ZoomStepCase kZoomSteps[] = {
    { "InFromHundred", "100%", -1, 1, "125%" },
    { "OutFromHundred", "100%", 1, 1, "95%" },
    { "PastTheTop", "200%", -1, 0, "200%" },
    { "OntoZoomToFit", "10%", 1, 0, "10%" },
    { "FromBetweenEntries", "73%", 1, 1, "70%" },
};
INSTANTIATE_TEST_SUITE_P(Steps, MainFrameZoom, ::testing::ValuesIn(kZoomSteps),
    [](const ::testing::TestParamInfo<ZoomStepCase>& info) { return std::string(info.param.name); });

TEST_F(MainFrame, TypedZoomIsAppliedOrRefused)
{
    CMainFrame frame;
    double zoom = 1.0;
    frame.SetZoomAccess([&zoom] { return zoom; }, [&zoom](double value) { zoom = value; });
    QLineEdit* edit = frame.ZoomCombo()->lineEdit();
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("75"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(zoom, 0.75);
    EXPECT_EQ(frame.ZoomCombo()->currentText(), QStringLiteral("75%"));
    EXPECT_EQ(IsProjectModified(), 1);

    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("600"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(zoom, 0.75);
    EXPECT_EQ(frame.ZoomCombo()->currentText(), QStringLiteral("75%"));
    EXPECT_EQ(frame.ApplyZoomText(QStringLiteral("9%")), 0);
    EXPECT_EQ(frame.ApplyZoomText(QStringLiteral("120")), 0);
}

TEST_F(MainFrame, TheScaleMessageScalesTheSelectedImagesAndAZeroDenominatorNothing)
{
    CMainFrame frame;
    auto* image = new CBackgroundImage();
    ASSERT_TRUE(image->SetImage("/tmp/scan.png", "scan.png", 10, 10, 0, 0));
    GetModelManager()->AddBackgroundImage(image);
    GetModelManager()->Select(image);
    frame.ScaleSelectedImages(3, 0);
    frame.ScaleSelectedImages(3, -2);
    EXPECT_DOUBLE_EQ(image->GetScale(), 1.0);
    frame.ScaleSelectedImages(3, 2);
    EXPECT_DOUBLE_EQ(image->GetScale(), 1.5);
    EXPECT_EQ(image->GetBoundingRect().right, 3000);
    GetModelManager()->ClearModel();
}

// The popups forward "Show/Hide Takeoff Image" to the command table, whose
// action the plan view handles.
TEST_F(MainFrame, TheImageBackgroundCommandShowsAndHidesTheImages)
{
    CMainFrame frame;
    frame.Commands().UpdateActions();
    EXPECT_FALSE(frame.Commands().Action(TslCmd::kCmdToggleImageBackground)->isEnabled());
    auto* image = new CBackgroundImage();
    ASSERT_TRUE(image->SetImage("/tmp/scan.png", "scan.png", 10, 10, 0, 0));
    GetModelManager()->AddBackgroundImage(image);
    frame.Commands().UpdateActions();
    ASSERT_TRUE(frame.Commands().Action(TslCmd::kCmdToggleImageBackground)->isEnabled());
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdToggleImageBackground));
    EXPECT_EQ(image->GetShowFlag(), 0);
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdToggleImageBackground));
    EXPECT_EQ(image->GetShowFlag(), 1);
    GetModelManager()->ClearModel();
}

TEST_F(MainFrame, PickingAMaterialGivesItToTheSelectionAndMakesItCurrent)
{
    CMainFrame frame;
    frame.show();
    CMaterialDatabase* database = GetMaterialDatabase();
    ASSERT_GE(database->GetCount(), 2);
    CCeilingShape ceiling(nullptr, nullptr);
    GetModelManager()->Select(&ceiling);
    QComboBox* combo = frame.MaterialCombo();
    ASSERT_EQ(combo->count(), database->GetCount() + 1);

    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(database->GetCurrentMaterial(), database->GetAt(1));
    EXPECT_EQ(ceiling.GetMaterial(), database->GetAt(1));

    const int none = combo->count() - 1;
    EXPECT_EQ(combo->itemText(none), QStringLiteral("No Material"));
    combo->setCurrentIndex(none);
    emit combo->activated(none);
    EXPECT_EQ(database->GetCurrentMaterial(), nullptr);
    EXPECT_EQ(ceiling.GetMaterial(), nullptr);
    GetModelManager()->ClearSelection();
    database->SetCurrentIndex(0);
}

TEST_F(MainFrame, DroppingTwoFilesOpensNothingAndOneOpensIt)
{
    CMainFrame frame;
    frame.show();
    SaveAs(frame, ProjectPath("den.tsl"));
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdFileNew));
    frame.RecentFiles().Remove(0);

    auto drop = [&frame](const QList<QUrl>& urls) {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&frame, &enter);
        QDropEvent event(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&frame, &event);
        QCoreApplication::processEvents();
    };
    const QUrl den = QUrl::fromLocalFile(QString::fromStdString(Path(ProjectPath("den.tsl"))));
    drop({ den, den });
    EXPECT_EQ(frame.RecentFiles().Count(), 0);
    drop({ den });
    EXPECT_EQ(frame.RecentFiles().Count(), 1);
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Tessaline - den.tsl[*]"));
}

TEST_F(MainFrame, HidingWallSectionsHidesAndDisablesTheWalls)
{
    CMainFrame frame;
    CViewFlags* flags = GetViewFlags();
    flags->SetShowWallSections(1);
    flags->SetShowWalls(1);
    frame.Commands().UpdateActions();
    EXPECT_TRUE(frame.Commands().Action(TslCmd::kCmdShowWall)->isEnabled());
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdShowWallSection));
    EXPECT_EQ(flags->GetShowWalls(), 0);
    EXPECT_FALSE(frame.Commands().Action(TslCmd::kCmdShowWall)->isEnabled());
    EXPECT_FALSE(frame.Commands().Action(TslCmd::kCmdShowWallSection)->isChecked());
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdShowWallSection));
}

TEST_F(MainFrame, TheReportWaitsForAnEstimate)
{
    CMainFrame frame;
    frame.Commands().SetHandler(TslCmd::kCmdReport, [] { });
    GetViewFlags()->SetEstimateState(0);
    frame.Commands().UpdateActions();
    EXPECT_FALSE(frame.Commands().Action(TslCmd::kCmdReport)->isEnabled());
    GetViewFlags()->SetEstimateState(1);
    frame.Commands().UpdateActions();
    EXPECT_TRUE(frame.Commands().Action(TslCmd::kCmdReport)->isEnabled());
    GetViewFlags()->SetEstimateState(0);
}

// A file given at start-up opens outside the menus: the estimate commands
// must follow the plan read at once, not only at the next idle update.
TEST_F(MainFrame, OpeningAProjectFileEnablesItsEstimateAtOnce)
{
    CMainFrame frame;
    frame.Commands().UpdateActions();
    QAction* estimate = frame.Commands().Action(TslCmd::kCmdEstimateAutomatic);
    EXPECT_FALSE(estimate->isEnabled());
    ASSERT_NE(frame.OpenProjectFile(TSL_EXAMPLES_DIR "/SampleHouse.tsl"), 0);
    EXPECT_TRUE(estimate->isEnabled());
}

TEST_F(MainFrame, AboutShowsTheVersionAndHelpWithoutItsPagesSaysSo)
{
    CMainFrame frame;
    QString version;
    m_dialogs.Then([&version](QDialog& dialog) {
        version = static_cast<CAboutDlg&>(dialog).VersionText();
        dialog.accept();
    });
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdAbout));
    EXPECT_EQ(m_dialogs.Seen().back(), QStringLiteral("About Tessaline"));
    EXPECT_EQ(version, CAboutDlg::MakeVersionText());
    EXPECT_TRUE(version.startsWith(QStringLiteral("Version 5.")));

    SetHelpFilePath(QString::fromStdString((m_home.Root() / "none" / "index.html").string()));
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdHelpTopics));
    SetHelpFilePath(QString());
    EXPECT_EQ(m_boxes.Last().text, "The help pages are not installed.");
}

TEST_F(MainFrame, ReadingTheLicenseLeavesTheProjectUnchanged)
{
    CMainFrame frame;
    SetProjectModified(0);
    m_dialogs.ThenAccept();
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdSoftwareAgreement));
    EXPECT_EQ(m_dialogs.Seen().back(), QStringLiteral("Software License Agreement"));
    EXPECT_EQ(IsProjectModified(), 0);
}

TEST_F(MainFrame, BlueprintScaleOpensItsDialog)
{
    CMainFrame frame;
    m_dialogs.ThenReject();
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdBlueprintScale));
    EXPECT_EQ(m_dialogs.Seen().back(), QStringLiteral("Blueprint Scale"));
}

TEST_F(MainFrame, MailingAttachesTheSavedProjectAndRefusesAnUnsavedOne)
{
    // A stand-in mail program that writes down what it was given.
    const std::filesystem::path bin = m_home.Root() / "bin";
    std::filesystem::create_directories(bin);
    const std::filesystem::path given = m_home.Root() / "mail-args";
    // Written aside and moved into place, so the test never reads a file
    // the mail program has opened but not yet filled.
    CTempHome::WriteFile(bin / "xdg-email",
        "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + given.string() + ".part' && mv '" + given.string() + ".part' '" + given.string() + "'\n");
    std::filesystem::permissions(bin / "xdg-email", std::filesystem::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    CScopedEnvironment environment;
    environment.Set("PATH", (bin.string() + ":" + path).c_str());

    CMainFrame frame;
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdMailProject));
    EXPECT_EQ(m_boxes.Last().text, "If you want to send the project by Email, please save it first.");
    EXPECT_FALSE(std::filesystem::exists(given));

    SaveAs(frame, ProjectPath("O'Brien; rm -rf.tsl"));
    // The takeoff images travel with the project.
    const std::filesystem::path diagram = GetProjectDiagramFolder();
    std::filesystem::create_directories(diagram / "takeoff");
    CTempHome::WriteFile(diagram / "takeoff" / "main.png", "png");
    CTempHome::WriteFile(diagram / "takeoff" / "upper.jpg", "jpg");
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdMailProject));
    for (int i = 0; i < 300 && !std::filesystem::exists(given); ++i)
        QTest::qWait(10);
    EXPECT_EQ(CTempHome::ReadFile(given),
        "--attach\n" + Path(ProjectPath("O'Brien; rm -rf.tsl")) + "\n--attach\n" + (diagram / "takeoff" / "main.png").string()
            + "\n--attach\n" + (diagram / "takeoff" / "upper.jpg").string() + "\n");
}

// A mail program that is there but answers with a failure (no mail client
// set up) is reported, not only written to the log.
TEST_F(MainFrame, AFailingMailProgramIsReported)
{
    const std::filesystem::path bin = m_home.Root() / "bin";
    std::filesystem::create_directories(bin);
    CTempHome::WriteFile(bin / "xdg-email", "#!/bin/sh\nexit 3\n");
    std::filesystem::permissions(bin / "xdg-email", std::filesystem::perms::owner_all);
    CScopedEnvironment environment;
    environment.Set("PATH", bin.string().c_str());
    CMainFrame frame;
    SaveAs(frame, ProjectPath("kitchen.tsl"));
    const std::size_t shown = m_boxes.GetShown().size();
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdMailProject));
    for (int i = 0; i < 300 && m_boxes.GetShown().size() == shown; ++i)
        QTest::qWait(10);
    ASSERT_EQ(m_boxes.GetShown().size(), shown + 1);
    EXPECT_EQ(m_boxes.Last().text, "The mail could not be sent.");
}

TEST_F(MainFrame, MailingWithoutAMailProgramSaysSo)
{
    const std::filesystem::path empty = m_home.Root() / "no-bin";
    std::filesystem::create_directories(empty);
    CScopedEnvironment environment;
    environment.Set("PATH", empty.string().c_str());
    CMainFrame frame;
    SaveAs(frame, ProjectPath("kitchen.tsl"));
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdMailProject));
    EXPECT_EQ(m_boxes.Last().text, "No mail program is set up on this computer.");
}

TEST_F(MainFrame, PrinterOrientationTakesOnlyPortraitOrLandscape)
{
    SetPrinterOrientation(1);
    EXPECT_EQ(GetAppPrinter()->pageLayout().orientation(), QPageLayout::Portrait);
    SetPrinterOrientation(3);
    EXPECT_EQ(GetAppPrinter()->pageLayout().orientation(), QPageLayout::Portrait);
    SetLandscapePrinting();
    EXPECT_EQ(GetAppPrinter()->pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(MainFrame, AWorkersProgressReachesTheStatusBar)
{
    CMainFrame frame;
    frame.show();
    std::thread worker([&frame] { CMainFrame::PostWorkerProgress(&frame, 30); });
    worker.join();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame.ProgressStatusBar()->ProgressControl()->isVisible());
    EXPECT_EQ(frame.ProgressStatusBar()->ProgressControl()->value(), 30);
}

// Every title and item of the menu bar, walked into every submenu, can be
// reached from the keyboard, and no two in one menu share their key.
void ExpectMnemonics(const QString& where, const QList<QAction*>& actions, QStringList& faults)
{
    QMap<QChar, QString> used;
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString text = action->text();
        const QChar key = CMenuAccessKeys::KeyOf(text);
        if (key.isNull())
            faults.append(where + QStringLiteral(": no key in \"") + text + QLatin1Char('"'));
        else if (used.contains(key))
            faults.append(where + QStringLiteral(": \"") + text + QStringLiteral("\" shares its key with \"") + used[key] + QLatin1Char('"'));
        else
            used.insert(key, text);
        if (QMenu* sub = action->menu())
            ExpectMnemonics(where + QStringLiteral(" > ") + text, sub->actions(), faults);
    }
}

TEST_F(MainFrame, EveryMenuTitleAndItemHasItsOwnKey)
{
    CMainFrame frame;
    QStringList faults;
    ExpectMnemonics(QStringLiteral("menu bar"), frame.menuBar()->actions(), faults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

struct KeyCase {
    const char* keys;
    int command;
};

class DesktopKeys : public MainFrame, public ::testing::WithParamInterface<KeyCase> { };

// The desktop's standard keys reach the commands beside the program's own.
TEST_P(DesktopKeys, ReachTheirCommand)
{
    CMainFrame frame;
    const QKeySequence keys(QString::fromLatin1(GetParam().keys));
    EXPECT_TRUE(frame.Commands().Action(GetParam().command)->shortcuts().contains(keys));
    int owners = 0;
    for (QAction* action : frame.findChildren<QAction*>())
        owners += action->shortcuts().contains(keys) ? 1 : 0;
    EXPECT_EQ(owners, 1) << GetParam().keys;
}

INSTANTIATE_TEST_SUITE_P(Keys, DesktopKeys,
    ::testing::Values(KeyCase { "Ctrl+Q", TslCmd::kCmdAppExit }, KeyCase { "Ctrl+Y", TslCmd::kCmdRedo },
        KeyCase { "Ctrl+Shift+Z", TslCmd::kCmdRedo }, KeyCase { "Ctrl+Shift+S", TslCmd::kCmdFileSaveAs },
        KeyCase { "Ctrl+P", TslCmd::kCmdPrintPreview }),
    [](const auto& info) {
        QString name = QString::fromLatin1(info.param.keys);
        return name.remove(QLatin1Char('+')).toStdString();
    });

} // namespace

// The sample with its saved zoom replaced, or without one.
static std::string SampleWithScale(const char* scale)
{
    std::string text = CTempHome::ReadFile(TSL_EXAMPLES_DIR "/SampleHouse.tsl");
    const std::string saved = "<scale>1.000000</scale>";
    const size_t at = text.find(saved);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos)
        text.replace(at, saved.size(), scale ? "<scale>" + std::string(scale) + "</scale>" : std::string());
    return text;
}

TEST_F(MainFrame, ReopenedPlanShowsItsSavedZoomFromItsCorner)
{
    const auto path = ProjectPath("Zoomed.tsl");
    CTempHome::WriteFile(path, SampleWithScale("2.500000"));
    CMainFrame frame;
    frame.show();
    QApplication::processEvents();
    ASSERT_NE(frame.OpenProjectFile(Path(path)), 0);
    CTslBaseView& view = *frame.GetPlanView();
    EXPECT_DOUBLE_EQ(view.GetZoom(), 2.5);
    TslRect extent;
    ASSERT_NE(GetAppUtil()->GetPlanExtent(extent), 0);
    EXPECT_EQ(view.GetTransform()->GetOrigin().x, extent.left);
    EXPECT_EQ(view.GetTransform()->GetOrigin().y, extent.top);
    EXPECT_EQ(frame.ZoomCombo()->currentText(), QStringLiteral("250%"));
    // The window manager's size keeps the saved zoom.
    frame.resize(1000, 700);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(view.GetZoom(), 2.5);
}

TEST_F(MainFrame, PlanWithoutSavedZoomFitsTheWindowItGetsUntilUsed)
{
    const auto path = ProjectPath("Unzoomed.tsl");
    CTempHome::WriteFile(path, SampleWithScale(nullptr));
    CMainFrame frame;
    frame.resize(700, 500);
    frame.show();
    QApplication::processEvents();
    ASSERT_NE(frame.OpenProjectFile(Path(path)), 0);
    CTslBaseView& view = *frame.GetPlanView();
    const double small = view.GetZoom();

    // As a window manager sizes the window after the open.
    frame.resize(1400, 1000);
    QApplication::processEvents();
    const double large = view.GetZoom();
    EXPECT_GT(large, small);
    view.ZoomToFit();
    EXPECT_DOUBLE_EQ(view.GetZoom(), large);

    // Once the user has zoomed, a new size keeps the zoom.
    view.SetZoom(0.5f);
    frame.resize(900, 600);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(view.GetZoom(), 0.5);
}

TEST_F(MainFrame, EscapeInFreeDrawingGivesTheSizePaneBackToTheMessage)
{
    CMainFrame frame;
    frame.show();
    QApplication::processEvents();
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdInsertFreeDrawing));
    QApplication::processEvents();
    CProgStatusBar* bar = frame.ProgressStatusBar();
    // The panes where the message goes; the position panes at the right
    // are blank until the pointer moves.
    auto leftPanes = [bar] {
        QStringList shown;
        for (QWidget* child : bar->findChildren<QWidget*>()) {
            if (!child->isVisible() || child->mapTo(bar, QPoint()).x() > bar->width() / 3)
                continue;
            auto* label = qobject_cast<QLabel*>(child);
            shown << (label ? label->text().trimmed() : QString::fromLatin1(child->metaObject()->className()));
        }
        return shown;
    };
    EXPECT_TRUE(leftPanes().contains(QStringLiteral("Enter Size:")));

    QTest::keyClick(frame.GetPlanView(), Qt::Key_Escape);
    QApplication::processEvents();
    const QStringList panes = leftPanes();
    EXPECT_FALSE(panes.contains(QString())) << "a blank pane stays before the message";
    EXPECT_FALSE(panes.contains(QStringLiteral("CSizeEntryEdit")));
}

// Counts the paint events a widget gets.
class CPaintCounter final : public QObject {
public:
    explicit CPaintCounter(QWidget* watched) { watched->installEventFilter(this); }
    int Count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

// While a dialog is open over the main window, the window under it keeps
// painting what is asked of it, rather than showing black or stale pixels.
TEST_F(MainFrame, WindowUnderAModalDialogKeepsPainting)
{
    CMainFrame frame;
    frame.show();
    QApplication::processEvents();
    InstallDialogRunner(nullptr);
    QWidget* plan = frame.GetPlanView()->viewport();
    CPaintCounter framePaints(&frame);
    CPaintCounter planPaints(plan);
    int duringFrame = -1;
    int duringPlan = -1;
    QString dialogTitle;
    QTimer::singleShot(0, &frame, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        dialogTitle = dialog ? dialog->windowTitle() : QString();
        const int frameBefore = framePaints.Count();
        const int planBefore = planPaints.Count();
        frame.update();
        plan->update();
        QTimer::singleShot(50, &frame, [&, dialog, frameBefore, planBefore] {
            duringFrame = framePaints.Count() - frameBefore;
            duringPlan = planPaints.Count() - planBefore;
            if (auto* modal = qobject_cast<QDialog*>(dialog))
                modal->reject();
        });
    });
    frame.Commands().Trigger(TslCmd::kCmdAbout);
    EXPECT_EQ(dialogTitle, QStringLiteral("About Tessaline"));
    EXPECT_GT(duringFrame, 0);
    EXPECT_GT(duringPlan, 0);
}

// Every toolbar picture keeps enough light pixels to be seen on a dark
// toolbar, as it has dark ones for a light toolbar.
TEST_F(MainFrame, EveryToolbarIconShowsOnADarkToolbar)
{
    CMainFrame frame;
    const QColor dark(53, 53, 53);
    QStringList faint;
    for (QAction* action : frame.ToolBar()->actions()) {
        if (action->icon().isNull())
            continue;
        QImage picture(24, 24, QImage::Format_RGB32);
        picture.fill(dark);
        {
            QPainter painter(&picture);
            action->icon().paint(&painter, picture.rect(), Qt::AlignCenter, QIcon::Normal);
        }
        int seen = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x)
                seen += QColor(picture.pixel(x, y)).lightness() - dark.lightness() >= 60 ? 1 : 0;
        }
        if (seen < 24)
            faint << QStringLiteral("%1 (%2 px)").arg(action->text()).arg(seen);
    }
    EXPECT_TRUE(faint.isEmpty()) << qPrintable(faint.join(QStringLiteral(", ")));
}
