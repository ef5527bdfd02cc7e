#include "FloorPlan/Panels/LayerSettingsDlg.h"
#include "FloorPlan/Panels/LayerTabCtrl.h"
#include "FloorPlan/PlanTestSupport.h"
#include "TslModel/document/LayerNameList.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelingLayer.h"
#include "core/StringTable.h"
#include "platform/MainFrameRefresh.h"
#include "support/FakeMessageBox.h"
#include "support/ScriptedDialogRunner.h"

#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Counts the tab rebuilds the layer actions ask the main frame for, and
// rebuilds the tab bar from the layers as the frame does.
class CountingFrame : public CMainFrameRefresh {
public:
    explicit CountingFrame(QTabBar* tabs)
        : m_tabs(tabs)
    {
        MainFrameRefreshSlot::Install(this);
    }
    ~CountingFrame() override { MainFrameRefreshSlot::Install(nullptr); }
    void UpdateZoomCombo() override { }
    void RefreshLayerTabs() override
    {
        ++m_refreshed;
        while (m_tabs->count() > 0)
            m_tabs->removeTab(0);
        for (int i = 0; i < GetModelManager()->GetLayerCount(); ++i)
            m_tabs->addTab(QString::fromStdString(GetModelManager()->GetLayerAt(i)->GetName()));
    }
    int Refreshed() const { return m_refreshed; }

private:
    QTabBar* m_tabs;
    int m_refreshed = 0;
};

void ClearLayers()
{
    GetModelManager()->ClearModel();
    CLayerNameList* names = GetLayerNameList();
    std::string name;
    int visible = 0;
    int enabled = 0;
    while (names->GetCount() > 0 && names->GetAt(0, &name, &visible, &enabled) != 0)
        names->RemoveLayer(name);
}

// A plan of three floors, the first current, under a shown tab bar.
class LayerTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearLayers();
        for (const char* name : { "Main Floor", "Basement", "Attic" })
            GetLayerNameList()->AddLayer(name, 1, 1);
        GetLayerNameList()->SelectLayer("Main Floor");
        m_frame.RefreshLayerTabs();
        m_tabs.setExpanding(false);
        m_tabs.resize(400, 30);
        m_tabs.show();
    }
    void TearDown() override { ClearLayers(); }

    void RightClickTab(int index)
    {
        QTest::mousePress(&m_tabs, Qt::RightButton, Qt::NoModifier, m_tabs.tabRect(index).center());
    }
    static std::vector<std::string> LayerNames()
    {
        std::vector<std::string> names;
        for (int i = 0; i < GetModelManager()->GetLayerCount(); ++i)
            names.push_back(GetModelManager()->GetLayerAt(i)->GetName());
        return names;
    }
    static std::string Text(unsigned int id) { return GetTslString(id); }

    CLayerTabCtrl m_tabs;
    CountingFrame m_frame { &m_tabs };
    CFakeMessageBox m_boxes;
    CScriptedDialogRunner m_dialogs;
};

TEST_F(LayerTabTest, ARightClickOnATabOpensTheMenuForThatTabAndBesideThemNothing)
{
    RightClickTab(2);
    EXPECT_EQ(m_tabs.GetRightClickedIndex(), 2);
    ASSERT_NE(m_tabs.GetPopupMenu(), nullptr);
    EXPECT_TRUE(m_tabs.GetPopupMenu()->isVisible());
    // The words of the rows; their access keys are the menu manager's.
    std::vector<QString> texts;
    // The texts as read, without their access-key marks.
    for (QAction* action : m_tabs.GetPopupMenu()->actions())
        texts.push_back(action->text().remove(QLatin1Char('&')));
    EXPECT_EQ(texts, (std::vector<QString> { "Add Layer", "Edit Layer", "Delete Layer" }));
    m_tabs.GetPopupMenu()->hide();

    QTest::mousePress(&m_tabs, Qt::RightButton, Qt::NoModifier, QPoint(395, 15));
    EXPECT_EQ(m_tabs.GetRightClickedIndex(), 2) << "beside the tabs the previous tab stays";
    EXPECT_FALSE(m_tabs.GetPopupMenu()->isVisible());

    // The chosen row acts on the right-clicked tab.
    m_tabs.GetPopupMenu()->actions().at(2)->trigger();
    EXPECT_EQ(LayerNames(), (std::vector<std::string> { "Main Floor", "Basement" }));
}

// The desktop follows the right press with a context-menu event; the tab
// bar keeps it, so that the window around it opens no menu of its own over
// the tab's.
TEST_F(LayerTabTest, TheContextMenuEventStopsAtTheTabs)
{
    QMainWindow window;
    auto* bar = new QToolBar(&window);
    CLayerTabCtrl tabs(bar);
    bar->addWidget(&tabs);
    window.addToolBar(Qt::BottomToolBarArea, bar);
    bool windowMenu = false;
    window.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&window, &QWidget::customContextMenuRequested, [&] { windowMenu = true; });
    window.show();
    for (const QPoint at : { QPoint(5, 5), QPoint(395, 5) }) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, tabs.mapToGlobal(at));
        QCoreApplication::sendEvent(&tabs, &event);
        EXPECT_TRUE(event.isAccepted());
    }
    EXPECT_FALSE(windowMenu);
}

TEST_F(LayerTabTest, DeleteRefusesTheCurrentLayerAndALayerWithShapes)
{
    RightClickTab(0);
    m_tabs.DeleteLayer();
    EXPECT_EQ(m_boxes.Last().text, Text(41494)) << "the current layer, though empty";

    GetModelManager()->SetCurrentLayer(1);
    AddRectangleRoom(0, 0, 3000, 3000);
    GetModelManager()->SetCurrentLayer(0);
    RightClickTab(1);
    m_tabs.DeleteLayer();
    EXPECT_EQ(m_boxes.Last().text, Text(41495));
    EXPECT_EQ(LayerNames().size(), 3u);

    const int refreshed = m_frame.Refreshed();
    RightClickTab(2);
    m_tabs.DeleteLayer();
    EXPECT_EQ(LayerNames(), (std::vector<std::string> { "Main Floor", "Basement" })) << "asked nothing first";
    EXPECT_EQ(m_tabs.count(), 2);
    EXPECT_EQ(m_frame.Refreshed(), refreshed + 1);
}

TEST_F(LayerTabTest, AddLayerMakesTheLayerAndCancelStillRebuildsTheTabs)
{
    m_dialogs.Then([](QDialog& dialog) {
        auto& settings = dynamic_cast<CLayerSettingsDlg&>(dialog);
        EXPECT_TRUE(settings.EnableCheck()->isChecked());
        EXPECT_TRUE(settings.VisibleCheck()->isChecked());
        EXPECT_TRUE(settings.NameEdit()->text().isEmpty());
        QTest::keyClicks(settings.NameEdit(), "Garage");
        settings.VisibleCheck()->setChecked(false);
        settings.accept();
    });
    m_tabs.NewLayer();
    ASSERT_EQ(LayerNames().back(), "Garage");
    EXPECT_EQ(GetModelManager()->GetLayerAt(3)->GetVisible(), 0);
    EXPECT_EQ(m_tabs.tabText(3), QStringLiteral("Garage"));

    const int refreshed = m_frame.Refreshed();
    m_dialogs.ThenReject();
    m_tabs.NewLayer();
    EXPECT_EQ(LayerNames().size(), 4u);
    EXPECT_EQ(m_frame.Refreshed(), refreshed + 1);
}

struct RenameCase {
    const char* name;
    const char* typed;
    unsigned int refusal; // 0: accepted
};

class LayerRename : public LayerTabTest, public ::testing::WithParamInterface<RenameCase> { };

TEST_P(LayerRename, EditLayerChecksTheTypedNameAsTyped)
{
    const RenameCase& c = GetParam();
    bool closed = true;
    m_dialogs.Then([&](QDialog& dialog) {
        auto& settings = dynamic_cast<CLayerSettingsDlg&>(dialog);
        EXPECT_EQ(settings.NameEdit()->text(), QStringLiteral("Basement"));
        settings.NameEdit()->setText(QString::fromUtf8(c.typed));
        settings.accept();
        closed = !settings.isVisible();
    });
    RightClickTab(1);
    m_tabs.EditLayer();
    if (c.refusal == 0) {
        EXPECT_TRUE(closed);
        EXPECT_TRUE(m_boxes.GetShown().empty());
        EXPECT_EQ(LayerNames()[1], c.typed);
        EXPECT_EQ(m_tabs.tabText(1), QString::fromUtf8(c.typed));
    } else {
        EXPECT_FALSE(closed) << "the dialog stays open";
        EXPECT_EQ(m_boxes.Last().text, Text(c.refusal));
        EXPECT_EQ(LayerNames()[1], "Basement");
    }
}

INSTANTIATE_TEST_SUITE_P(Names, LayerRename,
    ::testing::Values(RenameCase { "OwnName", "Basement", 0 }, RenameCase { "OwnNameWithBlanks", " Basement ", 0 },
        RenameCase { "NewName", "Cellar", 0 }, RenameCase { "AnotherLayersName", "Attic", 41493 },
        RenameCase { "BlanksOnly", "   ", 41492 }, RenameCase { "Empty", "", 41492 }),
    [](const ::testing::TestParamInfo<RenameCase>& info) { return std::string(info.param.name); });

} // namespace
