#include "tests/job/JobFixture.h"

#include "FloorPlan/Panels/LayerTabCtrl.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/plan/BackgroundImage.h"
#include "TslModel/plan/RoomShape.h"
#include "widgets/HintLabel.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>

#include <cstdlib>

namespace {

namespace fs = std::filesystem;

// The takeoff job: a scanned plan under each of two floors, a room traced
// on each, carpet estimated upstairs; saved, reopened, printed and mailed.
class TakeoffJob : public JobTest {
protected:
    CLayerTabCtrl& Tabs() { return *Frame().findChild<CLayerTabCtrl*>(QStringLiteral("layerTabs")); }

    // A scan of one colour written under the name in the home folder.
    std::string Scan(const char* name, QRgb colour, const char* format)
    {
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(colour);
        const fs::path path = m_home.Home() / "scans" / name;
        fs::create_directories(path.parent_path());
        EXPECT_TRUE(image.save(QString::fromStdString(path.string()), format));
        return path.string();
    }
    // File > Import > image, the scale dialog closed as it comes.
    void ImportScan(const std::string& path)
    {
        m_files->QueuePath(path);
        m_dialogs.ThenReject();
        Run(TslCmd::kCmdImportImage);
    }
    // A right click on the first floor tab, "Add Layer", the name, OK.
    void AddFloor(const QString& name)
    {
        QTest::mousePress(&Tabs(), Qt::RightButton, Qt::NoModifier, Tabs().tabRect(0).center());
        ASSERT_NE(Tabs().GetPopupMenu(), nullptr);
        m_dialogs.Then([name](QDialog& dialog) {
            dialog.findChild<QLineEdit*>()->setText(name);
            ClickButton(dialog, QDialogButtonBox::Ok);
        });
        Tabs().GetPopupMenu()->actions().at(0)->trigger();
        Tabs().GetPopupMenu()->hide();
        QCoreApplication::processEvents();
    }
    // A click on the floor's tab.
    void ShowFloor(int index)
    {
        QTest::mouseClick(&Tabs(), Qt::LeftButton, Qt::NoModifier, Tabs().tabRect(index).center());
        QCoreApplication::processEvents();
    }
    static CModelingLayer* Floor(int index) { return GetModelManager()->GetLayerAt(index); }
    static int ImagesOn(int floor) { return GetModelManager()->GetBackgroundImageCount(Floor(floor)); }

    // Two floors, each with its scan and a room drawn over it: vinyl in the
    // kitchen downstairs, carpet in the den upstairs, the carpet shown.
    void DrawBothFloors()
    {
        ImportScan(Scan("main.png", qRgb(200, 40, 40), "PNG"));
        PickMaterial("Sheet Vinyl");
        ASSERT_NE(InsertRoom("12'", "10'", QStringLiteral("Kitchen"), { 100000, 60000 }), nullptr);
        AddFloor(QStringLiteral("Upper Floor"));
        ASSERT_EQ(GetModelManager()->GetLayerCount(), 2);
        ShowFloor(1);
        ASSERT_EQ(GetModelManager()->GetCurrentLayer(), Floor(1));
        ImportScan(Scan("upper.jpg", qRgb(40, 40, 200), "JPG"));
        PickMaterial("Berber Loop");
        ASSERT_NE(InsertRoom("14'", "12'", QStringLiteral("Den"), { 100000, 60000 }), nullptr);
    }
};

TEST_F(TakeoffJob, EachFloorKeepsItsScanThroughSaveAndOpen)
{
    DrawBothFloors();
    ASSERT_EQ(ImagesOn(0), 1);
    ASSERT_EQ(ImagesOn(1), 1);
    // The first scan named the new project; the second did not rename it.
    EXPECT_EQ(GetImportedProjectName(), "main");
    SaveAs(ProjectPath("takeoff.tsl"));
    ASSERT_FALSE(IsProjectModified());
    // Once saved, the chooser of the next scan opens beside the project.
    Run(TslCmd::kCmdImportImage);
    EXPECT_EQ(m_files->Last().initialFolder, m_home.Home().string() + "/");

    Run(TslCmd::kCmdFileNew);
    Open(ProjectPath("takeoff.tsl"));
    ASSERT_EQ(GetModelManager()->GetLayerCount(), 2);
    EXPECT_EQ(ImagesOn(0), 1);
    EXPECT_EQ(ImagesOn(1), 1);
    std::vector<std::string> names;
    for (int floor = 0; floor < 2; ++floor) {
        auto* image = dynamic_cast<CBackgroundImage*>(GetModelManager()->GetBackgroundImageAt(0, Floor(floor)));
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->HasImage());
        names.push_back(image->GetFileName());
    }
    EXPECT_EQ(names, (std::vector<std::string> { "main.png", "upper.jpg" }));
    // The project took its name from the first scan and kept the one it was
    // saved under.
    EXPECT_EQ(GetSavedProjectName(), "takeoff");
}

TEST_F(TakeoffJob, TheUpperFloorsEstimateStaysOffTheMainFloor)
{
    DrawBothFloors();
    Run(TslCmd::kCmdEstimateAutomatic);
    ASSERT_NE(Record("Berber Loop"), nullptr);
    EXPECT_FALSE(PaintedLines(QStringLiteral("Floor Area = ")).isEmpty()) << "upstairs shows its legend";

    ShowFloor(0);
    ASSERT_EQ(GetModelManager()->GetCurrentLayer(), Floor(0));
    // The upper floor lies greyed underneath; its legend and cut list do not.
    const QStringList texts = PaintedTexts();
    EXPECT_TRUE(texts.filter(QStringLiteral("Material = ")).isEmpty()) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.filter(QStringLiteral("Floor Area = ")).isEmpty());
    EXPECT_TRUE(texts.filter(QStringLiteral("Cut List")).isEmpty());

    // The main floor's picture shows no cut piece in the carpet's colour.
    const fs::path picture = m_home.Home() / "main-floor.jpeg";
    m_files->QueuePath(picture.string());
    Run(TslCmd::kCmdExportJpg);
    const QImage exported(QString::fromStdString(picture.string()));
    ASSERT_FALSE(exported.isNull());
    const TslColorRef colour = Material("Berber Loop")->GetDisplayColor(); // 0x00BBGGRR
    const QColor carpet(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
        static_cast<int>((colour >> 16) & 0xFF));
    int near = 0;
    for (int y = 0; y < exported.height(); ++y) {
        for (int x = 0; x < exported.width(); ++x) {
            const QColor pixel = exported.pixelColor(x, y);
            near += std::abs(pixel.red() - carpet.red()) + std::abs(pixel.green() - carpet.green())
                    + std::abs(pixel.blue() - carpet.blue()) < 24 ? 1 : 0;
        }
    }
    EXPECT_LT(near, 20);
}

// The floor tabs' own menu is the only one a right click opens; the hover
// hint names the room under the pointer and goes when a dialog comes over.
TEST_F(TakeoffJob, TheFloorMenuAndTheHoverHintStayInTheirPlace)
{
    DrawBothFloors();
    const QPoint tab = Tabs().tabRect(0).center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, tab, Tabs().mapToGlobal(tab));
    QCoreApplication::sendEvent(&Tabs(), &menu);
    EXPECT_TRUE(menu.isAccepted()) << "the main window would open its toolbar menu over the floor menu";

    ShowFloor(0);
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    QTest::mouseMove(View().viewport(), Pixel({ 110000, 70000 }));
    CHintLabel* hint = View().HoverHint();
    for (int i = 0; i < 100 && !hint->isVisible(); ++i)
        QTest::qWait(10);
    ASSERT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->GetLines().size(), 2) << hint->GetLines().join('|').toStdString();
    EXPECT_EQ(hint->GetLines().value(0), QStringLiteral("Kitchen"));

    bool shownOverDialog = true;
    m_dialogs.Then([&](QDialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        shownOverDialog = hint->isVisible();
        dialog.reject();
    });
    Run(TslCmd::kCmdSystemSettings);
    EXPECT_FALSE(shownOverDialog);
}

// The room/material report printed from its preview; the plan then takes
// the mouse as before.
TEST_F(TakeoffJob, ThePlanTakesClicksAfterAReportPrintedFromItsPreview)
{
    DrawBothFloors();
    Run(TslCmd::kCmdEstimateAutomatic);
    m_dialogs.Then([](QDialog& report) {
        for (QPushButton* button : report.findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Print")) {
                QTest::mouseClick(button, Qt::LeftButton);
                break;
            }
        }
        report.reject();
    });
    m_dialogs.Then([](QDialog& preview) { preview.accept(); });
    Run(TslCmd::kCmdReport);
    EXPECT_EQ(m_dialogs.Pending(), 0u);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    GetModelManager()->ClearSelection();
    Click({ 110000, 70000 });
    ASSERT_EQ(GetModelManager()->GetSelectionCount(), 1);
    EXPECT_EQ(GetModelManager()->GetSelectedAt(0)->GetType(), 26);
}

// Mail Project to...: the stand-in mail program writes down its arguments;
// the project goes with both floors' scans.
TEST_F(TakeoffJob, TheMailCarriesTheProjectAndBothScans)
{
    DrawBothFloors();
    SaveAs(ProjectPath("takeoff.tsl"));
    const fs::path bin = m_home.Root() / "bin";
    fs::create_directories(bin);
    const fs::path given = m_home.Root() / "mail-args";
    CTempHome::WriteFile(bin / "xdg-email",
        "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + given.string() + ".part' && mv '" + given.string() + ".part' '"
            + given.string() + "'\n");
    fs::permissions(bin / "xdg-email", fs::perms::owner_all);
    const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
    const std::string withBin = bin.string() + ":" + path;
    setenv("PATH", withBin.c_str(), 1);
    Run(TslCmd::kCmdMailProject);
    for (int i = 0; i < 300 && !fs::exists(given); ++i)
        QTest::qWait(10);
    setenv("PATH", path.c_str(), 1);
    const QStringList arguments = QString::fromStdString(CTempHome::ReadFile(given)).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(arguments.size(), 6) << arguments.join('|').toStdString();
    EXPECT_EQ(arguments.filter(QStringLiteral("--attach")).size(), 3);
    EXPECT_EQ(arguments[1].toStdString(), ProjectPath("takeoff.tsl").string());
    EXPECT_TRUE(arguments[3].endsWith(QStringLiteral("main.png"))) << arguments[3].toStdString();
    EXPECT_TRUE(arguments[5].endsWith(QStringLiteral("upper.jpg"))) << arguments[5].toStdString();
}

} // namespace
