#include "TslModel/ModelTestShapes.h"
#include "support/FakeMessageWindow.h"
#include "support/FreshProcess.h"

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/document/LayerNameList.h"
#include "TslModel/document/ModelListener.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/SystemSetting.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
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
class CCountedGroup : public CRoomGroupShape {
public:
    explicit CCountedGroup(int* deleted)
        : m_deleted(deleted)
    {
    }
    ~CCountedGroup() override { ++*m_deleted; }

private:
    int* m_deleted;
};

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

// The floors' shapes interleaved in the main list: the floor that goes must
// leave the other's shapes in their order and with their own floor's tags.
TEST_F(ModelManagerTest, RemovingAFloorKeepsTheOtherFloorsShapesInOrder)
{
    CRecordingListener listener;
    m_model.AddListener(&listener);
    CShapeList* all = m_model.GetAllShapes();
    std::vector<CShape*> kept;
    std::vector<CShape*> doomed;
    for (int i = 0; i < 4; ++i) {
        m_model.SetCurrentLayer(0);
        kept.push_back(AddRoom(TSL_SHAPE_ROOM, "Kept " + std::to_string(i)));
        m_model.SetCurrentLayer(1);
        doomed.push_back(AddRoom(i == 2 ? TSL_SHAPE_STAIRWAY : TSL_SHAPE_CLOSET, "Doomed " + std::to_string(i)));
        auto* comment = new CBoxShape(TSL_SHAPE_COMMENT, {}, &m_destroyed);
        m_model.AddComment(comment);
        doomed.push_back(comment);
    }
    m_model.Select(doomed[0]);
    m_model.SetCurrentLayer(0);

    EXPECT_EQ(m_model.RemoveLayer(m_upper), 1);

    EXPECT_EQ(m_destroyed, static_cast<int>(doomed.size()));
    EXPECT_EQ(listener.m_rooms, (std::vector<CShape*> { doomed[0], doomed[2], doomed[6] }));
    EXPECT_EQ(listener.m_stairways, (std::vector<CShape*> { doomed[4] }));
    ASSERT_EQ(all->GetCount(), static_cast<int>(kept.size()));
    ASSERT_EQ(m_main->GetShapesPart()->GetCount(), static_cast<int>(kept.size()));
    for (int i = 0; i < static_cast<int>(kept.size()); ++i) {
        EXPECT_EQ(all->GetAt(i), kept[static_cast<std::size_t>(i)]);
        EXPECT_EQ(all->GetTagAt(i), m_main);
        EXPECT_EQ(m_main->GetShapesPart()->GetAt(i), kept[static_cast<std::size_t>(i)]);
        EXPECT_EQ(m_model.GetRoomAt(i, nullptr), kept[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(all->Holds(kept[static_cast<std::size_t>(i)]));
    }
    EXPECT_EQ(m_model.GetRoomCount(nullptr), static_cast<int>(kept.size()));
    EXPECT_EQ(m_model.GetSelection()->GetCount(), 0);
    EXPECT_EQ(all->GetAtInLayer(0, m_main), kept[0]);
    m_model.RemoveListener(&listener);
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
        AddRoom(type, std::string("R").append(std::to_string(type)));
    AddRoom(TSL_SHAPE_STAIRWAY, "Stairs");
    EXPECT_EQ(m_model.GetRoomCount(TSL_CURRENT_LAYER), 5);
    EXPECT_EQ(m_model.GetRoomCount(m_upper), 0);
    EXPECT_EQ(m_model.GetStairwayCount(nullptr), 1);
    EXPECT_EQ(m_model.GetRoomAt(1, nullptr)->GetType(), TSL_SHAPE_HALLWAY);
    EXPECT_EQ(m_model.ContainsShape(TSL_SHAPE_CLOSET, m_model.GetRoomAt(2, nullptr)), 1);
}

// What the by-index queries must answer: the layer's shapes of the type in
// the list's order, found by walking it.
std::vector<CShape*> WalkedOfType(CModelManager& model, int type, CModelingLayer* layer)
{
    std::vector<CShape*> found;
    CShapeList* all = model.GetAllShapes();
    for (int i = 0; i < all->GetCountInLayer(layer); ++i) {
        CShape* shape = all->GetAtInLayer(i, layer);
        if (shape != nullptr
            && (shape->GetType() == type || (type == TSL_SHAPE_ROOM && CModelManager::IsRoomOfAnyKind(shape->GetType()))))
            found.push_back(shape);
    }
    return found;
}

std::vector<CShape*> AskedOfType(CModelManager& model, int type, CModelingLayer* layer)
{
    std::vector<CShape*> found;
    for (int i = 0; i < model.GetShapeCountOfType(type, layer); ++i)
        found.push_back(model.GetShapeOfType(type, i, layer));
    EXPECT_EQ(model.GetShapeOfType(type, static_cast<int>(found.size()), layer), nullptr);
    EXPECT_EQ(model.GetShapeOfType(type, -1, layer), nullptr);
    return found;
}

TEST_F(ModelManagerTest, ByIndexQueriesFollowEveryChangeOfTheList)
{
    std::vector<std::pair<const char*, std::function<void()>>> steps;
    CTestRoom* kitchen = nullptr;
    CTestRoom* hall = nullptr;
    CBoxShape* note = nullptr;
    steps.emplace_back("adds on two floors", [&] {
        kitchen = AddRoom(TSL_SHAPE_ROOM, "Kitchen");
        note = new CBoxShape(TSL_SHAPE_COMMENT, {}, &m_destroyed);
        m_model.AddComment(note);
        AddRoom(TSL_SHAPE_STAIRWAY, "Stairs");
        m_model.SetCurrentLayer(1);
        hall = AddRoom(TSL_SHAPE_HALLWAY, "Hall");
        m_model.AddRule(new CBoxShape(TSL_SHAPE_RULE, {}, &m_destroyed));
        m_model.SetCurrentLayer(0);
        AddRoom(TSL_SHAPE_CLOSET, "Closet");
    });
    steps.emplace_back("insert at the front of a floor", [&] {
        m_model.GetAllShapes()->InsertInLayer(0, new CTestRoom(TSL_SHAPE_LANDING, "Landing", &m_destroyed), m_upper);
    });
    steps.emplace_back("remove from the middle", [&] { m_model.RemoveRoom(kitchen); });
    steps.emplace_back("reorder", [&] { m_model.GetAllShapes()->Reverse(); });
    steps.emplace_back("replace in place", [&] {
        m_model.GetAllShapes()->ReplaceInLayer(hall, kitchen, m_upper);
    });
    steps.emplace_back("remove a comment by index", [&] { m_model.RemoveCommentAt(0); });
    steps.emplace_back("destroy a floor", [&] { EXPECT_EQ(m_model.RemoveLayer(m_upper), 1); });
    steps.emplace_back("clear", [&] { m_model.ClearShapes(); });

    for (const auto& [name, step] : steps) {
        step();
        for (int type : { TSL_SHAPE_ROOM, TSL_SHAPE_CLOSET, TSL_SHAPE_STAIRWAY, TSL_SHAPE_COMMENT, TSL_SHAPE_RULE }) {
            for (CModelingLayer* layer : { static_cast<CModelingLayer*>(nullptr), TSL_CURRENT_LAYER, m_main })
                EXPECT_EQ(AskedOfType(m_model, type, layer), WalkedOfType(m_model, type, layer))
                    << name << ", type " << type;
        }
    }
    // Detached by the steps, so the model no longer destroys them.
    delete hall;
    delete note;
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

TEST_F(HitTestTest, SideOfAFloorOutlineWithItsNeighbours)
{
    CLineShape* side = nullptr;
    CLineShape* previous = nullptr;
    CLineShape* next = nullptr;
    EXPECT_EQ(m_model.FindRoomSideAt(149, 120, &side, &previous, &next), m_second);
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->GetHead().x, side->GetTail().x);
    EXPECT_EQ(previous->GetTail().x, side->GetHead().x);
    EXPECT_EQ(next->GetHead().y, side->GetTail().y);
    // Inside the second room but on no side of it.
    EXPECT_EQ(m_model.FindRoomSideAt(120, 120, &side, &previous, &next), nullptr);
}

TEST_F(HitTestTest, FirstVisibleWallUnderThePoint)
{
    auto* hidden = new CTestWall(1);
    hidden->m_box = { 150, 50, 160, 150 };
    hidden->m_visible = 0;
    auto* shown = new CTestWall(0);
    shown->m_box = { 150, 50, 160, 150 };
    m_second->m_walls = { hidden, shown };
    CShape* wall = nullptr;
    EXPECT_EQ(m_model.FindWallAt(155, 100, &wall), m_second);
    EXPECT_EQ(wall, shown);
    // The hit test of the plan takes only used walls.
    EXPECT_EQ(m_model.HitTest(nullptr, 155, 100), m_image);
    EXPECT_EQ(m_model.FindWallAt(300, 300, &wall), nullptr);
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
    // A real group does nothing on Destroy: the model, its owner, deletes it.
    auto* group = new CCountedGroup(&m_destroyed);
    m_model.AddRoomGroup(group);
    shapes.push_back(group);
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

namespace {

// Identities for materials and line items: the model only compares them.
CMaterial* Material(int n)
{
    static char storage[8];
    return reinterpret_cast<CMaterial*>(&storage[n]);
}

CLineItem* LineItem(int n)
{
    static char storage[8];
    return reinterpret_cast<CLineItem*>(&storage[n]);
}

CMaterialRegion* Region(CTestSurface* surface, CMaterial* material)
{
    auto* region = new CMaterialRegion(material);
    surface->m_regions.push_back(region);
    return region;
}

// A closet (active) whose floor carries material 0, a used wall with a layer
// of material 1 and a door with line item 0, an unused wall with material 2,
// and an unused ceiling with material 3; a grouped room with material 4 and
// a door with line item 1; an inactive room with material 5.
class MaterialsInUseTest : public ModelManagerTest {
protected:
    CTestRoom* RoomWithFloorMaterial(int type, CMaterial* material)
    {
        auto* room = new CTestRoom(type, "R");
        room->SetFloorBox({ 0, 0, 10, 10 });
        room->m_floor->m_planRegion->Destroy();
        room->m_floor->m_planRegion = new CMaterialRegion(material);
        return room;
    }

    void SetUp() override
    {
        ModelManagerTest::SetUp();
        CTestRoom* closet = RoomWithFloorMaterial(TSL_SHAPE_CLOSET, Material(0));
        auto* used = new CTestWall(1);
        auto* layer = new CTestSurface(TSL_SHAPE_WALLLAYER);
        Region(layer, Material(1));
        used->m_layers.push_back(layer);
        auto* door = new CTestOpening(TSL_SHAPE_DOOR, 300);
        door->m_lineItem = LineItem(0);
        used->m_doors.push_back(door);
        auto* unused = new CTestWall(0);
        auto* unusedLayer = new CTestSurface(TSL_SHAPE_WALLLAYER);
        Region(unusedLayer, Material(2));
        unused->m_layers.push_back(unusedLayer);
        closet->m_walls = { used, unused };
        auto* ceiling = new CTestCeiling(0);
        Region(ceiling, Material(3));
        closet->m_ceiling = ceiling;
        m_model.AddRoom(closet);
        m_closet = closet;

        m_grouped = RoomWithFloorMaterial(TSL_SHAPE_ROOM, Material(4));
        auto* groupWall = new CTestWall(1);
        auto* groupDoor = new CTestOpening(TSL_SHAPE_DOOR, 250);
        groupDoor->m_lineItem = LineItem(1);
        groupWall->m_doors.push_back(groupDoor);
        auto* window = new CTestOpening(TSL_SHAPE_WINDOW, 100);
        window->m_lineItem = LineItem(0);
        groupWall->m_windows.push_back(window);
        m_grouped->m_walls = { groupWall };
        auto* group = new CTestGroup();
        group->m_rooms.push_back(m_grouped);
        m_model.AddRoomGroup(group);

        CTestRoom* inactive = RoomWithFloorMaterial(TSL_SHAPE_ROOM, Material(5));
        inactive->m_active = 0;
        m_model.AddRoom(inactive);
    }
    void TearDown() override { m_grouped->Destroy(); }

    CTestRoom* m_closet = nullptr;
    CTestRoom* m_grouped = nullptr;
};

TEST_F(MaterialsInUseTest, ActiveRoomsOfEveryKindAndGroupedRoomsInOrder)
{
    ASSERT_EQ(m_model.CollectMaterialsInUse(), 3);
    EXPECT_EQ(m_model.GetMaterialInUseAt(0), Material(0));
    EXPECT_EQ(m_model.GetMaterialInUseAt(1), Material(1));
    EXPECT_EQ(m_model.GetMaterialInUseAt(2), Material(4));
}

TEST_F(MaterialsInUseTest, RegionsOfOneMaterialGetTheirCutPlacement)
{
    CObjectList* regions = m_model.GetRegionsOfMaterial(Material(0));
    ASSERT_EQ(regions->GetCount(), 1);
    auto* region = static_cast<CMaterialRegion*>(regions->GetAt(0));
    ASSERT_EQ(region->m_placements.size(), 1u);
    EXPECT_EQ(region->m_placements[0].first, 1);
    EXPECT_EQ(region->m_placements[0].second, 0.0);
    EXPECT_EQ(m_model.GetRegionsOfMaterial(Material(3))->GetCount(), 0);
}

TEST_F(MaterialsInUseTest, FreeAngleFloorTurnsThePatternStartBack)
{
    m_closet->m_floor->m_direction = 8;
    m_closet->m_angle = CShape::Pi() / 2.0;
    auto* region = static_cast<CMaterialRegion*>(m_closet->m_floor->m_planRegion);
    region->SetPosition(100, 0);
    region->m_patternStart = { 100, 50 };
    m_model.GetRegionsOfMaterial(Material(0));
    ASSERT_EQ(region->m_placements.size(), 1u);
    EXPECT_DOUBLE_EQ(region->m_placements[0].second, CShape::Pi() / 2.0);
    // (100, 50) turned by minus a quarter about (100, 0).
    EXPECT_EQ(region->m_frames[0].left, 150);
    EXPECT_EQ(region->m_frames[0].top, 0);
    EXPECT_EQ(region->m_frames[0].right, 100);
    EXPECT_EQ(region->m_frames[0].bottom, 0);
}

TEST_F(MaterialsInUseTest, LineItemsOfOpeningsAndTheirPerimeterQuantity)
{
    ASSERT_EQ(m_model.CollectProjectLineItems(), 2);
    EXPECT_EQ(m_model.GetProjectLineItemAt(0), LineItem(0));
    EXPECT_EQ(m_model.GetProjectLineItemAt(1), LineItem(1));

    // No basis reader: no quantity.
    EXPECT_EQ(m_model.GetLineItemQuantity(LineItem(0)), 0.0);
    m_model.SetQuantityBasisReader([](CLineItem* item) { return item == LineItem(0) ? 2 : 1; });
    // The closet's door and the grouped room's window.
    EXPECT_EQ(m_model.GetLineItemQuantity(LineItem(0)), 400.0);
    EXPECT_EQ(m_model.GetLineItemQuantity(LineItem(1)), 0.0);
    EXPECT_EQ(m_model.GetLineItemQuantity(nullptr), 0.0);
}

// An estimate of every material walks the model once: the same materials and
// lists as a walk per material, each list placed when it is taken, and a part
// its owner drops meanwhile left out.
TEST_F(MaterialsInUseTest, OneWalkGathersTheRegionsOfEveryMaterial)
{
    auto* closetFloor = static_cast<CMaterialRegion*>(m_closet->m_floor->m_planRegion);
    CShape* groupedFloor = m_grouped->m_floor->m_planRegion;
    groupedFloor->SetOwner(m_grouped);
    ASSERT_EQ(m_model.GatherRegionsOfMaterialsInUse(), 3);
    EXPECT_EQ(m_model.GetMaterialInUseAt(0), Material(0));
    EXPECT_EQ(m_model.GetMaterialInUseAt(1), Material(1));
    EXPECT_EQ(m_model.GetMaterialInUseAt(2), Material(4));
    EXPECT_TRUE(closetFloor->m_placements.empty());

    CObjectList* regions = m_model.TakeGatheredRegions(0, Material(0));
    ASSERT_EQ(regions->GetCount(), 1);
    EXPECT_EQ(regions->GetAt(0), closetFloor);
    EXPECT_EQ(closetFloor->m_placements.size(), 1u);
    // The wall layer's wall has no section line: in use, but laid by no list.
    EXPECT_EQ(m_model.TakeGatheredRegions(1, Material(1))->GetCount(), 0);
    EXPECT_EQ(m_model.RemoveOwnerShape(m_grouped, groupedFloor), 1);
    EXPECT_EQ(m_model.TakeGatheredRegions(2, Material(4))->GetCount(), 0);
    // A list is taken once; asked again, or for another material, the model
    // walks afresh.
    EXPECT_EQ(m_model.TakeGatheredRegions(0, Material(0))->GetCount(), 1);
    EXPECT_EQ(m_model.TakeGatheredRegions(2, Material(0))->GetCount(), 1);
    EXPECT_EQ(closetFloor->m_placements.size(), 3u);
    m_model.DropGatheredRegions();
}

// A grouped room that its floor lists as a room too, as a project file read
// back holds it, is laid out and priced once.
TEST_F(MaterialsInUseTest, AGroupedRoomListedOnItsFloorCountsOnce)
{
    m_model.AddRoom(m_grouped);
    EXPECT_EQ(m_model.GetRegionsOfMaterial(Material(4))->GetCount(), 1);
    m_model.SetQuantityBasisReader([](CLineItem*) { return 2; });
    EXPECT_EQ(m_model.GetLineItemQuantity(LineItem(0)), 400.0);
    EXPECT_EQ(m_model.GetLineItemQuantity(LineItem(1)), 250.0);
    m_model.RemoveRoom(m_grouped);
}

} // namespace

namespace {

class CCountingObserver : public CChangeObserver {
public:
    int OnNotify(CShape* subject, int event) override
    {
        m_calls.emplace_back(subject, event);
        return 1;
    }
    int IsTransient() override { return 0; }
    std::vector<std::pair<CShape*, int>> m_calls;
};

TEST_F(ModelManagerTest, HubCountsEveryRoomKindAsInTheModel)
{
    GetFakeMessageWindows();
    CChangeNotifier hub;
    hub.SetModelMembership(&m_model);
    CTestRoom* hall = AddRoom(TSL_SHAPE_HALLWAY, "Hall");
    CTestRoom outside(TSL_SHAPE_CLOSET, "Outside");
    CCountingObserver observer;
    ASSERT_EQ(hub.RegisterObserver(&observer, 4), 1);
    hub.Subscribe(hall, &observer, 4);
    hub.Subscribe(&outside, &observer, 4);

    EXPECT_EQ(hub.Notify(hall, 4, 1), 1);
    EXPECT_EQ(hub.Notify(&outside, 4, 1), 0);
    GetFakeMessageWindows().FlushAll();
    EXPECT_EQ(observer.m_calls, (std::vector<std::pair<CShape*, int>> { { hall, 4 } }));
    hub.UnregisterObject(hall);
    hub.UnregisterObject(&outside);
}

TEST_F(ModelManagerTest, StairwaysAreWatchedByTheEstimatorAndTheTree)
{
    GetFakeMessageWindows();
    CChangeNotifier* hub = GetChangeNotifier();
    CCountingObserver estimator;
    CCountingObserver tree;
    ASSERT_EQ(hub->RegisterObserver(&estimator, 0x77), 1);
    ASSERT_EQ(hub->RegisterObserver(&tree, 0x47), 1);
    m_model.SetLayoutEstimator(&estimator);
    InstallModelTreeListener(&tree);

    CTestRoom* stairs = AddRoom(TSL_SHAPE_STAIRWAY, "Stairs");
    hub->NotifyNow(stairs, 2);
    EXPECT_EQ(estimator.m_calls.size(), 1u);
    EXPECT_EQ(tree.m_calls.size(), 1u);
    // The model itself reports to the estimator when it is cleared.
    m_model.ClearModel();
    GetFakeMessageWindows().FlushAll();
    ASSERT_FALSE(estimator.m_calls.empty());
    EXPECT_EQ(estimator.m_calls.back().first, m_model.GetHubSubject());
    InstallModelTreeListener(nullptr);
    hub->UnregisterObject(&estimator);
    hub->UnregisterObject(&tree);
}

} // namespace

namespace {

TEST(ModelSingletonTest, LinksTheHubTheLayerNamesAndTheEstimator)
{
    GetFakeMessageWindows();
    CModelManager* model = GetModelManager();
    CLayerNameList* names = GetLayerNameList();
    ASSERT_EQ(names->AddLayer("Singleton Floor", 1, 1), 1);
    ASSERT_EQ(names->SelectLayer("Singleton Floor"), 1);
    EXPECT_EQ(model->GetCurrentLayer()->GetName(), "Singleton Floor");

    auto* closet = new CTestRoom(TSL_SHAPE_CLOSET, "Closet");
    model->AddRoom(closet);
    EXPECT_EQ(model->ContainsShape(TSL_SHAPE_ROOM, closet), 1);
    EXPECT_EQ(names->CountShapes("Singleton Floor"), 1);

    names->RemoveLayer("Singleton Floor");
    EXPECT_EQ(model->GetLayerCount(), names->GetCount());
    EXPECT_EQ(model->GetAllShapes()->GetCount(), 0);
    GetFakeMessageWindows().FlushAll();
}

// Says so and ends the process when it is freed while a floor still uses it.
class CWatchedMaterial : public CMaterial {
public:
    ~CWatchedMaterial() override
    {
        if (IsUsed()) {
            std::fputs("a material was freed while a floor of the model still used it\n", stderr);
            std::_Exit(1);
        }
    }
};

// The program makes the model before anything reads a material; at exit the
// model still gives back its floors' uses before the database frees them.
TEST(ModelManagerExitTest, MaterialsOutliveTheModelsFloorsAtExit)
{
    ExpectInFreshProcess([] {
        CModelManager* model = GetModelManager();
        model->AddLayer("Main Floor", 1, 1);
        model->SetCurrentLayer(0);
        auto* material = new CWatchedMaterial();
        if (!GetMaterialDatabase()->Add(material))
            return 2;
        std::vector<TslPoint> corners = { { 0, 0 }, { 10000, 0 }, { 10000, 8000 }, { 0, 8000 } };
        CObjectList points;
        for (TslPoint& corner : corners)
            points.Add(&corner);
        CRoomShape* room = GetShapeFactory()->CreateRoom(0, 0, &points);
        points.RemoveAll();
        room->GetFloor()->SetMaterial(material);
        model->AddRoom(room);
        return material->IsUsed() ? 0 : 3;
    });
}

} // namespace
