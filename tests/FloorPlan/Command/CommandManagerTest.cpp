#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/Command.h"
#include "FloorPlan/Command/HandleCommandHost.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/HandleSet.h"
#include "TslModel/LineShape.h"
#include "TslModel/PointHandle.h"
#include "TslModel/PolygonShape.h"
#include "TslModel/ShapeFactory.h"
#include "core/ObjectList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::intptr_t> g_madeWith;
int g_executed = 0;

class CRecordingCommand : public CCommand {
public:
    void Execute() override { ++g_executed; }
    void Undo() override { }
    std::string GetName() override { return "Move Side"; }
    int IsUndoable() override { return 1; }
};

CCommand* MakeRecording(CShapeSet* arguments)
{
    g_madeWith.clear();
    for (int i = 0; i < arguments->GetCount(); ++i)
        g_madeWith.push_back(arguments->GetAt(i));
    return new CRecordingCommand;
}

class CommandManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallHandleCommandHost();
        GetCommandManager()->ClearRequests();
        g_madeWith.clear();
        g_executed = 0;
    }
    void TearDown() override
    {
        InstallEditHandleHost(nullptr);
        GetCommandManager()->Clear();
    }
};

TEST_F(CommandManagerTest, SideHandleReleaseReachesTheManagerAsOneNamedRequest)
{
    std::vector<TslPoint> corners = { { 0, 0 }, { 10000, 0 }, { 10000, 5000 }, { 0, 5000 } };
    CObjectList list;
    for (TslPoint& p : corners)
        list.Add(&p);
    CPolygonShape* rectangle = GetShapeFactory()->CreatePolygon(0, 0, &list, nullptr, nullptr, 0);
    CHandleSet set;
    set.SetOutline(rectangle);
    CObjectList* built = set.BuildHandles();
    auto* top = static_cast<CEditHandle*>(built->GetAt(1)); // side handle of the top side
    top->EndDrag(6000, 800);

    const auto& requests = GetCommandManager()->GetRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].name, "Move Side");
    EXPECT_EQ(requests[0].appendToGroup, 0);
    ASSERT_EQ(requests[0].arguments.size(), 5u);
    EXPECT_EQ(requests[0].arguments[0], 0);
    EXPECT_EQ(requests[0].arguments[1], 800);
    EXPECT_EQ(requests[0].arguments[2], CommandArg(rectangle->GetSideAt(0)));

    for (int i = 0; i < built->GetCount(); ++i)
        static_cast<CShape*>(built->GetAt(i))->Destroy();
    rectangle->Destroy();
}

TEST_F(CommandManagerTest, RegisteredFactoryGetsTheArgumentsAndNamesMatchExactly)
{
    CommandManager* manager = GetCommandManager();
    manager->RegisterCommand("Move Side", &MakeRecording);
    CShapeSet set;
    set.Add(7);
    set.Add(-3);
    manager->ExecuteByName("move side", &set, 0);
    EXPECT_EQ(g_executed, 0);
    manager->ExecuteByName("Move Side", &set, 0);
    EXPECT_EQ(g_executed, 1);
    EXPECT_EQ(g_madeWith, (std::vector<std::intptr_t> { 7, -3 }));
    EXPECT_EQ(set.GetAt(2), 0);
    EXPECT_EQ(set.GetAt(-1), 0);
    manager->RegisterCommand("Move Side", nullptr);
}

} // namespace
