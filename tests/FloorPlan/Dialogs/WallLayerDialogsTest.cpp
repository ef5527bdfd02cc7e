#include "FloorPlan/Command/CommandTestSupport.h"
#include "FloorPlan/Command/SetWallLayersCommand.h"
#include "FloorPlan/Dialogs/DialogTestSupport.h"
#include "FloorPlan/Dialogs/SetWallLayerDlg.h"
#include "FloorPlan/Dialogs/WallLayerPicker.h"
#include "FloorPlan/Dialogs/WallLayerTable.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "projectfile/ProjectState.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <numeric>

namespace {

// One room 30480 long and 20000 deep, its walls 2440 high; wall 0 runs
// along the top side.
class WallLayerTest : public CommandModelTest {
protected:
    void SetUp() override
    {
        CommandModelTest::SetUp();
        std::vector<TslPoint> points = { { 0, 0 }, { 30480, 0 }, { 30480, 20000 }, { 0, 20000 } };
        CObjectList corners;
        for (TslPoint& p : points)
            corners.Add(&p);
        m_room = GetShapeFactory()->CreateRoom(0, 0, &corners);
        AddShapes({ m_room });
        for (int i = 0; i < m_room->GetWallCount(); ++i) {
            m_room->GetWallAt(i)->SetHeight(2440);
            m_room->GetWallAt(i)->NotifyChanged();
        }
        GetCommandManager()->Clear();
        SetProjectModified(0);
    }
    CWallShape* Wall(int index) { return m_room->GetWallAt(index); }
    static std::vector<int> Sizes(const CWallLayerTable& table, CShape* key)
    {
        std::vector<int> sizes;
        for (const CWallLayerTable::Layer& layer : table.GetLayers(key))
            sizes.push_back(layer.size);
        return sizes;
    }
    static std::vector<int> LayerSizes(CWallShape* wall)
    {
        std::vector<int> sizes;
        CWallLayerManager* layers = wall->GetLayerManager();
        for (int i = 0; i < layers->GetCount(); ++i)
            sizes.push_back(layers->GetLayerAt(i)->GetHeight());
        return sizes;
    }

    CRoomShape* m_room = nullptr;
    CScriptedDialogRunner m_runner;
};

struct ShareCase {
    const char* name;
    int mode;
    int count;
    std::vector<int> sizes;
};

const ShareCase kShares[] = {
    { "AlongTheWallInFour", 2, 4, { 7620, 7620, 7620, 7620 } },
    { "UpTheWallInThreeWithTheRestOnTop", 0, 3, { 813, 813, 814 } },
    { "DownFromTheCeilingInSeven", 1, 7, { 348, 348, 348, 348, 348, 348, 352 } },
};

class WallLayerShares : public WallLayerTest, public ::testing::WithParamInterface<ShareCase> { };

TEST_P(WallLayerShares, EqualSharesCoverTheWholeExtent)
{
    CWallLayerTable table;
    CShape* wall = Wall(0);
    table.LoadWalls(&wall, 1);
    table.SetCutMode(wall, GetParam().mode);
    ASSERT_TRUE(table.SetLayerCount(wall, GetParam().count));
    EXPECT_EQ(Sizes(table, wall), GetParam().sizes);
}

INSTANTIATE_TEST_SUITE_P(Table, WallLayerShares, ::testing::ValuesIn(kShares),
    [](const ::testing::TestParamInfo<ShareCase>& info) { return std::string(info.param.name); });

TEST_F(WallLayerTest, ALayerSizeIsTakenFromItsNeighbourAndRefusedWhenTheNeighbourWouldVanish)
{
    CWallLayerTable table;
    CShape* wall = Wall(0);
    table.LoadWalls(&wall, 1);
    EXPECT_FALSE(table.HasWall(CWallLayerTable::kAllSelected));
    EXPECT_FALSE(table.SetLayerSize(wall, 0, 100)) << "a single layer has no size of its own";
    table.SetCutMode(wall, 2);
    ASSERT_TRUE(table.SetLayerCount(wall, 4));
    EXPECT_TRUE(table.SetLayerSize(wall, 2, 8000));
    EXPECT_EQ(Sizes(table, wall), (std::vector<int> { 7620, 7620, 8000, 7240 }));
    EXPECT_TRUE(table.SetLayerSize(wall, 3, 7000)) << "the last layer gives to the one before";
    EXPECT_EQ(Sizes(table, wall), (std::vector<int> { 7620, 7620, 8240, 7000 }));
    EXPECT_FALSE(table.SetLayerSize(wall, 0, 7620 + 7620));
    EXPECT_FALSE(table.SetLayerSize(wall, 0, 30000));
    EXPECT_EQ(Sizes(table, wall), (std::vector<int> { 7620, 7620, 8240, 7000 }));
    // Between floor and ceiling the sizes stay; across to vertical they are
    // shared out again.
    table.SetCutMode(wall, 3);
    EXPECT_EQ(Sizes(table, wall), (std::vector<int> { 7620, 7620, 8240, 7000 }));
    table.SetCutMode(wall, 0);
    EXPECT_EQ(Sizes(table, wall), (std::vector<int> { 610, 610, 610, 610 }));
}

TEST_F(WallLayerTest, AllSelectedSpansTheLargestWallAndReachesEachWallByTheSizeRule)
{
    CWallLayerTable table;
    CShape* walls[] = { Wall(0), Wall(1) };
    table.LoadWalls(walls, 2);
    ASSERT_EQ(table.GetWallCount(), 3);
    EXPECT_EQ(table.GetWallAt(2), CWallLayerTable::kAllSelected);
    TslRect all {};
    ASSERT_TRUE(table.GetWallRect(CWallLayerTable::kAllSelected, all));
    EXPECT_EQ(all.right, 30480);
    EXPECT_EQ(all.bottom, 2440);
    std::string name;
    EXPECT_TRUE(table.GetWallName(walls[1], name));
    EXPECT_EQ(name, m_room->GetName() + "_Wall_#2");

    table.SetCutMode(CWallLayerTable::kAllSelected, 2);
    table.SetLayerCount(CWallLayerTable::kAllSelected, 2);
    table.SetLayerSize(CWallLayerTable::kAllSelected, 0, 25000);
    table.ApplyAllSelected();
    EXPECT_EQ(Sizes(table, walls[0]), (std::vector<int> { 25000, 5480 }));
    // The 20000 wall cannot give 25000 to its first layer: it keeps halves.
    EXPECT_EQ(Sizes(table, walls[1]), (std::vector<int> { 10000, 10000 }));
}

TEST_F(WallLayerTest, OkWritesTheLayersAsOneUndoStepAndGivesTheSelectionBack)
{
    CShape* layer = Wall(0)->GetLayerManager()->GetLayerAt(0);
    m_model->Select(layer);
    m_runner.Then([&](QDialog& d) {
        EXPECT_EQ(m_model->GetSelectionCount(), 0) << "the dialog blinks the layer on its own";
        DialogTest::Field<QRadioButton>(d, "verticalRadio")->click();
        auto* count = DialogTest::Field<QLineEdit>(d, "countEdit");
        count->setText("150");
        emit count->editingFinished();
        EXPECT_EQ(count->text(), "100");
        count->setText("0");
        emit count->editingFinished();
        EXPECT_EQ(count->text(), "100") << "0 brings the old count back";
        count->setText("4");
        emit count->editingFinished();
        DialogTest::ClickOk(d);
    });
    EXPECT_EQ(RunSetWallLayerForSelection(), QDialog::Accepted);
    EXPECT_EQ(Wall(0)->GetLayerManager()->GetAnchor(), 2);
    EXPECT_EQ(LayerSizes(Wall(0)), (std::vector<int> { 7620, 7620, 7620, 7620 }));
    EXPECT_EQ(IsProjectModified(), 1);
    EXPECT_EQ(GetCommandManager()->GetUndoCount(), 1);
    ASSERT_EQ(m_model->GetSelectionCount(), 1);
    EXPECT_EQ(m_model->GetSelectedAt(0), layer) << "the first layer stays and is selected again";

    GetCommandManager()->Undo();
    EXPECT_EQ(Wall(0)->GetLayerManager()->GetAnchor(), 0);
    EXPECT_EQ(LayerSizes(Wall(0)), (std::vector<int> { 2440 }));
    GetCommandManager()->Redo();
    EXPECT_EQ(LayerSizes(Wall(0)).size(), 4u);
}

TEST_F(WallLayerTest, ClosingWhileTheLayerBlinksLeavesNoLayerSelected)
{
    m_model->Select(m_room);
    CShape* wall = Wall(1);
    CSetWallLayerDlg dialog;
    dialog.SetWalls(&wall, 1);
    m_runner.Then([&](QDialog& d) {
        QTest::qWait(1100);
        ASSERT_EQ(m_model->GetSelectionCount(), 1);
        EXPECT_EQ(m_model->GetSelectedAt(0)->GetType(), 35) << "the chosen layer blinks in the plan";
        d.reject();
    });
    EXPECT_EQ(dialog.Run(), QDialog::Rejected);
    ASSERT_EQ(m_model->GetSelectionCount(), 1);
    EXPECT_EQ(m_model->GetSelectedAt(0), m_room);
    EXPECT_EQ(GetCommandManager()->GetUndoCount(), 0);
}

TEST_F(WallLayerTest, WithoutWallsTheDialogIsNotShown)
{
    CSetWallLayerDlg dialog;
    CShape* room = m_room;
    dialog.SetWalls(&room, 1);
    EXPECT_EQ(dialog.Run(), QDialog::Rejected);
    EXPECT_TRUE(m_runner.Seen().empty());
}

TEST_F(WallLayerTest, DeleteWallLayerLeavesOneLayerOverTheWallAsOneUndoStep)
{
    CWallLayerSettings four = CWallLayerSettings::Read(Wall(0));
    four.anchor = 2;
    four.layers.assign(4, { 7620, nullptr, 1, 0.0 });
    four.Apply(Wall(0));
    m_model->Select(Wall(0)->GetLayerManager()->GetLayerAt(2));
    EXPECT_EQ(DeleteSelectedWallLayers(), 1);
    EXPECT_EQ(LayerSizes(Wall(0)), (std::vector<int> { 30480 }));
    EXPECT_EQ(m_model->GetSelectionCount(), 0);
    EXPECT_EQ(IsProjectModified(), 1);
    GetCommandManager()->Undo();
    EXPECT_EQ(LayerSizes(Wall(0)), (std::vector<int> { 7620, 7620, 7620, 7620 }));
}

class WallLayerPickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_picker.resize(200, 200);
        m_picker.SetWallRect({ 0, 0, 30480, 15240 });
        m_picker.SetCutMode(2);
        m_picker.SetLayerCount(3);
        const int sizes[3] = { 10160, 10160, 10160 };
        m_picker.SetLayerSizes(sizes, 3);
        m_picker.show();
    }
    void DragDivider(int divider, int toX)
    {
        const QPoint handle = m_picker.GetDividerHandle(divider).center();
        QTest::mousePress(&m_picker, Qt::LeftButton, Qt::NoModifier, handle);
        QTest::mouseMove(&m_picker, QPoint(toX, handle.y()));
        QTest::mouseRelease(&m_picker, Qt::LeftButton, Qt::NoModifier, QPoint(toX, handle.y()));
    }

    CWallLayerPicker m_picker;
};

TEST_F(WallLayerPickerTest, AWideWallIsScaledByItsWidthAndCentredUpAndDown)
{
    EXPECT_DOUBLE_EQ(m_picker.GetScale(), 30480.0 / 200);
    EXPECT_EQ(m_picker.GetPictureRect(), QRect(0, 50, 200, 100));
    const int one = 1;
    EXPECT_FALSE(m_picker.SetLayerSizes(&one, 1));
}

TEST_F(WallLayerPickerTest, ADividerDroppedPastItsNeighbourGoesBackAndADropInsideIsReported)
{
    std::vector<std::pair<int, int>> notes;
    QObject::connect(&m_picker, &CWallLayerPicker::Notify, [&](int kind, int value) { notes.push_back({ kind, value }); });
    const int before = m_picker.GetDividerPosition(0);
    DragDivider(0, m_picker.GetPictureRect().left() + m_picker.GetDividerPosition(1) + 10);
    EXPECT_EQ(m_picker.GetDividerPosition(0), before);
    DragDivider(0, m_picker.GetPictureRect().left() + 40);
    EXPECT_EQ(m_picker.GetDividerPosition(0), 40);
    EXPECT_EQ(m_picker.GetLayerSize(0), 6096);
    EXPECT_EQ(m_picker.GetLayerSize(1), RoundHalfAway((m_picker.GetDividerPosition(1) - 40) * m_picker.GetScale()));
    EXPECT_EQ(notes, (std::vector<std::pair<int, int>> { { 1, 1 }, { 1, 1 } }));

    QTest::mouseClick(&m_picker, Qt::LeftButton, Qt::NoModifier, m_picker.GetLayerRect(2).center());
    EXPECT_EQ(m_picker.GetSelectedLayer(), 2);
    EXPECT_EQ(notes.back(), (std::pair<int, int> { 0, 2 }));
}

} // namespace
