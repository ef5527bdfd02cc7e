#include "dialogs/materials/SetTilePatternDlg.h"
#include "dialogs/materials/TileEditorDlg.h"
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
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>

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

    GetFakeMessageWindows().FlushAll();
    CModelManager* model = GetModelManager();
    model->SetCurrentLayerObject(model->AddLayer("Main Floor", 1, 1));
    CornerList corners = CornerList::Rect(30000, 20000);
    CRoomShape* room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
    model->AddRoom(room);
    model->Select(room);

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

    GetFakeMessageWindows().FlushAll();
    estimator->GetCache()->RemoveAll();
    model->ClearSelection();
    model->RemoveRoom(room);
    model->ClearModel();
    room->Destroy();
    GetFakeMessageWindows().FlushAll();
    GetViewFlags()->SetEstimateState(0);
}

} // namespace
