#include "FloorPlan/MenuCommandTarget.h"
#include "FloorPlan/MenuMgr.h"
#include "FloorPlan/MenuRowTable.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_ran;

void RunFirst()
{
    g_ran.push_back("first");
}

void RunSecond()
{
    g_ran.push_back("second");
}

void GreyIt(CMenuMgrBase* manager, TslMenuRow* row)
{
    manager->EnableItemById(row->owner, row->id, false);
}

class CRecordingTarget : public CMenuCommandTarget {
public:
    CRecordingTarget() { MenuCommandTargetSlot::Install(this); }
    ~CRecordingTarget() { MenuCommandTargetSlot::Install(nullptr); }
    bool IsCommandEnabled(int) override { return true; }
    void RunCommand(int id) override { m_ran.push_back(id); }
    std::vector<int> m_ran;
};

std::vector<std::string> Captions(QMenu* menu)
{
    std::vector<std::string> captions;
    for (QAction* item : menu->actions()) {
        captions.push_back(item->isSeparator() ? "-" : item->text().toStdString());
    }
    return captions;
}

TslMenuRow g_inner[] = {
    { "Same", 7, nullptr, nullptr, nullptr, nullptr },
    { "Forward", 9, nullptr, nullptr, nullptr, nullptr },
    { nullptr, 0, nullptr, nullptr, nullptr, nullptr },
};

TslMenuRow g_outer[] = {
    { "-", 0, nullptr, nullptr, nullptr, nullptr },
    { "Twice", 5, nullptr, &RunFirst, nullptr, nullptr },
    { "Inner", 0, g_inner, nullptr, nullptr, nullptr },
    { "Same", 8, nullptr, nullptr, nullptr, nullptr },
    { "Twice", 5, nullptr, &RunSecond, &GreyIt, nullptr },
    { nullptr, 0, nullptr, nullptr, nullptr, nullptr },
};

TEST(MenuMgr, BuildsRowsInOrderAndRoutesTheChosenIdToItsLastRow)
{
    CRecordingTarget target;
    CMenuMgr manager;
    CMenuRowTable source(g_outer);
    QMenu* menu = manager.BuildPopupMenu(&source);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Captions(menu), (std::vector<std::string> { "-", "Twice", "Inner", "Same", "Twice" }))
        << "a leading separator stays";
    QMenu* inner = menu->actions()[2]->menu();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(Captions(inner), (std::vector<std::string> { "Same", "Forward" }));
    EXPECT_EQ(g_outer[2].owner, inner) << "a sub-menu row owns its sub-menu";
    EXPECT_FALSE(menu->actions()[1]->isEnabled()) << "the later row's update greys both items of its id";

    g_ran.clear();
    manager.OnMenuCommand(5);
    EXPECT_EQ(g_ran, std::vector<std::string> { "second" });
    inner->actions()[1]->trigger();
    EXPECT_EQ(target.m_ran, std::vector<int> { 9 }) << "a row without an action goes to the main window";

    manager.RenameItemByText(menu, "Same", "Other");
    EXPECT_EQ(inner->actions()[0]->text(), "Other") << "renamed at every depth";
    EXPECT_EQ(menu->actions()[3]->text(), "Other");
    manager.RemoveItemsByText(menu, "Other");
    EXPECT_EQ(Captions(menu), (std::vector<std::string> { "-", "Twice", "Inner", "Twice" }));
    EXPECT_EQ(Captions(inner), std::vector<std::string> { "Forward" });
}

TEST(MenuMgr, WithoutAMainWindowARowWithoutActionIsGrey)
{
    CMenuMgr manager;
    CMenuRowTable source(g_inner);
    QMenu* menu = manager.BuildPopupMenu(&source);
    EXPECT_FALSE(menu->actions()[1]->isEnabled());
    EXPECT_TRUE(CMenuMgr().BuildPopupMenu(static_cast<CMenuSource*>(nullptr))->actions().isEmpty());
}

} // namespace
