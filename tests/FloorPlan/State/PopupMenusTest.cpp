#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/MenuAccessKeys.h"
#include "FloorPlan/MenuCommandTarget.h"
#include "FloorPlan/MenuMgr.h"
#include "FloorPlan/Dialogs/DoorSettingsDlg.h"
#include "FloorPlan/MenuRowTable.h"
#include "FloorPlan/State/DeleteHoleState.h"
#include "FloorPlan/State/PlanSimulation.h"
#include "FloorPlan/State/RectHoleState.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/Actions/PopupCommands.h"
#include "TslModel/document/LayerNameList.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/plan/StairwayShape.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "materials/Material.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/SystemSetting.h"
#include "TslModel/document/ViewFlags.h"
#include "projectfile/ModelManagerStore.h"
#include "projectfile/ModelingXml.h"
#include "projectfile/ProjectState.h"
#include "FloorPlan/Command/CommandSupport.h"

#include "projectfile/SectionTestSupport.h"
#include "support/ScriptedDialogRunner.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The main window as the menus see it: the ids it can run, and what it ran.
class CFakeCommandTarget : public CMenuCommandTarget {
public:
    CFakeCommandTarget() { MenuCommandTargetSlot::Install(this); }
    ~CFakeCommandTarget() { MenuCommandTargetSlot::Install(nullptr); }
    bool IsCommandEnabled(int id) override { return m_enabled.count(id) != 0; }
    void RunCommand(int id) override { m_ran.push_back(id); }

    std::set<int> m_enabled;
    std::vector<int> m_ran;
};

// One line per item: its caption ("-" for a separator, "▸" before a
// sub-menu's caption) and, for plain items, "" or " (grey)".
std::vector<std::string> Rows(QMenu* menu)
{
    std::vector<std::string> rows;
    for (QAction* item : menu->actions()) {
        if (item->isSeparator()) {
            rows.push_back("-");
        } else if (item->menu() != nullptr) {
            rows.push_back("▸" + item->text().toStdString());
        } else {
            rows.push_back(item->text().toStdString() + (item->isEnabled() ? "" : " (grey)"));
        }
    }
    return rows;
}

QMenu* SubMenu(QMenu* menu, const char* caption)
{
    for (QAction* item : menu->actions()) {
        if (item->menu() != nullptr && item->text() == QString::fromUtf8(caption)) {
            return item->menu();
        }
    }
    return nullptr;
}

QAction* Item(QMenu* menu, const char* caption)
{
    for (QAction* item : menu->actions()) {
        if (item->text() == QString::fromUtf8(caption)) {
            return item;
        }
        if (item->menu() != nullptr) {
            if (QAction* found = Item(item->menu(), caption)) {
                return found;
            }
        }
    }
    return nullptr;
}

// A takeoff image that remembers whether it is laid over the plan.
class CTestImage : public CShape, public CModelBackgroundImage {
public:
    int GetType() override { return TSL_SHAPE_BACKGROUNDIMAGE; }
    TslRect GetBoundingRect() override { return { 0, 0, 1000, 1000 }; }
    int GetMovable() override { return m_movable; }
    void SetMovable(int movable) override { m_movable = movable; }
    void SetOverlay(int overlay) override { m_overlay = overlay; }
    int GetOverlay() override { return m_overlay; }

    int m_movable = 1;
    int m_overlay = 0;
};

class PopupMenusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // What the main window runs of the forwarded rows of these menus.
        m_target.m_enabled = { 57643, 57644, 57635, 57634, 57637, 41798, 1430 };
        SetProjectModified(0);
    }

    QMenu* RightClickMenu(const TslPoint& at)
    {
        const int shown = GetMenuMgr()->GetShownCount();
        m_plan.RightClick(at);
        return GetMenuMgr()->GetShownCount() == shown + 1 ? GetMenuMgr()->GetMenu() : nullptr;
    }

    static TslPoint Centre(CShape* shape)
    {
        const TslRect box = shape->GetBoundingRect();
        return { (box.left + box.right) / 2, (box.top + box.bottom) / 2 };
    }

    CPlanSimulation m_plan;
    CFakeCommandTarget m_target;
};

TEST_F(PopupMenusTest, TheRoomMenuOfARoomWithoutMaterialOffersOnlyWhatCanRun)
{
    CRoomShape* room = m_plan.AddRoom(2000, 4000, 6000, 6000);
    room->GetFloor()->SetMaterial(nullptr);
    QMenu* menu = RightClickMenu(Centre(room));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuMgr()->GetShownMenu(), TslPlanMenu::Room);
    const std::vector<std::string> rows = Rows(menu);
    const std::vector<std::string> expected = { "▸Shape Edit", "-", "▸Seam Edit", "-", "Undo (grey)", "Redo (grey)",
        "-", "Cut", "Copy", "▸Paste", "Delete", "-", "Set Tile Pattern  (grey)", "Set Pattern Start (grey)",
        "Center Pattern (grey)", "Set Layout Direction... (grey)", rows[16], "Areas/Perimeters (grey)",
        "Save to Template (grey)", "-", "Properties" };
    EXPECT_EQ(rows, expected) << "nothing to undo, no material; rows no window runs yet are grey";
    EXPECT_TRUE(rows[16].rfind("Hide Wall/Ceiling", 0) == 0 || rows[16].rfind("Show Wall/Ceiling", 0) == 0)
        << rows[16];

    const std::vector<std::string> shapeEdit = { "Deactivate", "-", "Rotate 90 Degree Clockwise",
        "Rotate 90 Degree Counter-clockwise", "Rotate Arbitrary...", "-", "Add Rectangular Hole",
        "Add Circle Hole", "Add Free-drawing Hole", "Delete Hole", "-", "Merge Room (grey)" };
    EXPECT_EQ(Rows(SubMenu(menu, "Shape Edit")), shapeEdit) << "one room: nothing to merge";
    const std::vector<std::string> seamEdit = { "Add Length Seam (grey)", "Add T-seam (grey)", "-",
        "Delete Seam (grey)", "-", "Switch Seam Side (grey)", "Switch Layout Direction (grey)", "-",
        "Change Steps Per Break... (grey)" };
    EXPECT_EQ(Rows(SubMenu(menu, "Seam Edit")), seamEdit) << "no estimate";
    const std::vector<std::string> paste
        = { "Paste  (grey)", "Paste Mirrored By X (grey)", "Paste Mirrored By Y (grey)" };
    EXPECT_EQ(Rows(SubMenu(menu, "Paste")), paste) << "an empty clipboard";

    Item(menu, "Properties")->trigger();
    EXPECT_EQ(m_target.m_ran, std::vector<int> { 1430 }) << "the main window opens the property sheet";
}

TEST_F(PopupMenusTest, TheEmptyPlanMenuHasNoTakeoffRowWithoutAnImage)
{
    QMenu* menu = RightClickMenu({ 3000, 3000 });
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuMgr()->GetShownMenu(), TslPlanMenu::EmptySpace);
    const std::vector<std::string> rows = { "Dimension", "-", "Undo (grey)", "Redo (grey)", "-", "▸Paste" };
    EXPECT_EQ(Rows(menu), rows);

    auto* image = new CTestImage;
    GetModelManager()->AddBackgroundImage(image);
    ASSERT_TRUE(GetMenuMgr()->BuildPopupMenu(TslPlanMenu::EmptySpace));
    menu = GetMenuMgr()->GetMenu();
    ASSERT_NE(Item(menu, "Show/Hide Takeoff Image"), nullptr);
    EXPECT_FALSE(Item(menu, "Show/Hide Takeoff Image")->isEnabled()) << "nobody runs it yet";
    Item(menu, "Dimension")->trigger();
    EXPECT_EQ(m_target.m_ran, std::vector<int> { 41798 });
}

TEST_F(PopupMenusTest, OverlayTwiceLeavesTheImagesAndTheCaptionAsTheyWere)
{
    auto* first = new CTestImage;
    auto* second = new CTestImage;
    GetModelManager()->AddBackgroundImage(first);
    GetModelManager()->AddBackgroundImage(second);
    GetModelManager()->Select(first);
    ASSERT_TRUE(GetMenuMgr()->BuildPopupMenu(TslPlanMenu::TakeoffImage));
    Item(GetMenuMgr()->GetMenu(), "Overlay Drawings")->trigger();
    EXPECT_EQ(first->GetOverlay() + second->GetOverlay(), 2);
    EXPECT_EQ(IsProjectModified(), 1);
    ASSERT_TRUE(GetMenuMgr()->BuildPopupMenu(TslPlanMenu::TakeoffImage));
    QAction* underlay = Item(GetMenuMgr()->GetMenu(), "Underlay Drawings");
    ASSERT_NE(underlay, nullptr);
    underlay->trigger();
    EXPECT_EQ(first->GetOverlay() + second->GetOverlay(), 0);
    EXPECT_EQ(TslPopup::GetOverlayFlag(), 0);
    ASSERT_TRUE(GetMenuMgr()->BuildPopupMenu(TslPlanMenu::TakeoffImage));
    EXPECT_NE(Item(GetMenuMgr()->GetMenu(), "Overlay Drawings"), nullptr);
}

TEST_F(PopupMenusTest, DeleteWallLayerLeavesTheWallOneLayer)
{
    CRoomShape* room = m_plan.AddRoom(2000, 4000, 6000, 6000);
    CWallShape* wall = room->GetWallAt(0);
    ASSERT_NE(wall, nullptr);
    wall->GetLayerManager()->SetCount(2);
    wall->GetLayerManager()->FitToWall();
    ASSERT_EQ(wall->GetLayerManager()->GetCount(), 2);
    GetModelManager()->Select(wall->GetLayerManager()->GetLayerAt(1));
    ASSERT_TRUE(GetMenuMgr()->BuildPopupMenu(TslPlanMenu::Surface));
    QAction* remove = Item(GetMenuMgr()->GetMenu(), "Delete Wall Layer");
    ASSERT_TRUE(remove != nullptr && remove->isEnabled());
    remove->trigger();
    EXPECT_EQ(wall->GetLayerManager()->GetCount(), 1);
    EXPECT_EQ(IsProjectModified(), 1);
    GetCommandManager()->Undo();
    EXPECT_EQ(wall->GetLayerManager()->GetCount(), 2) << "one undo step";
}

TEST_F(PopupMenusTest, AFreeDrawnHoleIsCutOutOfTheFloorUnderItAsOneStep)
{
    CRoomShape* room = m_plan.AddRoom(2000, 2000, 60000, 60000);
    QMenu* menu = RightClickMenu(Centre(room));
    ASSERT_NE(menu, nullptr);
    QAction* hole = Item(menu, "Add Free-drawing Hole");
    ASSERT_TRUE(hole != nullptr && hole->isEnabled());
    hole->trigger();
    const int undo = GetCommandManager()->GetUndoCount();
    for (const TslPoint& corner : std::vector<TslPoint> { { 10000, 10000 }, { 30000, 10000 }, { 30000, 30000 },
             { 10000, 30000 }, { 10000, 10000 } }) {
        m_plan.Click(corner);
    }
    EXPECT_TRUE(CPlanSimulation::InSelectState());
    EXPECT_EQ(room->GetFloor()->GetFloorHoleCount(), 1);
    EXPECT_EQ(GetModelManager()->GetRoomCount(TSL_CURRENT_LAYER), 1) << "no room is drawn";
    EXPECT_EQ(GetCommandManager()->GetUndoCount(), undo + 1);
}

// The hole rows of the room's Shape Edit menu start the hole tools.
TEST_F(PopupMenusTest, TheHoleRowsStartTheirTools)
{
    CRoomShape* room = m_plan.AddRoom(2000, 2000, 60000, 60000);
    const std::vector<std::pair<const char*, CDrawState*>> rows
        = { { "Add Rectangular Hole", GetRectHoleState() }, { "Delete Hole", GetDeleteHoleState() } };
    for (const auto& [caption, state] : rows) {
        QMenu* menu = RightClickMenu(Centre(room));
        ASSERT_NE(menu, nullptr);
        QAction* row = Item(SubMenu(menu, "Shape Edit"), caption);
        ASSERT_TRUE(row != nullptr && row->isEnabled()) << caption;
        row->trigger();
        EXPECT_EQ(GetStateDrawMgr()->GetActiveState(), state) << caption;
        GetStateDrawMgr()->SetState(GetStateDrawMgr()->GetDefaultState(), 0);
    }
}

// What the seam rows offer for a selection: the roll rows need a valid
// estimate and roll goods only; the steps row stairways only.
struct SeamRowCase {
    const char* name;
    int estimate;
    std::vector<int> floors; // material types of selected rooms, -1 for a stairway
    bool switchSeam;
    bool steps;
};

class SeamRowsTest : public PopupMenusTest, public ::testing::WithParamInterface<SeamRowCase> {
protected:
    void TearDown() override
    {
        GetViewFlags()->SetEstimateState(0);
        for (CShape* shape : m_floors) {
            AsRoom(shape)->GetFloor()->SetMaterial(nullptr);
        }
    }
    std::vector<CShape*> m_floors;
    CMaterial m_materials[5];
};

TEST_P(SeamRowsTest, RollAndStepsRowsFollowTheSelection)
{
    int x = 2000;
    for (int type : GetParam().floors) {
        CShape* shape = nullptr;
        if (type < 0) {
            shape = GetShapeFactory()->CreateStairway(x, 4000, 4000, 1000, 200, 10);
            GetModelManager()->AddStairway(shape);
        } else {
            shape = m_plan.AddRoom(x, 4000, 6000, 6000);
            m_materials[type].SetType(type);
            AsRoom(shape)->GetFloor()->SetMaterial(&m_materials[type]);
            m_floors.push_back(shape);
        }
        GetModelManager()->Select(shape);
        x += 20000;
    }
    GetViewFlags()->SetEstimateState(GetParam().estimate);
    ASSERT_TRUE(GetMenuMgr()->BuildPopupMenu(TslPlanMenu::Room));
    QMenu* menu = GetMenuMgr()->GetMenu();
    EXPECT_EQ(Item(menu, "Switch Seam Side")->isEnabled(), GetParam().switchSeam);
    EXPECT_EQ(Item(menu, "Switch Layout Direction")->isEnabled(), GetParam().switchSeam);
    EXPECT_EQ(Item(menu, "Change Steps Per Break...")->isEnabled(), GetParam().steps);
}

const SeamRowCase kSeamRowCases[] = {
    { "CarpetWithoutEstimate", 0, { CMaterial::kCarpet }, false, false },
    { "CarpetAndVinyl", 1, { CMaterial::kCarpet, CMaterial::kVinyl }, true, false },
    { "CarpetAndHardwood", 1, { CMaterial::kCarpet, CMaterial::kHardwood }, false, false },
    { "StairwaysOnly", 1, { -1, -1 }, false, true },
    { "StairwayWithARoom", 1, { -1, CMaterial::kCarpet }, true, false },
    { "StairwayWithoutEstimate", 0, { -1 }, false, false },
};

INSTANTIATE_TEST_SUITE_P(PopupMenus, SeamRowsTest, ::testing::ValuesIn(kSeamRowCases),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupMenusTest, DeactivateTogglesEachSelectedRoomOnItsOwn)
{
    CRoomShape* active = m_plan.AddRoom(2000, 4000, 6000, 6000);
    CRoomShape* inactive = m_plan.AddRoom(20000, 4000, 6000, 6000);
    inactive->SetActiveFlag(0);
    GetModelManager()->Select(active);
    GetModelManager()->Select(inactive);
    ASSERT_TRUE(GetMenuMgr()->BuildPopupMenu(TslPlanMenu::Room));
    QAction* toggle = Item(GetMenuMgr()->GetMenu(), "Deactivate");
    ASSERT_TRUE(toggle != nullptr && toggle->isEnabled()) << "one of them active: the caption stays";
    toggle->trigger();
    EXPECT_EQ(active->GetActiveFlag(), 0);
    EXPECT_EQ(inactive->GetActiveFlag(), 1);
    EXPECT_EQ(IsProjectModified(), 1);
    GetModelManager()->Deselect(active);
    ASSERT_TRUE(GetMenuMgr()->BuildPopupMenu(TslPlanMenu::Room));
    EXPECT_NE(Item(GetMenuMgr()->GetMenu(), "Deactivate"), nullptr) << "all selected rooms active";
    GetModelManager()->ClearSelection();
    GetModelManager()->Select(active);
    ASSERT_TRUE(GetMenuMgr()->BuildPopupMenu(TslPlanMenu::Room));
    EXPECT_NE(Item(GetMenuMgr()->GetMenu(), "Activate"), nullptr) << "none active";
}

TEST_F(PopupMenusTest, WallCeilingHidesWhatIsShownAndShowsWhatIsHidden)
{
    CRoomShape* first = m_plan.AddRoom(2000, 4000, 6000, 6000);
    CRoomShape* second = m_plan.AddRoom(20000, 4000, 6000, 6000);
    GetModelManager()->Select(first);
    GetModelManager()->Select(second);
    auto caption = [] {
        EXPECT_TRUE(GetMenuMgr()->BuildPopupMenu(TslPlanMenu::Room));
        for (const char* text : { "Hide Wall/Ceiling", "Show Wall/Ceiling" }) {
            if (Item(GetMenuMgr()->GetMenu(), text) != nullptr) {
                return std::string(text);
            }
        }
        return std::string();
    };
    const std::string before = caption();
    ASSERT_FALSE(before.empty());
    Item(GetMenuMgr()->GetMenu(), before.c_str())->trigger();
    EXPECT_NE(caption(), before);
    Item(GetMenuMgr()->GetMenu(), caption().c_str())->trigger();
    EXPECT_EQ(caption(), before);
    EXPECT_EQ(IsProjectModified(), 1);
}

int g_layoutDirectionRuns = 0;

CCommand* CountLayoutDirectionRun(CShapeSet* arguments)
{
    auto* shapes = reinterpret_cast<CObjectList*>(arguments->GetAt(0));
    g_layoutDirectionRuns += shapes != nullptr ? shapes->GetCount() : 0;
    return nullptr;
}

TEST_F(PopupMenusTest, SetLayoutDirectionIsOfferedOnlyWithItsDialogCommand)
{
    CRoomShape* room = m_plan.AddRoom(2000, 4000, 6000, 6000);
    CMaterial carpet;
    carpet.SetType(CMaterial::kCarpet);
    room->GetFloor()->SetMaterial(&carpet);
    GetModelManager()->Select(room);
    ASSERT_TRUE(GetMenuMgr()->BuildPopupMenu(TslPlanMenu::Room));
    EXPECT_FALSE(Item(GetMenuMgr()->GetMenu(), "Set Layout Direction...")->isEnabled());
    GetCommandManager()->RegisterCommand("Set Layout Direction...", &CountLayoutDirectionRun);
    ASSERT_TRUE(GetMenuMgr()->BuildPopupMenu(TslPlanMenu::Room));
    QAction* row = Item(GetMenuMgr()->GetMenu(), "Set Layout Direction...");
    EXPECT_TRUE(row->isEnabled());
    g_layoutDirectionRuns = 0;
    row->trigger();
    EXPECT_EQ(g_layoutDirectionRuns, 1) << "the command gets the selection";
    GetCommandManager()->RegisterCommand("Set Layout Direction...", nullptr);
    room->GetFloor()->SetMaterial(nullptr);
}

TEST_F(PopupMenusTest, DoorPropertiesWriteBackOnOkOnly)
{
    CRoomShape* room = m_plan.AddRoom(2000, 4000, 6000, 6000);
    CWallShape* wall = room->GetWallAt(0);
    const TslPoint mid = wall->GetSide()->GetMidPoint();
    CDoorShape* door = GetShapeFactory()->CreateDoor(mid.x, mid.y, 100, 900, 2000, 0, room, wall);
    wall->AddDoor(door, nullptr);
    GetModelManager()->Select(door);
    CScriptedDialogRunner dialogs;
    dialogs.Then([](QDialog& dialog) {
        static_cast<CDoorSettingsDlg&>(dialog).SetWidth(1200);
        dialog.reject();
    });
    dialogs.Then([](QDialog& dialog) {
        static_cast<CDoorSettingsDlg&>(dialog).SetWidth(1200);
        dialog.accept();
    });
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(GetMenuMgr()->BuildPopupMenu(TslPlanMenu::DoorWindow));
        QAction* properties = Item(GetMenuMgr()->GetMenu(), "Properties");
        ASSERT_TRUE(properties != nullptr && properties->isEnabled());
        properties->trigger();
        EXPECT_EQ(door->GetWidth(), run == 0 ? 900 : 1200);
        EXPECT_EQ(IsProjectModified(), run);
    }
    EXPECT_EQ(dialogs.Seen(), (std::vector<QString> { "Door Settings", "Door Settings" }));
}

class MergeRoomTest : public PopupMenusTest {
protected:
    // Rooms of 6000 square in a row, each gap `gap` wide.
    std::vector<CRoomShape*> Row(int count, int gap)
    {
        std::vector<CRoomShape*> rooms;
        for (int i = 0; i < count; ++i) {
            rooms.push_back(m_plan.AddRoom(2000 + i * (6000 + gap), 4000, 6000, 6000));
            GetModelManager()->Select(rooms.back());
        }
        return rooms;
    }
    QAction* MergeItem()
    {
        EXPECT_TRUE(GetMenuMgr()->BuildPopupMenu(TslPlanMenu::Room));
        return Item(GetMenuMgr()->GetMenu(), "Merge Room");
    }
};

TEST_F(MergeRoomTest, RoomsApartCannotBeMerged)
{
    Row(2, 20000);
    ASSERT_NE(MergeItem(), nullptr);
    EXPECT_FALSE(MergeItem()->isEnabled());
}

TEST_F(MergeRoomTest, ThreeRoomsWhoseWallsTouchBecomeOneRoomInOneUndoStep)
{
    const int wall = GetSystemSetting()->GetDefWallThick();
    const std::vector<CRoomShape*> rooms = Row(3, 2 * wall);
    // A door on the outside of the first room, one on the wall it shares
    // with the second, and a second layer on the first room's top wall.
    CWallShape* top = nullptr;
    CWallShape* shared = nullptr;
    for (int i = 0; i < rooms[0]->GetWallCount(); ++i) {
        CWallShape* candidate = rooms[0]->GetWallAt(i);
        const TslPoint mid = candidate->GetSide()->GetMidPoint();
        if (mid.y == 4000) {
            top = candidate;
        } else if (mid.x == 8000) {
            shared = candidate;
        }
    }
    ASSERT_TRUE(top != nullptr && shared != nullptr);
    for (CWallShape* host : { top, shared }) {
        const TslPoint mid = host->GetSide()->GetMidPoint();
        host->AddDoor(GetShapeFactory()->CreateDoor(mid.x, mid.y, 100, 900, 2000, 0, rooms[0], host), nullptr);
    }
    top->GetLayerManager()->SetCount(2);
    top->GetLayerManager()->FitToWall();
    QAction* merge = MergeItem();
    ASSERT_TRUE(merge != nullptr && merge->isEnabled()) << "rooms whose walls touch";
    const int undo = GetCommandManager()->GetUndoCount();
    merge->trigger();
    CModelManager* model = GetModelManager();
    ASSERT_EQ(model->GetRoomCount(TSL_CURRENT_LAYER), 1);
    const TslRect box = model->GetRoomAt(0, TSL_CURRENT_LAYER)->GetBoundingRect();
    EXPECT_EQ(box.left, 2000);
    EXPECT_EQ(box.right, 2000 + 3 * 6000 + 4 * wall) << "the walls between them become floor";
    auto* merged = static_cast<CRoomShape*>(model->GetRoomAt(0, TSL_CURRENT_LAYER));
    int doors = 0;
    int layered = 0;
    for (int i = 0; i < merged->GetWallCount(); ++i) {
        doors += merged->GetWallAt(i)->GetDoorCount();
        layered += merged->GetWallAt(i)->GetLayerManager()->GetCount() > 1 ? 1 : 0;
    }
    EXPECT_EQ(doors, 1) << "the outside door stays, the one between the rooms goes with its wall";
    EXPECT_EQ(layered, 1) << "the top wall keeps its layers";
    EXPECT_EQ(GetCommandManager()->GetUndoCount(), undo + 1);
    GetCommandManager()->Undo();
    EXPECT_EQ(model->GetRoomCount(TSL_CURRENT_LAYER), 3);
}

// Undo of a merge puts back exactly the rooms that went in, and redo gives
// the room of the first run: the whole saved plan is compared, with the
// selection, since a room put back at the end of its layer or without its
// openings and layers saves differently.
struct MergeUndoCase {
    const char* name;
    // Rooms of 40000 square (wider than the roll, so that their floors have
    // seams) at 2000 + column * (40000 + 2 walls) + dx, 4000 + dy, selected in
    // this order; an unselected room far off is drawn after the
    // first, so that the drawing order counts.
    struct Room {
        int column;
        int dx;
        int dy;
    };
    std::vector<Room> rooms;
    // Openings and second wall layers, by room and side ('t', 'r', 'b', 'l').
    struct Opening {
        int room;
        char side;
        bool window;
    };
    std::vector<Opening> openings;
    std::vector<std::pair<int, char>> layered;
    bool onSecondFloor = false;
};

void PrintTo(const MergeUndoCase& c, std::ostream* out)
{
    *out << c.name;
}

class MergeRoomUndoTest : public MergeRoomTest, public ::testing::WithParamInterface<MergeUndoCase> {
protected:
    void SetUp() override
    {
        MergeRoomTest::SetUp();
        InstallModelManagerStore();
        // The saved plan names its floors from the layer name list; the
        // simulation made its floor in the model alone.
        NameLayers({ "Main Floor" });
        GetViewFlags()->SetEstimateState(1);
    }
    void TearDown() override
    {
        GetViewFlags()->SetEstimateState(0);
        NameLayers({});
        SetModelingStore(nullptr);
    }

    // The name list's entries, set without touching the model's layers.
    static void NameLayers(const std::vector<std::string>& names)
    {
        CLayerNameList* list = GetLayerNameList();
        list->SetLayerModel(nullptr);
        std::string name;
        while (list->GetAt(0, &name, nullptr, nullptr) != 0)
            list->RemoveLayer(name);
        for (const std::string& entry : names)
            list->AddLayer(entry, 1, 1);
        if (!names.empty())
            list->SelectLayer(names.front());
        list->SetLayerModel(GetModelManager()->GetLayerLink());
    }

    // A 12' carpet; it outlives every room and command of the tests.
    static CMaterial& Carpet()
    {
        static CMaterial carpet;
        carpet.SetType(CMaterial::kCarpet);
        return carpet;
    }

    static CWallShape* WallOn(CRoomShape* room, char side)
    {
        const TslRect box = room->GetFloor()->GetBoundingRect();
        for (int i = 0; i < room->GetWallCount(); ++i) {
            CWallShape* wall = room->GetWallAt(i);
            const TslPoint mid = wall->GetSide()->GetMidPoint();
            if ((side == 't' && mid.y == box.top) || (side == 'b' && mid.y == box.bottom)
                || (side == 'l' && mid.x == box.left) || (side == 'r' && mid.x == box.right))
                return wall;
        }
        return nullptr;
    }

    static std::string SavedPlan()
    {
        std::string text = FormatNode(WriteModelingXml(GetModelingStore()));
        for (CShape* shape : GetSelectedShapes())
            text += "\nselected " + std::to_string(GetModelManager()->GetAllShapes()->Find(shape));
        return text;
    }
};

TEST_P(MergeRoomUndoTest, UndoRestoresTheRoomsAndRedoTheMergedRoom)
{
    const MergeUndoCase& c = GetParam();
    CModelManager* model = GetModelManager();
    if (c.onSecondFloor) {
        GetLayerNameList()->AddLayer("Second Floor", 1, 1);
        GetLayerNameList()->SelectLayer("Second Floor");
        m_plan.AddRoom(2000, 300000, 6000, 6000)->SetName("Upstairs");
        GetLayerNameList()->SelectLayer("Main Floor");
        m_plan.AddRoom(2000, 4000, 6000, 6000)->SetName("Downstairs");
        GetLayerNameList()->SelectLayer("Second Floor");
    }
    const int wall = GetSystemSetting()->GetDefWallThick();
    std::vector<CRoomShape*> rooms;
    for (const MergeUndoCase::Room& at : c.rooms) {
        constexpr int kSide = 40000;
        CRoomShape* room = m_plan.AddRoom(2000 + at.column * (kSide + 2 * wall) + at.dx, 4000 + at.dy, kSide, kSide);
        room->SetName("Room " + std::to_string(rooms.size() + 1));
        room->SetActiveFlag(rooms.size() == 1 ? 0 : 1);
        room->GetFloor()->SetMaterial(&Carpet());
        rooms.push_back(room);
        if (rooms.size() == 1)
            m_plan.AddRoom(2000, 200000, 6000, 6000)->SetName("Apart");
    }
    for (const MergeUndoCase::Opening& opening : c.openings) {
        CRoomShape* room = rooms[static_cast<std::size_t>(opening.room)];
        CWallShape* host = WallOn(room, opening.side);
        ASSERT_NE(host, nullptr);
        const TslPoint mid = host->GetSide()->GetMidPoint();
        if (opening.window) {
            host->AddWindow(GetShapeFactory()->CreateWindow(mid.x, mid.y, 100, 1200, 1000, 900, 0, 0, host, room));
        } else {
            host->AddDoor(GetShapeFactory()->CreateDoor(mid.x, mid.y, 100, 900, 2000, 0, room, host), nullptr);
        }
    }
    for (const auto& [index, side] : c.layered) {
        CWallShape* host = WallOn(rooms[static_cast<std::size_t>(index)], side);
        ASSERT_NE(host, nullptr);
        host->GetLayerManager()->SetCount(2);
        host->GetLayerManager()->FitToWall();
    }
    for (CRoomShape* room : rooms)
        model->Select(room);

    const int roomCount = model->GetRoomCount(TSL_CURRENT_LAYER);
    const std::string before = SavedPlan();
    QAction* merge = MergeItem();
    ASSERT_TRUE(merge != nullptr && merge->isEnabled());
    merge->trigger();
    ASSERT_EQ(model->GetRoomCount(TSL_CURRENT_LAYER), roomCount - static_cast<int>(rooms.size()) + 1);
    const std::string merged = SavedPlan();
    ASSERT_NE(merged, before);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first undo" : "second undo");
        GetCommandManager()->Undo();
        EXPECT_EQ(SavedPlan(), before);
        GetCommandManager()->Redo();
        EXPECT_EQ(SavedPlan(), merged);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MergeRoomUndoTest,
    ::testing::Values(MergeUndoCase { "TwoRoomsTouching", { { 0, 0, 0 }, { 1, 0, 0 } }, {}, {} },
        MergeUndoCase { "TwoRoomsOverlapping", { { 0, 0, 0 }, { 0, 20000, 10000 } }, {}, {} },
        MergeUndoCase { "ThreeRoomsInAChain", { { 0, 0, 0 }, { 2, 0, 0 }, { 1, 0, 0 } }, {}, {} },
        MergeUndoCase { "OpeningsOnInnerAndOuterWalls", { { 0, 0, 0 }, { 1, 0, 0 } },
            { { 0, 't', false }, { 0, 'r', false }, { 1, 'b', true }, { 1, 'l', true } }, {} },
        MergeUndoCase { "WallLayersOnInnerAndOuterWalls", { { 0, 0, 0 }, { 1, 0, 0 } }, {},
            { { 0, 't' }, { 1, 'l' }, { 1, 'b' } } },
        MergeUndoCase { "OnTheSecondFloor", { { 0, 0, 0 }, { 1, 0, 0 } }, { { 1, 'r', false } }, { { 0, 'l' } },
            true }),
    [](const ::testing::TestParamInfo<MergeUndoCase>& info) { return std::string(info.param.name); });

// Every plan menu shown can be worked from the keyboard: each item and
// submenu has a key, no two in one menu the same.
void ExpectOwnKeys(const QString& where, QMenu* menu, QStringList& faults)
{
    QSet<QChar> used;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible() || action->text().isEmpty())
            continue;
        const QChar key = CMenuAccessKeys::KeyOf(action->text());
        if (key.isNull() || used.contains(key))
            faults.append(where + QStringLiteral(": ") + action->text());
        used.insert(key);
        if (action->menu() != nullptr)
            ExpectOwnKeys(where + QStringLiteral(" > ") + action->text(), action->menu(), faults);
    }
}

TEST_F(PopupMenusTest, EveryPlanMenuHasAKeyOnEachItem)
{
    m_plan.AddRoom(2000, 4000, 6000, 6000);
    QStringList faults;
    for (TslPlanMenu kind : { TslPlanMenu::Comment, TslPlanMenu::Dimension, TslPlanMenu::DoorWindow,
             TslPlanMenu::WallSection, TslPlanMenu::Surface, TslPlanMenu::PlanRegion, TslPlanMenu::Stairway,
             TslPlanMenu::Room, TslPlanMenu::TakeoffImage, TslPlanMenu::ArcMode, TslPlanMenu::EmptySpace }) {
        if (!GetMenuMgr()->BuildPopupMenu(kind))
            continue;
        QMenu* menu = GetMenuMgr()->GetMenu();
        ASSERT_NE(menu, nullptr);
        CMenuAccessKeys::Assign(menu);
        ExpectOwnKeys(QStringLiteral("menu %1").arg(static_cast<int>(kind)), menu, faults);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();

    // Keys given are kept, and the rest go around them.
    QMenu own;
    own.addAction(QStringLiteral("&Paste"));
    own.addAction(QStringLiteral("Properties"));
    own.addAction(QStringLiteral("Paste Mirrored By X"));
    own.addAction(QStringLiteral("Smith && Sons"));
    CMenuAccessKeys::Assign(&own);
    const QList<QAction*> items = own.actions();
    EXPECT_EQ(items[0]->text(), QStringLiteral("&Paste"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("P&roperties"));
    EXPECT_EQ(items[2]->text(), QStringLiteral("Paste &Mirrored By X"));
    EXPECT_EQ(items[3]->text(), QStringLiteral("Smith && Sons"));
}

} // namespace
