#include "FloorPlan/Actions/TakeoffImageCommands.h"

#include "FloorPlan/AddBackImageCommand.h"
#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/Painter/TakeoffImageManager.h"
#include "FloorPlan/PlanImageExport.h"
#include "FloorPlan/PlanTestSupport.h"
#include "FloorPlan/Actions/PopupCommands.h"
#include "FloorPlan/TslBaseView.h"
#include "TslModel/document/LayerNameList.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/BackgroundImage.h"
#include "core/AppFolders.h"
#include "projectfile/ModelPlanSource.h"
#include "projectfile/ProjectState.h"
#include "support/FakeFileDialog.h"
#include "support/FakeMessageBox.h"
#include "support/PlanViewState.h"
#include "support/ScopedEnvironment.h"
#include "support/ScriptedDialogRunner.h"
#include "support/TempFolder.h"

#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// A plan of one floor in a 400 x 300 view at zoom 1, the temporary folder
// below the test's own folder, and scripted file and scale dialogs.
class TakeoffImagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_environment.Set("XDG_RUNTIME_DIR", m_folder.Path().c_str());
        InitAppFolders();
        InstallModelPlanSource();
        ResetPlanViewState();
        GetCommandManager()->Clear();
        m_view.resize(400, 300);
        m_view.show();
        m_view.UpdateScrollSizes();
    }
    void TearDown() override
    {
        GetCommandManager()->Clear();
        GetModelManager()->ClearModel();
    }

    // A picture of one colour, 40 x 30 pixels, written under the name.
    std::string Picture(const std::string& name, QRgb colour, const char* format = "PNG")
    {
        fs::create_directories((m_folder.Path() / name).parent_path());
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        const std::string path = (m_folder.Path() / name).string();
        EXPECT_TRUE(image.save(QString::fromStdString(path), format));
        return path;
    }
    // Chooses the file in the import and closes the scale dialog.
    void Import(const std::string& path)
    {
        m_files.QueuePath(path);
        m_dialogs.ThenReject();
        ASSERT_TRUE(m_view.RunCommand(kCmdImportImageFile));
    }
    static CBackgroundImage* ImageAt(int index)
    {
        return dynamic_cast<CBackgroundImage*>(GetModelManager()->GetBackgroundImageAt(index, nullptr));
    }
    static int ImageCount() { return GetModelManager()->GetBackgroundImageCount(nullptr); }
    QRgb PixelAt(int worldX, int worldY)
    {
        const QImage picture = m_view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const TslPoint device = GetViewTransform()->WorldToDevice(worldX, worldY);
        return picture.pixel(device.x, device.y);
    }

    // Computes the folders again once the environment is back.
    struct CFoldersBack {
        ~CFoldersBack() { InitAppFolders(); }
    };

    CTempFolder m_folder { "takeoff-images" };
    CFoldersBack m_foldersBack;
    CScopedEnvironment m_environment;
    CFakeFileDialog m_files;
    CFakeMessageBox m_boxes;
    CScriptedDialogRunner m_dialogs;
    CTslBaseView m_view;
};

TEST_F(TakeoffImagesTest, AnImportedPictureLiesUnderThePlanSelectedAndUndoTakesItOut)
{
    EXPECT_FALSE(m_view.IsCommandEnabled(kCmdShowHideImages));
    const std::string chosen = Picture("scans/den.png", kRed);
    Import(chosen);
    ASSERT_EQ(ImageCount(), 1);
    CBackgroundImage* image = ImageAt(0);
    EXPECT_EQ(image->GetFileName(), "den.png");
    EXPECT_EQ(image->GetBoundingRect().right, 40 * CBackgroundImage::kWorldUnitsPerPixel);
    EXPECT_EQ(fs::path(image->GetImagePath()).parent_path(), fs::path(GetAppTempFolder()) / "TEMP1");
    // The copy shows the picture read from the chosen file, not a second
    // decoding of its own.
    const QImage* read = GetTakeoffImageManager()->GetPicture(chosen);
    const QImage* shown = GetTakeoffImageManager()->GetPicture(image->GetImagePath());
    ASSERT_NE(read, nullptr);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->cacheKey(), read->cacheKey());
    ASSERT_EQ(GetModelManager()->GetSelectionCount(), 1);
    EXPECT_EQ(GetModelManager()->GetSelectedAt(0), image);
    EXPECT_EQ(m_dialogs.Seen().size(), 1u) << "the scale is asked for";
    EXPECT_TRUE(m_view.IsCommandEnabled(kCmdShowHideImages));
    EXPECT_TRUE(m_view.IsCommandEnabled(kCmdSetImageScale));
    EXPECT_EQ(PixelAt(4000, 3000), kRed);

    ASSERT_TRUE(m_view.RunCommand(kCmdUndo));
    EXPECT_EQ(ImageCount(), 0);
    EXPECT_NE(PixelAt(4000, 3000), kRed);
    ASSERT_TRUE(m_view.RunCommand(kCmdRedo));
    EXPECT_EQ(ImageCount(), 1);
    EXPECT_EQ(PixelAt(4000, 3000), kRed);
    EXPECT_EQ(m_dialogs.Seen().size(), 1u) << "redo asks nothing";

    // A new import after an undo ends the redo history.
    ASSERT_TRUE(m_view.RunCommand(kCmdUndo));
    Import(Picture("scans/hall.png", kBlue));
    EXPECT_EQ(GetCommandManager()->CanRedo(), 0);
}

// The second picture has the first one's name: both copies stay, and the
// exchange is one undo step.
TEST_F(TakeoffImagesTest, ASecondImportReplacesTheFirstInOneUndoStep)
{
    Import(Picture("first/plan.png", kRed));
    CBackgroundImage* first = ImageAt(0);
    Import(Picture("second/plan.png", kBlue));
    ASSERT_EQ(ImageCount(), 1);
    CBackgroundImage* second = ImageAt(0);
    EXPECT_NE(second, first);
    EXPECT_NE(second->GetImagePath(), first->GetImagePath());
    EXPECT_EQ(second->GetFileName(), "plan(2).png");
    EXPECT_EQ(PixelAt(4000, 3000), kBlue);
    EXPECT_EQ(GetCommandManager()->GetUndoCount(), 2);

    ASSERT_TRUE(m_view.RunCommand(kCmdUndo));
    ASSERT_EQ(ImageCount(), 1);
    EXPECT_EQ(ImageAt(0), first);
    EXPECT_EQ(PixelAt(4000, 3000), kRed);
    ASSERT_TRUE(m_view.RunCommand(kCmdRedo));
    EXPECT_EQ(ImageAt(0), second);
}

// A second floor traced over its own scan: importing there leaves the first
// floor's picture alone, and the undo takes only the new one out.
TEST_F(TakeoffImagesTest, EachFloorKeepsItsOwnPicture)
{
    CLayerNameList* layers = GetLayerNameList();
    layers->AddLayer("Main Floor", 1, 1);
    layers->SelectLayer("Main Floor");
    CModelingLayer* main = GetModelManager()->GetCurrentLayer();
    Import(Picture("scans/main.png", kRed));
    layers->AddLayer("Upper Floor", 1, 1);
    layers->SelectLayer("Upper Floor");
    CModelingLayer* upper = GetModelManager()->GetCurrentLayer();
    ASSERT_NE(upper, main);
    Import(Picture("scans/upper.png", kBlue));
    ASSERT_EQ(GetModelManager()->GetBackgroundImageCount(main), 1);
    ASSERT_EQ(GetModelManager()->GetBackgroundImageCount(upper), 1);
    EXPECT_EQ(PixelAt(4000, 3000), kBlue);

    ASSERT_TRUE(m_view.RunCommand(kCmdUndo));
    EXPECT_EQ(GetModelManager()->GetBackgroundImageCount(upper), 0);
    EXPECT_EQ(GetModelManager()->GetBackgroundImageCount(main), 1);
    layers->SelectLayer("Main Floor");
    EXPECT_EQ(PixelAt(4000, 3000), kRed);
}

// The first picture names a project that has no name; later ones do not
// rename it. The chooser starts in the project's folder.
TEST_F(TakeoffImagesTest, OnlyTheFirstPictureNamesTheProject)
{
    ResetProjectPath();
    ClearImportedProjectName();
    Import(Picture("scans/plan.png", kRed));
    EXPECT_EQ(GetImportedProjectName(), "plan");
    Import(Picture("scans/plan2.png", kBlue));
    EXPECT_EQ(GetImportedProjectName(), "plan");
    EXPECT_EQ(GetProjectPath(), "plan");

    SetProjectPath((m_folder.Path() / "jobs" / "smith.tsl").string());
    m_view.RunCommand(kCmdImportImageFile);
    EXPECT_EQ(m_files.Last().initialFolder, (m_folder.Path() / "jobs").string() + "/");
    ClearImportedProjectName();
    ResetProjectPath();
}

struct ExtensionCase {
    const char* name;
    const char* file;
    const char* format;
    bool accepted;
};

class TakeoffImageExtensionTest : public TakeoffImagesTest, public ::testing::WithParamInterface<ExtensionCase> { };

TEST_P(TakeoffImageExtensionTest, TheExtensionIsComparedInAnyCase)
{
    const std::string path = Picture(GetParam().file, kRed, GetParam().format);
    m_files.QueuePath(path);
    if (GetParam().accepted)
        m_dialogs.ThenReject();
    m_view.RunCommand(kCmdImportImageFile);
    EXPECT_EQ(ImageCount(), GetParam().accepted ? 1 : 0);
    EXPECT_EQ(m_view.IsCommandEnabled(kCmdShowHideImages), GetParam().accepted);
    if (!GetParam().accepted) {
        ASSERT_EQ(m_boxes.GetShown().size(), 1u);
        EXPECT_NE(m_boxes.GetShown()[0].text.find(std::string("\u2018").append(GetParam().file)), std::string::npos);
        EXPECT_EQ(GetCommandManager()->GetUndoCount(), 0);
    }
}

const ExtensionCase kExtensions[] = {
    { "UpperCaseJpg", "PHOTO.JPG", "JPG", true },
    { "Tiff", "scan.tif", "TIFF", true },
    { "Bmp", "scan.bmp", "BMP", true },
    { "Jpe", "photo.jpe", "JPG", false },
};

INSTANTIATE_TEST_SUITE_P(Import, TakeoffImageExtensionTest, ::testing::ValuesIn(kExtensions),
    [](const ::testing::TestParamInfo<ExtensionCase>& info) { return std::string(info.param.name); });

// A file that does not read as a picture is reported and leaves no empty
// image in the plan; the image that was there stays.
TEST_F(TakeoffImagesTest, APictureThatDoesNotReadIsReportedAndChangesNothing)
{
    Import(Picture("scans/den.png", kRed));
    const std::string broken = (m_folder.Path() / "broken.png").string();
    std::ofstream(broken) << "not a picture";
    m_files.QueuePath(broken);
    m_view.RunCommand(kCmdImportImageFile);
    ASSERT_EQ(m_boxes.GetShown().size(), 1u);
    EXPECT_NE(m_boxes.GetShown()[0].text.find("broken.png"), std::string::npos);
    ASSERT_EQ(ImageCount(), 1);
    EXPECT_EQ(ImageAt(0)->GetFileName(), "den.png");
    EXPECT_EQ(GetCommandManager()->GetUndoCount(), 1);
}

// An empty file is passed over without a word; the PDF and CAD imports do
// nothing at all.
TEST_F(TakeoffImagesTest, AnEmptyFileAndThePdfAndCadImportsLeaveThePlanAlone)
{
    const std::string empty = (m_folder.Path() / "empty.png").string();
    std::ofstream { empty };
    m_files.QueuePath(empty);
    m_view.RunCommand(kCmdImportImageFile);
    EXPECT_TRUE(m_boxes.GetShown().empty());
    EXPECT_TRUE(m_view.RunCommand(kCmdImportPdfFile));
    EXPECT_TRUE(m_view.RunCommand(kCmdImportCadFile));
    EXPECT_EQ(m_files.GetAskedCount(), 1);
    EXPECT_EQ(ImageCount(), 0);
    EXPECT_EQ(GetCommandManager()->GetUndoCount(), 0);
}

// The empty kind entry is never followed: with no path and no kind nothing
// changes; kind 0 takes the images out.
TEST_F(TakeoffImagesTest, AnEmptyKindEntryMeansNoKind)
{
    Import(Picture("scans/den.png", kRed));
    const std::string noPath;
    CShapeSet arguments;
    arguments.Add(0);
    arguments.Add(reinterpret_cast<std::intptr_t>(&noPath));
    GetCommandManager()->ExecuteByName("Add Back Image", &arguments, 0);
    EXPECT_EQ(ImageCount(), 1);
    EXPECT_EQ(GetCommandManager()->GetUndoCount(), 1);

    const int clearKind = 0;
    CShapeSet clearing;
    clearing.Add(reinterpret_cast<std::intptr_t>(&clearKind));
    clearing.Add(reinterpret_cast<std::intptr_t>(&noPath));
    GetCommandManager()->ExecuteByName("Add Back Image", &clearing, 0);
    EXPECT_EQ(ImageCount(), 0);
    GetCommandManager()->Undo();
    EXPECT_EQ(ImageCount(), 1);
}

TEST_F(TakeoffImagesTest, ShowAndHideSwapsEveryImage)
{
    auto* shown = new CBackgroundImage();
    ASSERT_TRUE(shown->SetImage(Picture("a.png", kRed), "a.png", 40, 30, 0, 0));
    auto* hidden = new CBackgroundImage();
    ASSERT_TRUE(hidden->SetImage(Picture("b.png", kBlue), "b.png", 40, 30, 20000, 0));
    hidden->SetShowFlag(0);
    GetModelManager()->AddBackgroundImage(shown);
    GetModelManager()->AddBackgroundImage(hidden);
    EXPECT_EQ(PixelAt(4000, 3000), kRed);
    EXPECT_NE(PixelAt(24000, 3000), kBlue);
    ASSERT_TRUE(m_view.RunCommand(kCmdShowHideImages));
    EXPECT_EQ(shown->GetShowFlag(), 0);
    EXPECT_EQ(hidden->GetShowFlag(), 1);
    EXPECT_NE(PixelAt(4000, 3000), kRed);
    EXPECT_EQ(PixelAt(24000, 3000), kBlue);
    EXPECT_EQ(IsProjectModified(), 1);
}

// Choosing "1/4" in the scale dialog of the import scales the new image at
// once: one pixel then covers 127 world units.
TEST_F(TakeoffImagesTest, TheScaleChosenAtTheImportScalesTheNewImage)
{
    m_files.QueuePath(Picture("scans/den.png", kRed));
    m_dialogs.Then([](QDialog& dialog) {
        dialog.findChild<QRadioButton*>(QStringLiteral("pickScale"))->click();
        auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("scaleCombo"));
        combo->setCurrentIndex(combo->findText(QStringLiteral("1/4")));
        dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    m_view.RunCommand(kCmdImportImageFile);
    ASSERT_EQ(ImageCount(), 1);
    EXPECT_EQ(ImageAt(0)->GetBoundingRect().right, 40 * 127);
    EXPECT_DOUBLE_EQ(ImageAt(0)->GetScale(), 0.635);
}

// Laid over the plan, the picture covers the room's outline at half
// strength; under it, the outline covers the picture.
TEST_F(TakeoffImagesTest, AnOverlaidPictureLiesOverThePlanAtHalfStrength)
{
    Import(Picture("scans/den.png", kRed));
    AddRectangleRoom(2000, 2000, 4000, 3000);
    const QRgb under = PixelAt(2000, 3000);
    EXPECT_NE(under, kRed);
    TslPopup::ToggleOverlay();
    EXPECT_EQ(ImageAt(0)->GetOverlay(), 1);
    const QRgb over = PixelAt(2000, 3000);
    EXPECT_GT(qRed(over), qRed(under));
    EXPECT_LT(qRed(over), 255);
    TslPopup::ToggleOverlay();
    EXPECT_EQ(ImageAt(0)->GetOverlay(), 0);
}

TEST_F(TakeoffImagesTest, TheExportedPlanShowsThePicture)
{
    Import(Picture("scans/den.png", kRed));
    const fs::path target = m_folder.Path() / "plan.jpeg";
    CPlanImageExport* exporter = m_view.GetImageExport();
    exporter->SetSilentExport(1);
    exporter->SetExportPath(target.string());
    ASSERT_TRUE(m_view.RunCommand(kCmdExportPlanImage));
    const QImage exported(QString::fromStdString(target.string()));
    ASSERT_FALSE(exported.isNull());
    // The picture's middle, at zoom 1 from the plan's corner.
    const QRgb middle = exported.pixel(20, 15);
    EXPECT_GT(qRed(middle), 200);
    EXPECT_LT(qGreen(middle), 60);
}

} // namespace
