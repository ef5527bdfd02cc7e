#include "ModelTestShapes.h"

#include "TslModel/ChangeNotifier.h"
#include "TslModel/LayerNameList.h"
#include "TslModel/ModelListener.h"
#include "TslModel/ModelManager.h"
#include "TslModel/ModelingLayer.h"
#include "TslModel/ShapeTypes.h"
#include "core/SystemSetting.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class CRecordingListener : public CModelListener {
public:
    int OnNotify(CShape*, int) override { return 1; }
    int IsTransient() override { return 0; }
    void OnRoomRemoved(CShape* room) override { m_rooms.push_back(room); }
    void OnStairwayRemoved(CShape* stairway) override { m_stairways.push_back(stairway); }
    std::vector<CShape*> m_rooms;
    std::vector<CShape*> m_stairways;
};

// A model with the floors "Main Floor" and "Upper", the first current; the
// model destroys what the tests add when it goes.
class ModelManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_main = m_model.AddLayer("Main Floor", 1, 1);
        m_upper = m_model.AddLayer("Upper", 1, 1);
        m_model.SetCurrentLayer(0);
    }

    CTestRoom* AddRoom(int type, const std::string& name)
    {
        auto* room = new CTestRoom(type, name, &m_destroyed);
        if (type == TSL_SHAPE_STAIRWAY)
            m_model.AddStairway(room);
        else
            m_model.AddRoom(room);
        return room;
    }

    CModelManager m_model;
    CModelingLayer* m_main = nullptr;
    CModelingLayer* m_upper = nullptr;
    int m_destroyed = 0;
};

TEST_F(ModelManagerTest, CurrentLayerRefusesIndexesOutsideTheLayers)
{
    EXPECT_EQ(m_model.AddLayer("Basement", 1, 0)->GetEnabled(), 0);
    EXPECT_EQ(m_model.GetCurrentLayerIndex(), 0);
    EXPECT_EQ(m_model.SetCurrentLayer(-1), 0);
    EXPECT_EQ(m_model.SetCurrentLayer(3), 0);
    EXPECT_EQ(m_model.GetCurrentLayer(), m_main);
    EXPECT_EQ(m_model.SetCurrentLayer(1), 1);
    EXPECT_EQ(m_model.GetCurrentLayer(), m_upper);
}

TEST_F(ModelManagerTest, RemovingAFloorDestroysItsShapesAndKeepsTheCurrentOne)
{
    AddRoom(TSL_SHAPE_ROOM, "Kitchen");
    m_model.SetCurrentLayer(1);
    CTestRoom* hall = AddRoom(TSL_SHAPE_HALLWAY, "Hall");
    m_model.Select(hall);
    m_model.AddComment(new CBoxShape(TSL_SHAPE_COMMENT, {}, &m_destroyed));

    EXPECT_EQ(m_model.RemoveLayer(m_upper), 0);
    EXPECT_EQ(m_model.GetLayerCount(), 2);

    m_model.SetCurrentLayer(0);
    EXPECT_EQ(m_model.RemoveLayer(m_upper), 1);
    EXPECT_EQ(m_destroyed, 2);
    EXPECT_EQ(m_model.GetLayerCount(), 1);
    EXPECT_EQ(m_model.GetRoomCount(nullptr), 1);
    EXPECT_EQ(m_model.GetAllShapes()->GetCount(), 1);
    EXPECT_EQ(m_model.GetSelection()->GetCount(), 0);
    EXPECT_EQ(m_model.GetCurrentLayer(), m_main);
}

TEST_F(ModelManagerTest, LayerNameListStaysInStepWhenTheCurrentFloorIsRemoved)
{
    CModelManager model;
    CLayerNameList names;
    names.SetLayerModel(model.GetLayerLink());
    names.AddLayer("Main Floor", 1, 1);
    names.AddLayer("Upper", 1, 1);
    names.AddLayer("Attic", 1, 1);
    names.SelectLayer("Upper");
    int destroyed = 0;
    model.AddRoom(new CTestRoom(TSL_SHAPE_CLOSET, "Closet", &destroyed));

    EXPECT_EQ(names.RemoveLayer("Upper"), 1);
    EXPECT_EQ(destroyed, 1);
    ASSERT_EQ(model.GetLayerCount(), names.GetCount());
    for (int i = 0; i < names.GetCount(); ++i) {
        std::string name;
        int visible = 0;
        int enabled = 0;
        names.GetAt(i, &name, &visible, &enabled);
        EXPECT_EQ(model.GetLayerAt(i)->GetName(), name);
    }
    EXPECT_EQ(names.GetCurrentName(), "Attic");
    EXPECT_EQ(model.GetCurrentLayer()->GetName(), "Attic");
    EXPECT_EQ(names.CountShapes("Attic"), 0);
}

TEST_F(ModelManagerTest, AddsWithoutACurrentLayerStoreNothing)
{
    CModelManager empty;
    CBoxShape rule(TSL_SHAPE_RULE, {});
    empty.AddRule(&rule);
    empty.Select(&rule);
    EXPECT_EQ(empty.GetRuleCount(nullptr), 0);
    EXPECT_EQ(empty.GetSelectionCount(), 0);
}

TEST_F(ModelManagerTest, EveryRoomKindCountsAsARoom)
{
    for (int type : { 26, 27, 28, 30, 31 })
        AddRoom(type, "R" + std::to_string(type));
    AddRoom(TSL_SHAPE_STAIRWAY, "Stairs");
    EXPECT_EQ(m_model.GetRoomCount(TSL_CURRENT_LAYER), 5);
    EXPECT_EQ(m_model.GetRoomCount(m_upper), 0);
    EXPECT_EQ(m_model.GetStairwayCount(nullptr), 1);
    EXPECT_EQ(m_model.GetRoomAt(1, nullptr)->GetType(), TSL_SHAPE_HALLWAY);
    EXPECT_EQ(m_model.ContainsShape(TSL_SHAPE_CLOSET, m_model.GetRoomAt(2, nullptr)), 1);
}

// ---- unique names ----------------------------------------------------------

struct NameCase {
    const char* label;
    std::vector<std::pair<int, const char*>> upstairs; // (type, name) on the second floor
    std::vector<std::pair<int, const char*>> downstairs;
    const char* request;
    const char* expected;
};

class UniqueNameTest : public ModelManagerTest, public ::testing::WithParamInterface<NameCase> { };

TEST_P(UniqueNameTest, RaisesTheTrailingNumberUntilFree)
{
    GetSystemSetting()->SetAllowDuplicateRoomLabel(0);
    for (const auto& [type, name] : GetParam().downstairs)
        AddRoom(type, name);
    m_model.SetCurrentLayer(1);
    for (const auto& [type, name] : GetParam().upstairs)
        AddRoom(type, name);
    std::string out;
    EXPECT_EQ(m_model.MakeUniqueName(out, GetParam().request), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Names, UniqueNameTest,
    ::testing::Values(NameCase { "Free", {}, { { 26, "Room1" } }, "Den", "Den" },
        NameCase { "NextAfterTakenNumbers", {}, { { 26, "Room09" }, { 26, "Room10" } }, "Room09", "Room11" },
        NameCase { "StairwayTakesTheFirstNumber", { { 29, "Kitchen1" } }, { { 26, "Kitchen" } }, "Kitchen",
            "Kitchen2" },
        NameCase { "AcrossFloors", { { 26, "Room2" } }, { { 26, "Room1" } }, "Room1", "Room3" },
        NameCase { "LeadingZerosAreLost", {}, { { 26, "Room007" } }, "Room007", "Room8" },
        NameCase { "NoDigits", {}, { { 26, "Bath" } }, "Bath", "Bath1" },
        NameCase { "CaseSensitive", {}, { { 26, "Room1" } }, "room1", "room1" },
        NameCase { "HallwaysAndClosetsClash", { { 28, "Hall1" } }, { { 27, "Hall" } }, "Hall", "Hall2" },
        NameCase { "DigitsBeyondAnyNumber", {}, { { 26, "R99999999999999999999" } }, "R99999999999999999999",
            "R999999999999999999991" }),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(ModelManagerTest, DuplicateNamesAllowedBySetting)
{
    AddRoom(TSL_SHAPE_ROOM, "Room1");
    GetSystemSetting()->SetAllowDuplicateRoomLabel(1);
    std::string out;
    EXPECT_EQ(m_model.MakeUniqueName(out, "Room1"), "Room1");
    GetSystemSetting()->SetAllowDuplicateRoomLabel(0);
}

// ---- hit tests -------------------------------------------------------------

// Two overlapping rooms whose floors cover (0..100) and (50..150), and a
// background image under both, added last.
class HitTestTest : public ModelManagerTest {
protected:
    void SetUp() override
    {
        ModelManagerTest::SetUp();
        m_first = AddRoom(TSL_SHAPE_ROOM, "First");
        m_first->SetFloorBox({ 0, 0, 100, 100 });
        m_second = AddRoom(TSL_SHAPE_CLOSET, "Second");
        m_second->SetFloorBox({ 50, 50, 150, 150 });
        m_image = new CTestImage({ -500, -500, 500, 500 });
        m_model.AddBackgroundImage(m_image);
    }

    CTestRoom* m_first = nullptr;
    CTestRoom* m_second = nullptr;
    CTestImage* m_image = nullptr;
};

TEST_F(HitTestTest, LaterRoomFirstAndTheImageLast)
{
    EXPECT_EQ(m_model.HitTest(nullptr, 75, 75), m_second);
    EXPECT_EQ(m_model.HitTest(nullptr, 10, 10), m_first);
    EXPECT_EQ(m_model.HitTest(nullptr, 400, 400), m_image);
    EXPECT_EQ(m_model.HitTest(nullptr, 900, 900), nullptr);
    // Given the first room, only that room (then the image) is tried.
    EXPECT_EQ(m_model.HitTest(m_first, 75, 75), m_first);
    EXPECT_EQ(m_model.HitTest(m_first, 140, 140), m_image);
}

TEST_F(HitTestTest, FloorOfARoomOnAnotherFloorIsNotHit)
{
    m_model.SetCurrentLayer(1);
    EXPECT_EQ(m_model.HitTest(nullptr, 75, 75), nullptr);
}

TEST_F(HitTestTest, ListFormsTakeTopmostFirstWithoutRoomParts)
{
    CBoxShape* comment = new CBoxShape(TSL_SHAPE_COMMENT, { 60, 60, 70, 70 });
    m_model.AddComment(comment);
    CObjectList* hits = m_model.HitTestAllScratch(65, 65);
    ASSERT_EQ(hits->GetCount(), 2);
    EXPECT_EQ(hits->GetAt(0), comment);
    EXPECT_EQ(hits->GetAt(1), m_image);

    CShape* array[1] = { comment };
    int count = -1;
    EXPECT_EQ(m_model.HitTestToArray(65, 65, array, 1, &count), 1);
    EXPECT_EQ(count, 2);
    CShape* empty[1] = { nullptr };
    EXPECT_EQ(m_model.HitTestToArray(65, 65, empty, 1, &count), 0);
    EXPECT_EQ(count, 0);
}

TEST_F(HitTestTest, CornerAndSideOfAFloorOutline)
{
    CLineShape* previous = nullptr;
    CLineShape* side = nullptr;
    EXPECT_EQ(m_model.FindRoomCornerAt(149, 51, &previous, &side), m_second);
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->GetHead().x, 150);
    EXPECT_EQ(side->GetHead().y, 50);
    EXPECT_EQ(previous->GetTail().x, 150);
    EXPECT_EQ(m_model.FindRoomCornerAt(75, 75, &previous, &side), nullptr);
}

TEST_F(HitTestTest, ShapesInsideARectangleOnce)
{
    TslRect rect { -10, -10, 151, 151 };
    CObjectList* inside = m_model.GetShapesInRectScratch(&rect);
    ASSERT_EQ(inside->GetCount(), 2);
    EXPECT_EQ(inside->GetAt(0), m_first);
    // The right and bottom edges are outside.
    rect = { -10, -10, 150, 150 };
    EXPECT_EQ(m_model.GetShapesInRectScratch(&rect)->GetCount(), 1);
}

// ---- selection, clipboard, extent -----------------------------------------

TEST_F(ModelManagerTest, SelectionIsPerFloorAndClearedEverywhere)
{
    CTestRoom* kitchen = AddRoom(TSL_SHAPE_ROOM, "Kitchen");
    m_model.Select(kitchen);
    m_model.Select(kitchen);
    EXPECT_EQ(m_model.GetSelectionCount(), 1);
    m_model.SetCurrentLayer(1);
    EXPECT_EQ(m_model.GetSelectionCount(), 0);
    m_model.ClearSelection();
    m_model.SetCurrentLayer(0);
    EXPECT_EQ(m_model.GetSelectionCount(), 0);
    EXPECT_EQ(m_main->GetSelectionPart()->GetCount(), 0);
}

TEST_F(ModelManagerTest, ClipboardKeepsNoSurfacesAndNoDuplicates)
{
    CBoxShape wall(TSL_SHAPE_WALL, {});
    CBoxShape ceiling(TSL_SHAPE_CEILING, {});
    m_model.AddToClipboard(&wall);
    m_model.AddToClipboard(&ceiling);
    EXPECT_EQ(m_model.GetClipboardCount(), 0);

    int destroyed = 0;
    auto* copy = new CBoxShape(TSL_SHAPE_COMMENT, {}, &destroyed);
    m_model.AddToClipboard(copy);
    m_model.AddToClipboard(copy);
    EXPECT_EQ(m_model.GetClipboardCount(), 1);
    EXPECT_EQ(m_model.RemoveFromClipboard(copy), 1);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(ModelManagerTest, CutTakesTheShapeOffItsOwnFloor)
{
    CBoxShape stranger(TSL_SHAPE_COMMENT, {});
    m_model.CutToClipboard(&stranger);
    EXPECT_EQ(m_model.GetClipboardCount(), 0);

    m_model.SetCurrentLayer(1);
    auto* note = new CBoxShape(TSL_SHAPE_COMMENT, { 0, 0, 5, 5 });
    m_model.AddComment(note);
    m_model.SetCurrentLayer(0);
    m_model.CutToClipboard(note);
    ASSERT_EQ(m_model.GetClipboardCount(), 1);
    EXPECT_NE(m_model.GetClipboardAt(0), note);
    EXPECT_EQ(m_model.GetClipboardAt(0)->GetParent(), nullptr);
    EXPECT_EQ(m_model.GetCommentCount(m_upper), 0);
    EXPECT_EQ(m_model.GetAllShapes()->GetCount(), 0);
    note->Destroy();
}

TEST_F(ModelManagerTest, RemoveThroughTheCurrentFloorDetachesFromTheHolder)
{
    m_model.SetCurrentLayer(1);
    auto* rule = new CBoxShape(TSL_SHAPE_RULE, {});
    m_model.AddRule(rule);
    m_model.SetCurrentLayer(0);
    m_model.RemoveRule(rule);
    EXPECT_EQ(m_model.GetRuleCount(m_upper), 0);
    EXPECT_EQ(m_model.GetAllShapes()->GetCount(), 0);
    rule->Destroy();
}

TEST_F(ModelManagerTest, ExtentOfAPlanAtNegativeCoordinates)
{
    m_model.AddComment(new CBoxShape(TSL_SHAPE_COMMENT, { -300, -200, -100, -50 }));
    m_model.SetCurrentLayer(1);
    m_model.AddRule(new CBoxShape(TSL_SHAPE_RULE, { -400, -100, -250, -20 }));
    TslRect extent { 1, 1, 1, 1 };
    m_model.GetExtent(&extent);
    EXPECT_EQ(extent.left, -400);
    EXPECT_EQ(extent.top, -200);
    EXPECT_EQ(extent.right, 0);
    EXPECT_EQ(extent.bottom, 0);
}

// ---- ClearModel ------------------------------------------------------------

TEST_F(ModelManagerTest, ClearModelDestroysEveryKindAndLeavesNothingAtTheHub)
{
    CRecordingListener listener;
    m_model.AddListener(&listener);
    CChangeNotifier* hub = GetChangeNotifier();

    std::vector<CShape*> shapes;
    shapes.push_back(AddRoom(TSL_SHAPE_ROOM, "Kitchen"));
    shapes.push_back(AddRoom(TSL_SHAPE_HALLWAY, "Hall"));
    m_model.SetCurrentLayer(1);
    shapes.push_back(AddRoom(TSL_SHAPE_CLOSET, "Closet"));
    shapes.push_back(AddRoom(TSL_SHAPE_LANDING, "Landing"));
    shapes.push_back(AddRoom(TSL_SHAPE_FREEDRAWROOM, "Nook"));
    shapes.push_back(AddRoom(TSL_SHAPE_STAIRWAY, "Stairs"));
    for (int type : { 16, 25, 32 }) {
        auto* shape = new CBoxShape(type, {}, &m_destroyed);
        if (type == 16)
            m_model.AddRoomGroup(shape);
        else if (type == 25)
            m_model.AddRule(shape);
        else
            m_model.AddComment(shape);
        shapes.push_back(shape);
    }
    auto* image = new CTestImage({}, &m_destroyed);
    m_model.AddBackgroundImage(image);
    shapes.push_back(image);
    for (CShape* shape : shapes)
        hub->RegisterObject(shape, 1);
    m_model.Select(shapes.back());

    m_model.ClearModel();

    EXPECT_EQ(m_destroyed, static_cast<int>(shapes.size()));
    for (CShape* shape : shapes)
        EXPECT_EQ(hub->IsRegistered(shape), nullptr);
    EXPECT_EQ(listener.m_rooms.size(), 5u);
    EXPECT_EQ(listener.m_stairways.size(), 1u);
    EXPECT_EQ(m_model.GetLayerCount(), 0);
    EXPECT_EQ(m_model.GetCurrentLayer(), nullptr);
    EXPECT_EQ(m_model.GetAllShapes()->GetCount(), 0);
    EXPECT_EQ(m_model.GetSelection()->GetCount(), 0);
}

} // namespace
