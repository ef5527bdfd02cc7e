#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/FrameTestSupport.h"
#include "app/MainFrame.h"
#include "FloorPlan/MenuMgr.h"
#include "FloorPlan/PlanTestSupport.h"
#include "TslModel/document/ModelManager.h"

#include <QAction>
#include <QMenu>

namespace {

using PopupCommands = FrameTest;

QAction* Row(QMenu* menu, const char* caption)
{
    for (QAction* item : menu->actions()) {
        if (item->text() == QString::fromUtf8(caption) && item->menu() == nullptr) {
            return item;
        }
    }
    return nullptr;
}

TEST_F(PopupCommands, RoomPropertiesOpensOneSheetPerSelectedRoomInTurn)
{
    CMainFrame frame;
    GetMenuMgr()->SetShowsMenus(false);
    CModelManager* model = GetModelManager();
    model->Select(AddRectangleRoom(2000, 2000, 6000, 6000));
    model->Select(AddRectangleRoom(20000, 2000, 6000, 6000));
    ASSERT_TRUE(GetMenuMgr()->BuildPopupMenu(TslPlanMenu::Room));
    QAction* properties = Row(GetMenuMgr()->GetMenu(), "Properties");
    ASSERT_TRUE(properties != nullptr && properties->isEnabled());
    m_dialogs.ThenReject();
    m_dialogs.ThenReject();
    properties->trigger();
    EXPECT_EQ(m_dialogs.Seen(), (std::vector<QString> { "Room Properties", "Room Properties" }));
    EXPECT_EQ(m_dialogs.Pending(), 0u);
}

TEST_F(PopupCommands, SetWallLayerWantsAWallLayerAndTheTileRowOpensItsDialog)
{
    CMainFrame frame;
    CModelManager* model = GetModelManager();
    model->Select(AddRectangleRoom(2000, 2000, 6000, 6000));
    ASSERT_TRUE(GetMenuMgr()->BuildPopupMenu(TslPlanMenu::Surface));
    QAction* wallLayer = Row(GetMenuMgr()->GetMenu(), "Set Wall Layer...");
    ASSERT_NE(wallLayer, nullptr);
    EXPECT_TRUE(frame.Commands().HasHandler(TslCmd::kCmdSetWallLayer));
    EXPECT_FALSE(wallLayer->isEnabled()) << "a room is selected, no wall layer";
    m_dialogs.ThenReject();
    EXPECT_TRUE(frame.Commands().Trigger(TslCmd::kCmdSetTilePattern));
    EXPECT_EQ(m_dialogs.Seen(), std::vector<QString> { "Set Tile Pattern" });
}

TEST_F(PopupCommands, AreasPerimetersOpensOnTheSelectedRoom)
{
    CMainFrame frame;
    GetMenuMgr()->SetShowsMenus(false);
    GetModelManager()->Select(AddRectangleRoom(2000, 2000, 6000, 6000));
    ASSERT_TRUE(GetMenuMgr()->BuildPopupMenu(TslPlanMenu::Room));
    QAction* areas = Row(GetMenuMgr()->GetMenu(), "Areas/Perimeters");
    ASSERT_TRUE(areas != nullptr && areas->isEnabled());
    m_dialogs.ThenReject();
    areas->trigger();
    EXPECT_EQ(m_dialogs.Seen(), std::vector<QString> { "Areas and Perimeters" });
}

} // namespace
