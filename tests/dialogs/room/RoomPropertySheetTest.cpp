#include "dialogs/room/RoomPropertySheet.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Dialogs/SetWallLayerDlg.h"
#include "TslModel/PlanRegionTestSupport.h"
#include "TslModel/RegionListLink.h"
#include "TslModel/SurfaceTestSupport.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/LineShape.h"
#include "widgets/MaterialCombo.h"
#include "core/StringTable.h"
#include "core/SystemSetting.h"
#include "dialogs/room/RoomBasicPage.h"
#include "dialogs/room/RoomCeilingPage.h"
#include "dialogs/room/RoomFloorPage.h"
#include "dialogs/room/RoomWallPage.h"
#include "dialogs/room/WallPreview.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "TslModel/shapes/ShapeCast.h"
#include "projectfile/RoomModelXml.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/XMLFormatList.h"
#include "projectfile/xml/XMLReader.h"
#include "platform/qt/QtImageFactory.h"
#include "support/FakeMessageBox.h"
#include "support/ScriptedDialogRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <numbers>

namespace {

enum Page { kBasic = 0, kBorders = 1, kWalls = 2, kCeiling = 3 };

// One room in feet and inches, empty databases and history; the sheet is
// answered by the steps the test queues.
class RoomSheetTest : public testing::Test {
protected:
    void SetUp() override
    {
        ImageFactorySlot::Install(&m_images);
        GetMaterialDatabase()->RemoveAll();
        GetCommandManager()->Clear();
        m_system = GetSystemSetting()->GetMeasurementSystem();
        GetSystemSetting()->SetMeasurementSystem(0);
    }

    void TearDown() override
    {
        GetCommandManager()->Clear();
        if (m_room != nullptr)
            m_room->Destroy();
        GetMaterialDatabase()->RemoveAll();
        GetSystemSetting()->SetMeasurementSystem(m_system);
        ImageFactorySlot::Install(nullptr);
    }

    CRoomShape* MakeRoom(int x, int y, int width, int length)
    {
        CornerList corners = CornerList::Rect(width, length);
        m_room = GetShapeFactory()->CreateRoom(x, y, &corners.list);
        return m_room;
    }

    // Runs the sheet over the room; the step works the sheet as the user.
    int Run(std::function<void(CRoomPropertySheet&)> step)
    {
        m_runner.Then([step](QDialog& dialog) { step(static_cast<CRoomPropertySheet&>(dialog)); });
        return RunRoomPropertySheet(m_room);
    }

    static void ShowPage(CRoomPropertySheet& sheet, int page)
    {
        QTabBar* bar = sheet.Tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    }

    static void Type(QLineEdit* edit, const char* text)
    {
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }

    // On the indicator for check boxes and radio buttons, whose widget may be
    // wider than what takes the click.
    static void Click(QAbstractButton* button)
    {
        const bool indicator
            = qobject_cast<QCheckBox*>(button) != nullptr || qobject_cast<QRadioButton*>(button) != nullptr;
        QTest::mouseClick(button, Qt::LeftButton, {},
            indicator ? QPoint(6, button->height() / 2) : button->rect().center());
    }

    static CMaterial* AddTile(const std::string& style)
    {
        auto* tile = new CMaterial;
        tile->SetType(CMaterial::kTile);
        tile->SetStyleName(style);
        tile->SetStyleCode(style);
        tile->SetLengthText("304.8MM");
        tile->SetWidthText("304.8MM");
        EXPECT_TRUE(GetMaterialDatabase()->Add(tile));
        return tile;
    }

    CQtImageFactory m_images;
    CFakeMessageBox m_messages;
    CScriptedDialogRunner m_runner;
    CRoomShape* m_room = nullptr;
    int m_system = 0;
};

std::pair<TslPoint, TslPoint> SideOf(CRoomShape* room, int wall)
{
    CLineShape* side = room->GetSideOfWall(room->GetWallAt(wall));
    return { side->GetHead(), side->GetTail() };
}

TEST_F(RoomSheetTest, ResizingARoomTurnedByHalfATurnStartsItsFirstWallAtTheFarCorner)
{
    CRoomShape* room = MakeRoom(1000, 2000, 20000, 10000);
    room->RotateAboutCentre(std::numbers::pi);
    ASSERT_NEAR(room->GetAngle(), std::numbers::pi, 1e-9);
    ASSERT_EQ(room->GetBoundingRect().left, 1000);
    ASSERT_EQ(room->GetBoundingRect().top, 2000);
    const auto before = SideOf(room, 0);

    EXPECT_EQ(Run([](CRoomPropertySheet& sheet) {
        Type(sheet.GetBasicPage()->WidthEdit(), "12'0\"");
        Type(sheet.GetBasicPage()->LengthEdit(), "10'0\"");
        Click(sheet.OkButton());
    }),
        QDialog::Accepted);

    const auto after = SideOf(room, 0);
    EXPECT_EQ(after.first, (TslPoint { 37576, 32480 }));
    EXPECT_EQ(after.second, (TslPoint { 1000, 32480 }));
    const auto third = SideOf(room, 2);
    EXPECT_EQ(third.first, (TslPoint { 1000, 2000 }));
    EXPECT_EQ(third.second, (TslPoint { 37576, 2000 }));

    // One OK, one undo step, and undo puts the old corners back.
    ASSERT_EQ(GetCommandManager()->GetUndoCount(), 1);
    GetCommandManager()->Undo();
    EXPECT_EQ(SideOf(room, 0), before);
    GetCommandManager()->Redo();
    EXPECT_EQ(SideOf(room, 0), after);
}

TEST_F(RoomSheetTest, CancelLeavesTheRoomAsItWasAlsoForWhatLeftPagesWrote)
{
    CRoomShape* room = MakeRoom(0, 0, 30000, 20000);
    CFloorShape* floor = room->GetFloor();
    ASSERT_EQ(floor->GetDirection(), 1);

    EXPECT_EQ(Run([floor](CRoomPropertySheet& sheet) {
        Click(sheet.GetBasicPage()->DirectionButton(2));
        ShowPage(sheet, kBorders);
        EXPECT_EQ(floor->GetDirection(), 8) << "leaving Room Basic writes the direction";
        Click(sheet.GetFloorPage()->AddButton());
        ShowPage(sheet, kWalls);
        EXPECT_EQ(floor->GetBorderCount(), 1) << "leaving Border(s) writes the borders";
        Click(sheet.CancelButton());
    }),
        QDialog::Rejected);

    EXPECT_EQ(floor->GetDirection(), 1);
    EXPECT_EQ(floor->GetBorderCount(), 0);
    EXPECT_EQ(GetCommandManager()->GetUndoCount(), 0);
}

TEST_F(RoomSheetTest, ABorderSetOnItsPageIsInTheEstimateAfterOk)
{
    CEstimateState shown(1);
    CMaterial* tile = AddTile("Slate");
    CRoomShape* room = MakeRoom(0, 0, 30000, 30000);

    Run([tile](CRoomPropertySheet& sheet) {
        ShowPage(sheet, kBorders);
        CRoomFloorPage* page = sheet.GetFloorPage();
        Click(page->AddButton());
        page->MaterialCombo()->SelectMaterial(tile);
        EXPECT_EQ(page->BorderList()->currentText(), QStringLiteral("Border#1"));
        EXPECT_TRUE(page->MiterCut()->isChecked());
        EXPECT_TRUE(page->TypeButton(1)->isChecked()) << "a new border runs around the room only";
        Click(sheet.OkButton());
    });

    CFloorShape* floor = room->GetFloor();
    ASSERT_EQ(floor->GetBorderCount(), 1);
    CBorderShape* border = floor->GetBorderAt(0);
    EXPECT_EQ(border->GetMaterial(), tile);
    EXPECT_EQ(border->GetHeight(), 3048) << "one foot";
    EXPECT_EQ(border->GetCutStyle(), 1);
    EXPECT_EQ(border->GetBorderType(), 1);
    ASSERT_GT(border->GetStripCount(), 0);

    CRegionListLink link;
    for (int i = 0; i < border->GetStripCount(); ++i)
        link.m_regions.push_back(border->GetStripAt(i));
    CLayoutEstimator estimator;
    estimator.EstimateAll(nullptr);
    CEstimateRecord* record = estimator.GetCache()->FindRecord(tile);
    ASSERT_NE(record, nullptr);
    EXPECT_GT(record->m_tileCount, 0);
    EXPECT_GT(record->m_netArea, 0.0);
    estimator.GetCache()->RemoveAll();

    GetCommandManager()->Undo();
    EXPECT_EQ(floor->GetBorderCount(), 0);
}

TEST_F(RoomSheetTest, DeletingTheFirstOfThreeBordersRenamesTheOthersAndLeavingRemovesIt)
{
    CRoomShape* room = MakeRoom(0, 0, 40000, 40000);
    CFloorShape* floor = room->GetFloor();
    for (int width : { 2540, 5080, 7620 })
        floor->AddBorder(width, 1, 1)->SetHeight(width);
    floor->NotifyChanged();

    Run([floor](CRoomPropertySheet& sheet) {
        ShowPage(sheet, kBorders);
        CRoomFloorPage* page = sheet.GetFloorPage();
        ASSERT_EQ(page->BorderList()->count(), 3);
        EXPECT_FALSE(page->AddButton()->isEnabled());
        Click(page->DeleteButton());
        EXPECT_EQ(page->BorderList()->itemText(0), QStringLiteral("Border#1"));
        EXPECT_EQ(page->BorderList()->itemText(1), QStringLiteral("Border#2"));
        EXPECT_TRUE(page->AddButton()->isEnabled());

        Click(page->MiterCut());
        EXPECT_FALSE(page->LayInward()->isChecked());
        EXPECT_FALSE(page->LayInward()->isEnabled());
        Click(page->MiterCut());
        Click(page->LayInward());
        EXPECT_TRUE(page->MiterCut()->isChecked());
        EXPECT_EQ(page->Entries()[0].cutStyle, 2);

        ShowPage(sheet, kCeiling);
        ASSERT_EQ(floor->GetBorderCount(), 2);
        EXPECT_EQ(floor->GetBorderAt(0)->GetHeight(), 5080);
        EXPECT_EQ(floor->GetBorderAt(0)->GetCutStyle(), 2);
        EXPECT_EQ(floor->GetBorderAt(1)->GetHeight(), 7620);
        sheet.reject();
    });

    ASSERT_EQ(floor->GetBorderCount(), 3) << "Cancel brings the deleted border back";
    EXPECT_EQ(floor->GetBorderAt(0)->GetHeight(), 2540);
    EXPECT_EQ(floor->GetBorderAt(1)->GetCutStyle(), 1);
}

TEST_F(RoomSheetTest, OneWallDifferingOpensOnWallOneAndAllWallsGivesEveryWallItsValues)
{
    CRoomShape* room = MakeRoom(0, 0, 30000, 20000);
    const int height = room->GetWallAt(0)->GetBandHeight(0);
    room->GetWallAt(1)->SetHeight(height + 5000);

    Run([height](CRoomPropertySheet& sheet) {
        ShowPage(sheet, kWalls);
        CRoomWallPage* page = sheet.GetWallPage();
        EXPECT_EQ(page->WallList()->currentIndex(), 1);
        const CWallRecord& all = page->Records().front();
        EXPECT_EQ(all.used, 1);
        EXPECT_EQ(all.visible, 0);
        EXPECT_EQ(all.direction, 1);
        EXPECT_EQ(all.materialId, 0);
        EXPECT_EQ(all.height, height);

        page->WallList()->setCurrentIndex(2);
        page->OnWallSelChange();
        EXPECT_EQ(page->Preview()->GetSelectedWall(), 1);
        page->WallList()->setCurrentIndex(0);
        page->OnWallSelChange();
        for (const CWallRecord& record : page->Records())
            EXPECT_TRUE(record.SameSettings(all)) << "wall " << record.wallIndex;

        // While "All Walls" is shown, a change goes to every wall.
        Click(page->MissingWall());
        EXPECT_FALSE(page->DisplayWall()->isEnabled());
        Click(page->DirectionButton(2));
        for (const CWallRecord& record : page->Records())
            EXPECT_EQ(record.used, 0) << "wall " << record.wallIndex;
        Click(sheet.OkButton());
    });

    for (int i = 0; i < room->GetWallCount(); ++i) {
        CWallShape* wall = room->GetWallAt(i);
        EXPECT_EQ(wall->GetHeight(), height) << "wall " << i;
        EXPECT_EQ(wall->GetUsed(), 0) << "wall " << i;
        EXPECT_EQ(wall->GetVisible(), 0) << "wall " << i;
    }
    GetCommandManager()->Undo();
    EXPECT_EQ(room->GetWallAt(1)->GetHeight(), height + 5000);
    EXPECT_EQ(room->GetWallAt(0)->GetUsed(), 1);
}

TEST_F(RoomSheetTest, AnInvalidHeightHoldsTheControlsAndIsReportedOnLeaving)
{
    MakeRoom(0, 0, 30000, 20000);

    Run([this](CRoomPropertySheet& sheet) {
        ShowPage(sheet, kWalls);
        CRoomWallPage* page = sheet.GetWallPage();
        ASSERT_EQ(page->WallList()->currentIndex(), 0) << "walls alike open on All Walls";
        Type(page->HeightEdit(), "abc");
        page->WallList()->setCurrentIndex(2);
        page->OnWallSelChange();
        EXPECT_EQ(page->HeightEdit()->text(), QStringLiteral("abc"));
        EXPECT_TRUE(m_messages.GetShown().empty()) << "a store fails silently";

        ShowPage(sheet, kCeiling);
        EXPECT_EQ(sheet.Tabs()->currentIndex(), int(kWalls));
        EXPECT_EQ(m_messages.Last().text, GetTslString(41452));
        Click(sheet.OkButton());
        EXPECT_TRUE(sheet.isVisible()) << "OK is refused too";
        sheet.reject();
    });
}

// A room name from a damaged or hostile file, with a bell and a terminal's
// escape sequence, is shown without them.
TEST_F(RoomSheetTest, ANameReadFromAFileIsShownWithoutControlCharacters)
{
    CXMLFormatList read;
    CXMLReader::ReadText("<model type=\"TSLSTROOM\" position=\"0,0\" name=\"Den\x07\x1B[31m\"><floor><fpregion>"
                         "<regionpolygon><side headpoint=\"0,0\"/><side headpoint=\"40000,0\"/>"
                         "<side headpoint=\"40000,30000\"/><side headpoint=\"0,30000\"/></regionpolygon>"
                         "</fpregion></floor></model>",
        read);
    const CTagList* model = read.FindByName("model");
    ASSERT_NE(model, nullptr);
    m_room = ShapeCast<CRoomShape>(ReadRoomModel(model));
    ASSERT_NE(m_room, nullptr);
    Run([](CRoomPropertySheet& sheet) {
        EXPECT_EQ(sheet.GetBasicPage()->LabelCombo()->currentText(), QStringLiteral("Den[31m"));
        sheet.reject();
    });
}

struct BasicRefusal {
    const char* name;
    const char* label;
    const char* width;
    const char* length;
    unsigned int message;
    // 0 label, 1 width, 2 length.
    int focus;
};

const BasicRefusal kBasicRefusals[] = {
    { "EmptyLabelBeforeAnySize", "  ", "0", "abc", 41460u, 0 },
    { "WidthThatIsNoLength", "Den", "abc", "10'", 41461u, 1 },
    { "LengthThatIsNoLength", "Den", "10'", "x", 41461u, 2 },
    { "ZeroWidth", "Den", "0'", "10'", 41453u, 1 },
    { "WidthBeyond400m", "Den", "1400'", "10'", 41453u, 1 },
    { "ZeroLength", "Den", "10'", "0'", 41453u, 2 },
};

class BasicPageRefusal : public RoomSheetTest, public testing::WithParamInterface<BasicRefusal> { };

TEST_P(BasicPageRefusal, KeepsTheSheetOpenWithTheMessageAndTheFieldFocused)
{
    MakeRoom(0, 0, 30000, 20000);
    const BasicRefusal& c = GetParam();
    Run([&](CRoomPropertySheet& sheet) {
        CRoomBasicPage* page = sheet.GetBasicPage();
        page->LabelCombo()->lineEdit()->selectAll();
        QTest::keyClicks(page->LabelCombo()->lineEdit(), QString::fromLatin1(c.label));
        Type(page->WidthEdit(), c.width);
        Type(page->LengthEdit(), c.length);
        Click(sheet.OkButton());
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(m_messages.Last().text, GetTslString(c.message));
        QWidget* focused[] = { page->LabelCombo(), page->WidthEdit(), page->LengthEdit() };
        EXPECT_EQ(sheet.focusWidget(), focused[c.focus]);
        sheet.reject();
    });
    EXPECT_EQ(m_room->GetName(), "Room");
}

INSTANTIATE_TEST_SUITE_P(RoomSheetTest, BasicPageRefusal, testing::ValuesIn(kBasicRefusals),
    [](const testing::TestParamInfo<BasicRefusal>& info) { return std::string(info.param.name); });

TEST_F(RoomSheetTest, MissingCeilingClearsItsUseOnOkAndKeepsItsDisplayFlag)
{
    CRoomShape* room = MakeRoom(0, 0, 30000, 20000);
    CCeilingShape* ceiling = room->GetCeiling();
    ceiling->SetVisible(1);
    ceiling->SetDirection(8);

    Run([](CRoomPropertySheet& sheet) {
        ShowPage(sheet, kCeiling);
        CRoomCeilingPage* page = sheet.GetCeilingPage();
        EXPECT_TRUE(page->DirectionButton(2)->isChecked());
        EXPECT_TRUE(page->DisplayCeiling()->isEnabled());
        Click(page->MissingCeiling());
        EXPECT_FALSE(page->DisplayCeiling()->isEnabled());
        Click(sheet.OkButton());
    });

    EXPECT_EQ(ceiling->GetUsed(), 0);
    EXPECT_EQ(ceiling->GetVisible(), 1);
    EXPECT_EQ(ceiling->GetDirection(), 8);
}

// Dark pixels of the picture: the wall outlines.
int DarkPixels(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 64 ? 1 : 0;
    return dark;
}

TEST_F(RoomSheetTest, WallPreviewTooSmallOrOfTinyWallsNeverDividesByZero)
{
    // Walls 100 units long and 50 high in a picture of hundreds of pixels:
    // both divisions give 0 units a pixel.
    CRoomShape* room = MakeRoom(0, 0, 100, 100);
    for (int i = 0; i < room->GetWallCount(); ++i)
        room->GetWallAt(i)->SetHeight(50);
    CRoomWallPage page(room);
    CWallPreview preview;
    preview.SetRoom(room);
    preview.SetRecords(&page.Records());

    preview.resize(600, 200);
    EXPECT_EQ(preview.ComputeScale(), 1);
    EXPECT_GT(DarkPixels(preview), 0) << "the walls are drawn at one unit a pixel";

    for (QSize size : { QSize(10, 200), QSize(600, 10), QSize(4, 4) }) {
        preview.resize(size);
        EXPECT_EQ(preview.ComputeScale(), 0);
        EXPECT_EQ(DarkPixels(preview), 0) << size.width() << "x" << size.height();
    }
}

// The sheet's "Set Wall Layer..." writes the layers while the sheet is open;
// the sheet's Cancel takes them back and its OK is the one undo step.
TEST_F(RoomSheetTest, WallLayersSetFromTheSheetFollowItsCancelAndItsUndo)
{
    CRoomWallPage::SetWallLayerDialog(
        [](CWallShape** walls, int count) { return RunSetWallLayerForWalls(walls, count); });
    CRoomShape* room = MakeRoom(0, 0, 30000, 20000);
    auto layerCount = [room] { return room->GetWallAt(0)->GetLayerManager()->GetCount(); };
    auto setThreeLayers = [this, &layerCount](CRoomPropertySheet& sheet, QAbstractButton* close) {
        ShowPage(sheet, kWalls);
        m_runner.Then([](QDialog& d) {
            auto* count = d.findChild<QLineEdit*>(QStringLiteral("countEdit"));
            count->setText(QStringLiteral("3"));
            emit count->editingFinished();
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        });
        Click(sheet.GetWallPage()->WallLayerButton());
        EXPECT_EQ(layerCount(), 3);
        Click(close);
    };

    EXPECT_EQ(Run([&](CRoomPropertySheet& sheet) { setThreeLayers(sheet, sheet.CancelButton()); }), QDialog::Rejected);
    EXPECT_EQ(layerCount(), 1);
    EXPECT_EQ(GetCommandManager()->GetUndoCount(), 0);

    EXPECT_EQ(Run([&](CRoomPropertySheet& sheet) { setThreeLayers(sheet, sheet.OkButton()); }), QDialog::Accepted);
    EXPECT_EQ(layerCount(), 3);
    EXPECT_EQ(room->GetWallAt(3)->GetLayerManager()->GetCount(), 3) << "All Walls gave every wall the layers";
    ASSERT_EQ(GetCommandManager()->GetUndoCount(), 1);
    GetCommandManager()->Undo();
    EXPECT_EQ(layerCount(), 1);
    CRoomWallPage::SetWallLayerDialog(nullptr);
}

} // namespace
