#include "FloorPlan/RoomTemplateStore.h"
#include "FloorPlan/Panels/RoomTemplateList.h"
#include "FloorPlan/Panels/RoomTemplatePanel.h"
#include "FloorPlan/Panels/TemplateFiles.h"
#include "FloorPlan/Panels/TemplateThumbList.h"
#include "FloorPlan/State/PlanSimulation.h"
#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/AppFolders.h"
#include "core/StringTable.h"
#include "platform/MessageBox.h"
#include "support/FakeMessageBox.h"
#include "support/TempHome.h"

#include <QDeadlineTimer>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A rectangular room of the name, in no plan.
CRoomShape* MakeRoom(const std::string& name, int width = 36576, int height = 30480)
{
    std::vector<TslPoint> points = { { 0, 0 }, { width, 0 }, { width, height }, { 0, height } };
    CObjectList corners;
    for (TslPoint& point : points)
        corners.Add(&point);
    CRoomShape* room = GetShapeFactory()->CreateRoom(0, 0, &corners);
    room->SetName(name);
    return room;
}

// The template panel under a fresh temporary home.
class RoomTemplateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitAppFolders();
        m_panel.resize(200, 400);
        m_panel.show();
    }
    void TearDown() override
    {
        m_panel.RemoveAllGroups();
        InitAppFolders();
    }

    fs::path Root() const { return CRoomTemplatePanel::TemplateRoot(); }
    fs::path DefaultFolder() const { return Root() / "Room Templates"; }
    CTemplateThumbList* Group() const { return m_panel.GetGroupAt(0); }
    CRoomTemplateList* Templates() const { return Group()->GetTemplateList(); }
    // Saves rooms of the names as templates of the open group.
    void Save(const std::vector<std::string>& names)
    {
        for (const std::string& name : names) {
            CRoomShape* room = MakeRoom(name);
            ASSERT_EQ(m_panel.SaveRoomAsTemplate(room), 1) << name;
            room->Destroy();
        }
    }
    // The template files of the folder, by name.
    static std::vector<std::string> Files(const fs::path& folder)
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    bool WaitForTemplates(int count) const
    {
        return QTest::qWaitFor([this, count] { return Templates() != nullptr && Templates()->GetCount() >= count; },
            5000);
    }

    CTempHome m_home;
    CFakeMessageBox m_boxes;
    CRoomTemplatePanel m_panel;
};

TEST_F(RoomTemplateTest, WithoutSettingsOrSubfoldersOneEmptyRoomTemplatesGroupIsShown)
{
    fs::create_directories(Root() / "Kitchens");
    m_panel.LoadFolders();
    ASSERT_EQ(m_panel.GetGroupCount(), 1) << "a subfolder of no registered kind makes no group";
    EXPECT_EQ(Group()->GetKind(), "Room Templates");
    EXPECT_EQ(fs::path(Group()->GetFolder()), DefaultFolder());
    EXPECT_TRUE(fs::is_directory(DefaultFolder()));
    EXPECT_EQ(Group()->count(), 0);
    EXPECT_EQ(m_panel.GetOpenContent(), Group());
    EXPECT_FALSE(m_panel.RemoveGroup(1)) << "an index equal to the count";
    EXPECT_EQ(m_panel.GetGroupCount(), 1);
}

TEST_F(RoomTemplateTest, SavingARoomWritesItsFileAndShowsItsThumbnail)
{
    m_panel.LoadFolders();
    Save({ "Den" });
    EXPECT_EQ(Files(DefaultFolder()), std::vector<std::string> { "Den.rmt" });
    ASSERT_EQ(Group()->count(), 1);
    EXPECT_EQ(Group()->item(0)->text(), QStringLiteral("Den"));
    const QImage thumbnail = Group()->item(0)->icon().pixmap(48, 48).toImage();
    ASSERT_EQ(thumbnail.size(), QSize(48, 48));
    int drawn = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
            drawn += thumbnail.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
    EXPECT_GT(drawn, 20) << "the room painter drew the room";
    EXPECT_EQ(thumbnail.pixel(0, 0), qRgb(255, 255, 255)) << "a margin around the room";

    // The plan's commands reach the open group through the template store.
    CRoomShape* again = MakeRoom("Den");
    EXPECT_EQ(SaveRoomAsTemplate(again), 1);
    again->Destroy();
    EXPECT_EQ(Files(DefaultFolder()), (std::vector<std::string> { "Den.rmt", "Den1.rmt" })) << "a unique name";

    // Written out and read back by a new scan, on the worker.
    m_panel.SaveFolders();
    m_panel.LoadFolders();
    ASSERT_TRUE(WaitForTemplates(2));
    EXPECT_EQ(Group()->item(0)->text(), QStringLiteral("Den"));
    EXPECT_EQ(Group()->item(1)->text(), QStringLiteral("Den1"));
}

TEST_F(RoomTemplateTest, RenameAndDeleteActOnTheFiles)
{
    m_panel.LoadFolders();
    Save({ "Den", "Hall" });
    EXPECT_EQ(Templates()->RenameTemplate(0, "  Study "), 1);
    EXPECT_EQ(Files(DefaultFolder()), (std::vector<std::string> { "Hall.rmt", "Study.rmt" }));
    EXPECT_EQ(Templates()->GetAt(0)->GetName(), "Study");
    EXPECT_EQ(Templates()->RenameTemplate(0, "Study"), 1) << "its own name";
    EXPECT_EQ(Templates()->RenameTemplate(0, "Hall"), 0) << "another template's name";
    EXPECT_EQ(Templates()->RenameTemplate(0, "   "), 0);
    EXPECT_EQ(Templates()->RenameTemplate(5, "Den"), 0);
    EXPECT_EQ(Files(DefaultFolder()), (std::vector<std::string> { "Hall.rmt", "Study.rmt" }));

    EXPECT_EQ(Templates()->DeleteTemplate(1), 1);
    EXPECT_EQ(Files(DefaultFolder()), std::vector<std::string> { "Study.rmt" });
    EXPECT_EQ(Templates()->DeleteTemplate(1), 0);
}

TEST_F(RoomTemplateTest, EditingALabelRenamesTheTemplateOrRefusesAndEditsAgain)
{
    m_panel.LoadFolders();
    Save({ "Den", "Hall" });
    auto edit = [this](const QString& text) {
        Group()->setCurrentRow(0);
        Group()->editItem(Group()->item(0));
        QLineEdit* editor = nullptr;
        for (QLineEdit* line : Group()->findChildren<QLineEdit*>())
            editor = line->isVisible() ? line : editor;
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };
    edit(QStringLiteral(" Study "));
    EXPECT_EQ(Group()->item(0)->text(), QStringLiteral("Study"));
    EXPECT_EQ(Files(DefaultFolder()), (std::vector<std::string> { "Hall.rmt", "Study.rmt" }));
    EXPECT_TRUE(m_boxes.GetShown().empty());

    edit(QStringLiteral("Hall"));
    EXPECT_EQ(m_boxes.Last().text, GetTslString(41503));
    EXPECT_EQ(Group()->item(0)->text(), QStringLiteral("Study"));
    const auto editorShown = [this] {
        for (QLineEdit* line : Group()->findChildren<QLineEdit*>())
            if (line->isVisible())
                return true;
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(editorShown, 2000)) << "the label editor opens again";
    for (QLineEdit* line : Group()->findChildren<QLineEdit*>())
        if (line->isVisible())
            QTest::keyClick(line, Qt::Key_Escape);
    QTest::qWait(20);
    edit(QString());
    EXPECT_EQ(m_boxes.Last().text, GetTslString(41504));
    EXPECT_EQ(Files(DefaultFolder()), (std::vector<std::string> { "Hall.rmt", "Study.rmt" }));
}

TEST_F(RoomTemplateTest, DeletingThreeSelectedThumbnailsRemovesTheirThreeFiles)
{
    m_panel.LoadFolders();
    Save({ "A", "B", "C", "D", "E" });
    for (int row : { 0, 2, 3 })
        Group()->item(row)->setSelected(true);
    m_boxes.QueueAnswer(IDNO);
    Group()->setFocus();
    QTest::keyClick(Group(), Qt::Key_Delete);
    EXPECT_EQ(Files(DefaultFolder()).size(), 5u) << "answered No";
    m_boxes.QueueAnswer(IDYES);
    QTest::keyClick(Group(), Qt::Key_Delete);
    EXPECT_EQ(Files(DefaultFolder()), (std::vector<std::string> { "B.rmt", "E.rmt" }));
    ASSERT_EQ(Group()->count(), 2);
    EXPECT_EQ(Group()->item(1)->text(), QStringLiteral("E"));
    EXPECT_EQ(Templates()->GetAt(1)->GetName(), "E");
}

struct UnsafeName {
    const char* name;
    const char* text;
};

class UnsafeTemplateName : public RoomTemplateTest, public ::testing::WithParamInterface<UnsafeName> { };

TEST_P(UnsafeTemplateName, NeverBecomesAFileName)
{
    m_panel.LoadFolders();
    const std::string name = GetParam().text;
    EXPECT_FALSE(IsSafeTemplateName(name));
    EXPECT_EQ(TemplateFilePath(DefaultFolder().string(), name), "");
    CRoomShape* room = MakeRoom(name);
    EXPECT_EQ(m_panel.SaveRoomAsTemplate(room), 0);
    room->Destroy();
    Save({ "Den" });
    EXPECT_EQ(Templates()->RenameTemplate(0, name), 0);
    EXPECT_EQ(Files(DefaultFolder()), std::vector<std::string> { "Den.rmt" });
    EXPECT_EQ(Files(Root()), (std::vector<std::string> { "Room Templates" })) << "nothing beside the folder";
}

INSTANTIATE_TEST_SUITE_P(Names, UnsafeTemplateName,
    ::testing::Values(UnsafeName { "ParentFolder", "../x" }, UnsafeName { "DotDot", ".." },
        UnsafeName { "Hidden", ".den" }, UnsafeName { "Slash", "a/b" }, UnsafeName { "Backslash", "a\\b" }),
    [](const ::testing::TestParamInfo<UnsafeName>& info) { return std::string(info.param.name); });

struct IniCase {
    const char* name;
    const char* key;
    // Relative to the temporary root; empty: a relative path as it stands.
    const char* folder;
    bool used;
};

class TemplateIni : public RoomTemplateTest, public ::testing::WithParamInterface<IniCase> { };

TEST_P(TemplateIni, OnlyRegisteredKindsOverWritableFoldersMakeGroups)
{
    const IniCase& c = GetParam();
    CTempHome::WriteFile(m_home.Root() / "blocker", "a file, not a folder");
    const std::string folder
        = std::string(c.folder).empty() ? std::string("relative/folder") : (m_home.Root() / c.folder).string();
    CTempHome::WriteFile(CRoomTemplatePanel::IniPath(), std::string("[folder]\n") + c.key + "=" + folder + "\n");
    m_panel.LoadFolders();
    ASSERT_EQ(m_panel.GetGroupCount(), 1);
    EXPECT_EQ(Group()->GetKind(), "Room Templates");
    if (c.used) {
        EXPECT_EQ(Group()->GetFolder(), folder);
        EXPECT_TRUE(fs::is_directory(folder)) << "made when missing";
    } else {
        EXPECT_EQ(fs::path(Group()->GetFolder()), DefaultFolder());
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, TemplateIni,
    ::testing::Values(IniCase { "RoomTemplatesFolder", "Room Templates", "mine", true },
        IniCase { "UnregisteredKind", "Kitchens", "mine", false },
        IniCase { "RelativeFolder", "Room Templates", "", false },
        IniCase { "FolderUnderAFile", "Room Templates", "blocker/mine", false }),
    [](const ::testing::TestParamInfo<IniCase>& info) { return std::string(info.param.name); });

TEST_F(RoomTemplateTest, AScanBuildsTheRoomsBetweenEventsAndEditsKeepTheirNotifications)
{
    m_panel.LoadFolders();
    constexpr int kTemplates = 12;
    for (int i = 0; i < kTemplates; ++i)
        Save({ "Room" + std::to_string(10 + i) });
    CTempHome::WriteFile(DefaultFolder() / "broken.rmt", "<model type=");
    CTempHome::WriteFile(DefaultFolder() / "other.rmt", "<project/>");

    // Between any two events of the scan, an edit's notifications pass.
    CChangeNotifier* hub = GetChangeNotifier();
    m_panel.LoadFolders();
    int turns = 0;
    // Bounded by time, not turns: a loaded machine may starve the reading
    // thread while this loop spins through many empty passes.
    const QDeadlineTimer deadline(60000);
    while (Templates()->GetCount() < kTemplates || Templates()->IsScanning()) {
        ASSERT_EQ(hub->EnableNotifications(1), 1) << "never off between two events";
        ++turns;
        QCoreApplication::processEvents();
        ASSERT_FALSE(deadline.hasExpired()) << "the scan ends";
    }
    EXPECT_GT(turns, 1) << "the files were read while the events went on";
    EXPECT_EQ(Templates()->GetCount(), kTemplates) << "damaged files add nothing";
}

TEST_F(RoomTemplateTest, DroppingAThumbnailOnThePlanAddsTheRoomThere)
{
    CPlanSimulation plan;
    plan.View().move(0, 0);
    m_panel.move(2100, 0);
    m_panel.LoadFolders();
    Save({ "Den" });
    const TslPoint at { 4000, 3200 };
    const QPoint screen = plan.View().viewport()->mapToGlobal(plan.Pixel(at));
    EXPECT_EQ(Templates()->DropTemplate(0, m_panel.mapToGlobal(QPoint(5, 5))), 0) << "not over the plan";
    ASSERT_EQ(Templates()->DropTemplate(0, screen), 1);
    ASSERT_EQ(GetModelManager()->GetRoomCount(nullptr), 1);
    CShape* room = GetModelManager()->GetRoomAt(0, nullptr);
    EXPECT_EQ(room->GetAbsolutePosition().x, at.x);
    EXPECT_EQ(room->GetAbsolutePosition().y, at.y);
    EXPECT_EQ(plan.UndoCount(), 1);
    EXPECT_EQ(Templates()->GetCount(), 1) << "the template stays";
}

} // namespace

namespace {

TEST_F(RoomTemplateTest, SaveToTemplateSavesTheSelectedRoomsAndSkipsTheRest)
{
    CPlanSimulation plan;
    m_panel.LoadFolders();
    CRoomShape* den = plan.AddRoom(0, 0, 36576, 30480);
    CRoomShape* hall = plan.AddRoom(40000, 0, 12000, 30480);
    CRoomShape* skipped = plan.AddRoom(0, 40000, 12000, 12000);
    den->SetName("Den");
    hall->SetName("Hall");
    skipped->SetName("Skipped");
    GetModelManager()->Select(hall);
    GetModelManager()->Select(den);
    EXPECT_EQ(m_panel.SaveSelectedRooms(), 2);
    EXPECT_EQ(Files(DefaultFolder()), (std::vector<std::string> { "Den.rmt", "Hall.rmt" }));
    ASSERT_EQ(Group()->count(), 2);
    EXPECT_EQ(Group()->item(0)->text(), QStringLiteral("Hall")) << "in selection order";
    EXPECT_EQ(GetModelManager()->GetRoomCount(nullptr), 3) << "the plan keeps its rooms";
}

} // namespace
