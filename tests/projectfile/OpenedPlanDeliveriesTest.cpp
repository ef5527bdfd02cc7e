// Who hears what, and in which order, after a project opens. The hub walks a
// subject's entries in the order they were made and each entry's observers
// in the order they were attached, so how a room's parts subscribe while the
// file is read (the room watched when made and again when added, a border
// subscribing its floor's plan region) shows in the order of every delivery.
// The kept drawings of ProjectReopenTest (a border among them) are opened,
// every delivery of the open's batch is recorded by the shapes' kinds, and
// then every part of every room reports each value at once, delivered at
// once and as a batch, each delivery recorded by name. The records are kept
// beside the drawings; with TSL_WRITE_REOPEN_FILES set to a folder the test
// writes them there instead of comparing.

#include "MaterialSectionFixture.h"
#include "TempFolder.h"

#include "TslModel/document/LayerNameList.h"
#include "TslModel/document/ModelListener.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/notify/ChangeObserver.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/plan/walls/WindowShape.h"
#include "projectfile/ModelManagerStore.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectState.h"
#include "support/FakeMessageBox.h"
#include "support/FirstDifference.h"
#include "support/FakeMessageWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

std::string KeptFile(const std::string& name)
{
    return std::string(TSL_TEST_DATA_DIR) + "/projectfile/reopen/" + name;
}

// Stands for the model tree's listener, which the windows install.
class CTreeListener : public CChangeObserver {
public:
    int OnNotify(CShape*, int) override { return 1; }
    int IsTransient() override { return 0; }
};

// Every delivery, one line each: the subject, the value, the observer.
class CDeliveryLog {
public:
    static void Record(void* context, CShape* subject, CChangeObserver* observer, int value)
    {
        auto* log = static_cast<CDeliveryLog*>(context);
        log->m_text += log->Name(subject) + " " + std::to_string(value) + " -> " + log->Name(observer) + "\n";
    }

    void AddName(CChangeObserver* object, const std::string& name)
    {
        if (object != nullptr && m_names.emplace(object, name).second)
            m_named.push_back(object);
    }
    std::string Name(CChangeObserver* object) const
    {
        const auto it = m_names.find(object);
        if (it != m_names.end())
            return it->second;
        auto* shape = dynamic_cast<CShape*>(object);
        return shape != nullptr ? "kind " + std::to_string(shape->GetType()) : "observer";
    }
    std::vector<CShape*> NamedShapes() const
    {
        std::vector<CShape*> shapes;
        for (CChangeObserver* object : m_named) {
            if (auto* shape = dynamic_cast<CShape*>(object))
                shapes.push_back(shape);
        }
        return shapes;
    }

    std::string m_text;

private:
    std::map<CChangeObserver*, std::string> m_names;
    std::vector<CChangeObserver*> m_named;
};

// Names every part of every room the way the file lays them out.
void NameParts(CDeliveryLog& log)
{
    CModelingStore* store = GetModelingStore();
    for (int layer = 0; layer < GetLayerNameList()->GetCount(); ++layer) {
        for (int i = 0; i < store->GetShapeCount(layer); ++i) {
            auto* room = dynamic_cast<CRoomShape*>(store->GetShapeAt(layer, i));
            ASSERT_NE(room, nullptr);
            const std::string name = room->GetName();
            log.AddName(room, name);
            CWatchedRoomParts* parts = room;
            log.AddName(parts->GetWatchedFloor(), name + ".floor");
            log.AddName(parts->GetWatchedFloorPlanRegion(), name + ".floor.plan");
            log.AddName(parts->GetWatchedFloorRegion(), name + ".floor.region");
            for (int b = 0; b < parts->GetWatchedBorderCount(); ++b) {
                const std::string border = name + ".border" + std::to_string(b);
                log.AddName(parts->GetWatchedBorderAt(b), border);
                for (int r = 0; r < parts->GetWatchedBorderPlanRegionCount(b); ++r)
                    log.AddName(parts->GetWatchedBorderPlanRegionAt(b, r), border + ".plan" + std::to_string(r));
            }
            log.AddName(parts->GetWatchedCeiling(), name + ".ceiling");
            for (int r = 0; r < parts->GetWatchedCeilingPlanRegionCount(); ++r)
                log.AddName(parts->GetWatchedCeilingPlanRegionAt(r), name + ".ceiling.plan" + std::to_string(r));
            for (int w = 0; w < room->GetWallCount(); ++w) {
                CWallShape* wall = room->GetWallAt(w);
                const std::string wallName = name + ".wall" + std::to_string(w);
                log.AddName(wall, wallName);
                for (int r = 0; r < parts->GetWatchedWallPlanRegionCount(w); ++r)
                    log.AddName(parts->GetWatchedWallPlanRegionAt(w, r), wallName + ".plan" + std::to_string(r));
                CWallLayerManager* layers = wall->GetLayerManager();
                for (int l = 0; l < layers->GetCount(); ++l)
                    log.AddName(layers->GetLayerAt(l), wallName + ".layer" + std::to_string(l));
                for (int d = 0; d < wall->GetDoorCount(); ++d)
                    log.AddName(wall->GetDoorAt(d), wallName + ".door" + std::to_string(d));
                for (int d = 0; d < wall->GetWindowCount(); ++d)
                    log.AddName(wall->GetWindowAt(d), wallName + ".window" + std::to_string(d));
            }
        }
    }
}

class OpenedPlanDeliveriesTest : public MaterialSectionTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        MaterialSectionTest::SetUp();
        GetFakeMessageWindows();
        InstallModelManagerStore();
        ClearProject(0);
        GetLayoutCache()->RemoveAll();
        ResetProjectPath();
        GetViewFlags()->SetEstimateState(0);
        CChangeNotifier* hub = GetChangeNotifier();
        ASSERT_EQ(hub->RegisterObserver(&m_tree, 0x47), 1);
        InstallModelTreeListener(&m_tree);
    }
    void TearDown() override
    {
        CChangeNotifier* hub = GetChangeNotifier();
        hub->SetDeliveryProbe(nullptr, nullptr);
        ClearProject(0);
        GetLayoutCache()->RemoveAll();
        InstallModelTreeListener(nullptr);
        hub->UnregisterObject(&m_tree);
        SetModelingStore(nullptr);
        ResetProjectPath();
        SetProjectId(std::string());
        MaterialSectionTest::TearDown();
    }

    void ExpectKept(const std::string& text, const std::string& name)
    {
        if (const char* folder = std::getenv("TSL_WRITE_REOPEN_FILES")) {
            WriteBytes(std::string(folder) + "/" + name, text);
            return;
        }
        const std::string expected = ReadBytes(KeptFile(name));
        if (text != expected)
            ADD_FAILURE() << name << " " << FirstDifference(text, expected);
    }

    CTreeListener m_tree;
    TempFolder m_folder;
    CFakeMessageBox m_boxes;
};

TEST_P(OpenedPlanDeliveriesTest, EveryPartIsHeardInTheKeptOrder)
{
    CChangeNotifier* hub = GetChangeNotifier();
    CDeliveryLog log;
    log.AddName(GetLayoutEstimator(), "estimator");
    log.AddName(&m_tree, "tree");
    hub->SetDeliveryProbe(&CDeliveryLog::Record, &log);

    const std::string path = m_folder.File("Opened.tsl");
    WriteBytes(path, ReadBytes(KeptFile(std::string(GetParam()) + ".tsl")));
    log.m_text = "# the open\n";
    ASSERT_EQ(OpenProject(path), 1);
    GetFakeMessageWindows().Flush();
    EXPECT_TRUE(m_boxes.GetShown().empty());

    // Shapes come and go while the file is read, and an address may be
    // taken again by another: the open's deliveries name kinds only.
    NameParts(log);
    const std::vector<CShape*> parts = log.NamedShapes();
    ASSERT_GT(parts.size(), 50u);

    // Every value at once shows the order of the subject's entries.
    for (CShape* part : parts) {
        log.m_text += "# " + log.Name(part) + " now\n";
        hub->NotifyNow(part, 0xFF);
    }
    log.m_text += "# a batch\n";
    for (CShape* part : parts)
        hub->Notify(part, 0xFF, 1);
    GetFakeMessageWindows().Flush();
    hub->SetDeliveryProbe(nullptr, nullptr);

    ExpectKept(log.m_text, std::string(GetParam()) + ".deliveries.txt");
}

INSTANTIATE_TEST_SUITE_P(ProjectFile, OpenedPlanDeliveriesTest, ::testing::Values("Drawing", "Estimating"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
