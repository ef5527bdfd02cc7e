#include "dialogs/materials/SetTilePatternDlg.h"
#include "dialogs/materials/TileEditorDlg.h"
#include "dialogs/materials/TileGridEditor.h"
#include "dialogs/materials/TilePatternPreview.h"

#include "TslModel/SurfaceTestSupport.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/estimate/PatternTileCounting.h"
#include "TslModel/estimate/TileCounting.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/AppFolders.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "materials/MaterialFactory.h"
#include "materials/TilePattern.h"
#include "materials/TilePatternRegistry.h"
#include "support/FakeMessageBox.h"
#include "support/FakeMessageWindow.h"
#include "support/ScriptedDialogRunner.h"
#include "support/TempHome.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

namespace {

CMaterial* AddTile(const char* name, TslColorRef color)
{
    CMaterial* tile = GetMaterialFactory()->Create();
    tile->SetType(CMaterial::kTile);
    tile->SetStyleName(name);
    tile->SetWidthText("12\"");
    tile->SetLengthText("12\"");
    tile->SetDisplayColor(color);
    EXPECT_TRUE(GetMaterialDatabase()->Add(tile));
    return tile;
}

void Choose(QComboBox* combo, const CMaterial* material)
{
    ASSERT_NE(combo, nullptr);
    const int index = combo->findData(QVariant::fromValue<void*>(const_cast<CMaterial*>(material)));
    ASSERT_GE(index, 0);
    combo->setCurrentIndex(index);
}

class TilePatternDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitAppFolders();
        GetMaterialDatabase()->RemoveAll();
        white = AddTile("Bianco", TslRgb(250, 250, 250));
        black = AddTile("Nero", TslRgb(20, 20, 20));
    }
    void TearDown() override
    {
        GetTilePatternRegistry()->RemoveAll();
        GetMaterialDatabase()->LoadDefaults();
    }

    // Makes a two-tile checkerboard in the editor, as the user would.
    CTilePattern* MakeCheckerboard(const char* name)
    {
        CTileEditorDlg editor;
        QComboBox* layout = editor.Layout();
        layout->setCurrentIndex(layout->findText("Checkerboard"));
        Choose(editor.Slot(0), white);
        Choose(editor.Slot(1), black);
        editor.findChild<QLineEdit*>("name")->setText(QString::fromLatin1(name));
        QTest::mouseClick(editor.findChild<QPushButton*>("save"), Qt::LeftButton);
        return GetTilePatternRegistry()->FindPattern(name);
    }

    // A room on a new floor layer, selected for Set Tile Pattern.
    CRoomShape* AddSelectedRoom(int width, int height)
    {
        GetFakeMessageWindows().FlushAll();
        CModelManager* model = GetModelManager();
        model->SetCurrentLayerObject(model->AddLayer("Main Floor", 1, 1));
        CornerList corners = CornerList::Rect(width, height);
        CRoomShape* room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
        model->AddRoom(room);
        model->Select(room);
        return room;
    }
    // Takes the room and its estimate away again.
    void RemoveRoom(CRoomShape* room)
    {
        CModelManager* model = GetModelManager();
        GetFakeMessageWindows().FlushAll();
        GetLayoutEstimator()->GetCache()->RemoveAll();
        model->ClearSelection();
        model->RemoveRoom(room);
        model->ClearModel();
        room->Destroy();
        GetFakeMessageWindows().FlushAll();
        GetViewFlags()->SetEstimateState(0);
    }

    CTempHome home;
    CScriptedDialogRunner runner;
    CFakeMessageBox boxes;
    CMaterial* white = nullptr;
    CMaterial* black = nullptr;
};

TEST_F(TilePatternDlgTest, EditorSavesANamedPatternAndPreviewsIt)
{
    CTileEditorDlg editor;
    editor.resize(600, 400);
    editor.show();
    editor.Layout()->setCurrentIndex(editor.Layout()->findText("Checkerboard"));
    Choose(editor.Slot(0), white);
    Choose(editor.Slot(1), black);
    ASSERT_EQ(editor.Working()->GetTileCount(), 4);
    // The preview is the pattern repeated: both colours show.
    const QImage image = editor.Preview()->grab().toImage();
    const double scale = editor.Preview()->Scale();
    ASSERT_GT(scale, 0.0);
    bool sawWhite = false;
    bool sawBlack = false;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) {
            const QColor c = image.pixelColor(x, y);
            sawWhite |= c == QColor(250, 250, 250);
            sawBlack |= c == QColor(20, 20, 20);
        }
    EXPECT_TRUE(sawWhite && sawBlack);

    // Save without a name warns and keeps nothing.
    QTest::mouseClick(editor.findChild<QPushButton*>("save"), Qt::LeftButton);
    EXPECT_EQ(GetTilePatternRegistry()->GetPatternCount(1), 0);
    ASSERT_EQ(boxes.GetShown().size(), 1u);

    editor.findChild<QLineEdit*>("name")->setText("Lobby Check");
    QTest::mouseClick(editor.findChild<QPushButton*>("save"), Qt::LeftButton);
    CTilePattern* saved = GetTilePatternRegistry()->FindPattern("Lobby Check");
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetMaterials(), (std::vector<CMaterial*> { white, black }));
    EXPECT_TRUE(std::filesystem::exists(GetAppDataPath(kAppDataTilePattern)));
}

// The pattern made in the editor and laid with Set Tile Pattern is bought
// tile by tile as the pattern's tile counting says.
TEST_F(TilePatternDlgTest, PatternFromTheEditorIsEstimatedByItsTileCounts)
{
    CTilePattern* pattern = MakeCheckerboard("Kitchen Check");
    ASSERT_NE(pattern, nullptr);

    CRoomShape* room = AddSelectedRoom(30000, 20000);

    CSetTilePatternDlg dialog;
    ASSERT_EQ(dialog.List()->count(), 1);
    EXPECT_EQ(dialog.Preview()->GetPattern(), pattern);
    dialog.accept();
    CMaterial* laid = room->GetFloor()->GetMaterial();
    ASSERT_NE(laid, nullptr);
    EXPECT_EQ(laid->GetTilePattern(), pattern);

    CLayoutEstimator* estimator = GetLayoutEstimator();
    estimator->EstimateAll(nullptr);
    GetFakeMessageWindows().FlushAll();

    CPlanRegionShape* region = room->GetFloor()->GetPlanRegion();
    const TslPoint start = region->GetPatternStart();
    CPatternCountMap counts;
    int unused1 = 0;
    int unused2 = 0;
    ASSERT_EQ(CountPatternTiles(region, pattern, start.x, start.y, 0, 0, 0, 0, 3, unused1, unused2, 0, 0, counts), 1);
    for (CMaterial* tile : { white, black }) {
        CEstimateRecord* record = estimator->GetCache()->FindRecord(tile);
        ASSERT_NE(record, nullptr) << tile->GetStyleName();
        const CTilePieceCounts& c = counts[tile];
        EXPECT_EQ(record->m_tileCount, TilesNeeded(c));
        EXPECT_GT(record->m_tileCount, 0);
    }

    RemoveRoom(room);
}


// Lays a checkerboard on the free grid with the mouse: two tiles, one moved
// into place, a third laid and deleted, the rows shifted by a typed repeat.
// The estimator then buys the tiles of a 5'6" x 4' room as counted by hand.
TEST_F(TilePatternDlgTest, FreeGridLaysMovesAndDeletesTilesAndIsEstimatedAsCountedByHand)
{
    constexpr int32_t kFoot = 3048;
    auto editor = std::make_unique<CTileEditorDlg>();
    editor->resize(800, 600);
    editor->show();
    editor->Layout()->setCurrentIndex(editor->Layout()->findText("Free Grid"));
    ASSERT_TRUE(editor->IsFreeGrid());
    CTileGridEditor* grid = editor->Grid();
    ASSERT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->GetGridStep(), kFoot);
    auto click = [&](TslPoint at, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(grid, button, Qt::NoModifier, grid->ToPixel(at));
    };
    auto positions = [&] {
        std::vector<TslPoint> out;
        for (const CTileGridEditor::Tile& tile : grid->GetTiles())
            out.push_back(tile.position);
        return out;
    };

    Choose(editor->FreeTile(), white);
    click({ 1000, 1000 });
    Choose(editor->FreeTile(), black);
    click({ 2 * kFoot + 1000, 1000 });
    // A click on a tile lays nothing on top of it.
    click({ 2 * kFoot + 500, 500 });
    EXPECT_EQ(positions(), (std::vector<TslPoint> { { 0, 0 }, { 2 * kFoot, 0 } }));
    EXPECT_EQ(editor->Status()->text(), "The tiles leave gaps between the repeats.");

    // Drag the black tile one foot left: it snaps to the grid.
    QTest::mousePress(grid, Qt::LeftButton, Qt::NoModifier, grid->ToPixel({ 2 * kFoot + 1500, 1500 }));
    QTest::mouseMove(grid, grid->ToPixel({ kFoot + 1700, 1400 }));
    QTest::mouseRelease(grid, Qt::LeftButton, Qt::NoModifier, grid->ToPixel({ kFoot + 1700, 1400 }));
    EXPECT_EQ(positions(), (std::vector<TslPoint> { { 0, 0 }, { kFoot, 0 } }));
    EXPECT_EQ(editor->Status()->text(), "The tiles cover the floor.");

    // A third tile, then deleted with a right click and with Delete.
    click({ 1000, kFoot + 1000 });
    ASSERT_EQ(grid->GetTiles().size(), 3u);
    click({ 1000, kFoot + 1000 }, Qt::RightButton);
    click({ 1000, kFoot + 1000 });
    ASSERT_EQ(grid->GetTiles().size(), 3u);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(positions(), (std::vector<TslPoint> { { 0, 0 }, { kFoot, 0 } }));

    // Each row one tile further on: a checkerboard.
    QLineEdit* downX = editor->RepeatEdit(2);
    downX->selectAll();
    QTest::keyClicks(downX, "1'0\"");
    EXPECT_EQ(editor->Status()->text(), "The tiles cover the floor.");
    ASSERT_NE(editor->Working(), nullptr);
    EXPECT_EQ(editor->Working()->GetFreeVerticalRepeat(), (TslPoint { kFoot, kFoot }));
    editor->findChild<QLineEdit*>("name")->setText("Free Check");
    QTest::mouseClick(editor->findChild<QPushButton*>("save"), Qt::LeftButton);
    CTilePattern* pattern = GetTilePatternRegistry()->FindPattern("Free Check");
    ASSERT_NE(pattern, nullptr);
    EXPECT_TRUE(pattern->IsFreeLayout());
    EXPECT_EQ(pattern->GetMaterials(), (std::vector<CMaterial*> { white, black }));
    EXPECT_TRUE(boxes.GetShown().empty());
    editor.reset();
    // Opened again, it comes back on the grid as laid.
    CTileEditorDlg reopened;
    reopened.findChild<QComboBox*>("saved")->setCurrentIndex(1);
    EXPECT_TRUE(reopened.IsFreeGrid());
    EXPECT_EQ(reopened.Grid()->GetTiles().size(), 2u);
    EXPECT_EQ(reopened.Status()->text(), "The tiles cover the floor.");

    CRoomShape* room = AddSelectedRoom(5 * kFoot + kFoot / 2, 4 * kFoot);
    CSetTilePatternDlg dialog;
    dialog.List()->setCurrentRow(0);
    dialog.accept();
    ASSERT_NE(room->GetFloor()->GetMaterial(), nullptr);
    ASSERT_EQ(room->GetFloor()->GetMaterial()->GetTilePattern(), pattern);
    CPlanRegionShape* region = room->GetFloor()->GetPlanRegion();
    ASSERT_EQ(region->GetPatternStart(), (TslPoint { 0, 0 }));

    CLayoutEstimator* estimator = GetLayoutEstimator();
    estimator->EstimateAll(nullptr);
    GetFakeMessageWindows().FlushAll();
    // By hand: four rows of five whole tiles and a half, the colours
    // alternating along a row and from row to row: 10 whole and 2 halves of
    // each, two halves cut from one tile.
    for (CMaterial* tile : { white, black }) {
        CEstimateRecord* record = estimator->GetCache()->FindRecord(tile);
        ASSERT_NE(record, nullptr) << tile->GetStyleName();
        EXPECT_EQ(record->m_tileCount, 11) << tile->GetStyleName();
    }

    RemoveRoom(room);
}

} // namespace
