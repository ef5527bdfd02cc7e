#include "TslModel/TestShapes.h"
#include "support/FakeMessageWindow.h"

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/notify/ChangeRecord.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/ObjectList.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

class CRecordingObserver : public CChangeObserver {
public:
    explicit CRecordingObserver(CChangeNotifier* hub = nullptr)
        : m_hub(hub)
    {
    }
    int OnNotify(CShape* subject, int event) override
    {
        m_calls.emplace_back(subject, event);
        if (m_hub != nullptr && m_hub->GetCurrentRecord() != nullptr)
            m_parents.push_back(m_hub->GetCurrentRecord()->GetParent());
        if (m_react)
            m_react(subject, event);
        return 1;
    }
    int IsTransient() override { return m_transient; }

    CChangeNotifier* m_hub;
    std::vector<std::pair<CShape*, int>> m_calls;
    std::vector<CShape*> m_parents;
    std::function<void(CShape*, int)> m_react;
    int m_transient = 0;
};

class CFakeModel : public CModelMembership {
public:
    int ContainsShape(int type, CShape* shape) override
    {
        return m_shapes.count(shape) != 0 && shape->GetType() == type ? 1 : 0;
    }
    std::set<CShape*> m_shapes;
};

class CFakeEstimator : public CEstimatorLink {
public:
    void OnModelChanged(const std::vector<CMaterial*>& touched) override
    {
        m_changed.insert(m_changed.end(), touched.begin(), touched.end());
        ++m_batches;
    }
    std::vector<CMaterial*> m_changed;
    int m_batches = 0;
};

int g_carpetRecord = 0;
int g_vinylRecord = 0;
CMaterial* const kCarpet = reinterpret_cast<CMaterial*>(&g_carpetRecord);
CMaterial* const kVinyl = reinterpret_cast<CMaterial*>(&g_vinylRecord);

// The material each test plan region carries.
std::map<CShape*, CMaterial*> g_materialOf;

void CollectPlanRegionMaterial(CShape* subject, std::vector<CMaterial*>& materials)
{
    const auto it = g_materialOf.find(subject);
    if (it != g_materialOf.end())
        materials.push_back(it->second);
}

class ChangeNotifierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_windows.m_refuseWindows = false;
        m_windows.m_refusePosts = false;
        m_hub.SetModelMembership(&m_model);
        m_hub.SetEstimatorLink(&m_estimator);
        m_hub.SetMaterialCollector(TSL_SHAPE_PLANREGION, &CollectPlanRegionMaterial);
        m_model.m_shapes.insert(&m_room);
        ASSERT_EQ(m_hub.RegisterObserver(&m_observer, 0x77), 1);
    }
    void TearDown() override
    {
        m_windows.m_refuseWindows = false;
        m_windows.m_refusePosts = false;
        g_materialOf.clear();
    }

    // One pass of the event loop.
    int Flush() { return m_windows.Flush(); }

    CFakeMessageWindowFactory& m_windows = GetFakeMessageWindows();
    CChangeNotifier m_hub;
    CFakeModel m_model;
    CFakeEstimator m_estimator;
    CTestShape m_room { TSL_SHAPE_ROOM };
    CTestShape m_wall { TSL_SHAPE_WALL, &m_room, &m_room };
    CTestShape m_floor { TSL_SHAPE_FLOOR, &m_room, &m_room };
    CTestShape m_planRegion { TSL_SHAPE_PLANREGION, &m_floor, &m_room };
    CRecordingObserver m_observer { &m_hub };
};

TEST_F(ChangeNotifierTest, ReportsOfOneActionArriveOnceAfterTheEventReturns)
{
    ASSERT_EQ(m_hub.Subscribe(&m_wall, &m_observer, 4), 1);
    EXPECT_EQ(m_hub.Notify(&m_wall, 4, 1), 1);
    m_wall.SetParent(&m_floor);
    EXPECT_EQ(m_hub.Notify(&m_wall, 4, 1), 1);
    m_wall.SetParent(nullptr);
    EXPECT_EQ(m_hub.Notify(&m_wall, 4, 1), 1);

    EXPECT_TRUE(m_observer.m_calls.empty());
    EXPECT_EQ(m_hub.GetPendingCount(), 1);
    EXPECT_EQ(m_windows.PostedCount(), 1);

    EXPECT_EQ(Flush(), 1);
    ASSERT_EQ(m_observer.m_calls.size(), 1u);
    EXPECT_EQ(m_observer.m_calls[0], std::make_pair(static_cast<CShape*>(&m_wall), 4));
    // The snapshot is the last report's.
    EXPECT_EQ(m_observer.m_parents, (std::vector<CShape*> { nullptr }));
    EXPECT_EQ(m_hub.GetCurrentRecord(), nullptr);
    EXPECT_EQ(m_estimator.m_batches, 1);

    // The next action starts a new batch; a subject reported again moves to
    // the place of its latest report.
    ASSERT_EQ(m_hub.Subscribe(&m_floor, &m_observer, 4), 1);
    m_observer.m_calls.clear();
    m_hub.Notify(&m_wall, 4, 1);
    m_hub.Notify(&m_floor, 4, 1);
    m_hub.Notify(&m_wall, 4, 1);
    EXPECT_EQ(Flush(), 1);
    EXPECT_EQ(m_observer.m_calls, (std::vector<std::pair<CShape*, int>> { { &m_floor, 4 }, { &m_wall, 4 } }));
}

TEST_F(ChangeNotifierTest, APlanRegionReportArrivesAsALayoutChange)
{
    CRecordingObserver changeObserver;
    ASSERT_EQ(m_hub.RegisterObserver(&changeObserver, 4), 1);
    ASSERT_EQ(m_hub.Subscribe(&m_planRegion, &m_observer, 0x40), 1);
    ASSERT_EQ(m_hub.Subscribe(&m_planRegion, &changeObserver, 4), 1);

    EXPECT_EQ(m_hub.Notify(&m_planRegion, 4, 1), 1);
    Flush();
    EXPECT_EQ(m_observer.m_calls, (std::vector<std::pair<CShape*, int>> { { &m_planRegion, 0x40 } }));
    EXPECT_TRUE(changeObserver.m_calls.empty());
}

TEST_F(ChangeNotifierTest, ShapesOutsideTheModelReportOnlyTheirRemoval)
{
    CTestShape strayRoom { TSL_SHAPE_ROOM };
    CTestShape strayWall { TSL_SHAPE_WALL, &strayRoom, &strayRoom };
    ASSERT_EQ(m_hub.Subscribe(&strayWall, &m_observer, 7), 1);
    EXPECT_EQ(m_hub.Notify(&strayWall, 4, 1), 0);
    EXPECT_EQ(m_hub.Notify(&strayWall, 6, 1), 0);
    EXPECT_EQ(m_hub.Notify(&strayWall, 2, 1), 1);
    Flush();
    EXPECT_EQ(m_observer.m_calls, (std::vector<std::pair<CShape*, int>> { { &strayWall, 2 } }));

    // Without a model nothing is in it.
    m_hub.SetModelMembership(nullptr);
    ASSERT_EQ(m_hub.Subscribe(&m_wall, &m_observer, 4), 1);
    EXPECT_EQ(m_hub.Notify(&m_wall, 4, 1), 0);
}

TEST_F(ChangeNotifierTest, ASubjectGoneBeforeTheFlushIsDroppedButItsMaterialsAreNot)
{
    CTestShape secondRegion { TSL_SHAPE_PLANREGION, &m_floor, &m_room };
    g_materialOf[&m_planRegion] = kCarpet;
    g_materialOf[&secondRegion] = kVinyl;
    ASSERT_EQ(m_hub.Subscribe(&m_planRegion, &m_observer, 0x40), 1);
    ASSERT_EQ(m_hub.Subscribe(&secondRegion, &m_observer, 0x40), 1);

    m_hub.Notify(&m_planRegion, 4, 1);
    m_hub.UnregisterObject(&m_planRegion);
    // Folding the queue on a later report drops the dead item.
    m_hub.Notify(&secondRegion, 0x40, 1);
    m_hub.Notify(&secondRegion, 0x40, 1);
    Flush();

    EXPECT_EQ(m_observer.m_calls, (std::vector<std::pair<CShape*, int>> { { &secondRegion, 0x40 } }));
    EXPECT_EQ(m_estimator.m_changed,
        (std::vector<CMaterial*> { kVinyl, kCarpet }));
}

TEST_F(ChangeNotifierTest, AnUnregisteredObserverIsNeverCalledAgain)
{
    ASSERT_EQ(m_hub.Subscribe(&m_wall, &m_observer, 4), 1);
    m_hub.UnregisterObject(&m_observer);
    m_hub.Notify(&m_wall, 4, 1);
    Flush();
    EXPECT_TRUE(m_observer.m_calls.empty());

    // Registered anew (as a new object at the same address would be), it does
    // not inherit the old subscription.
    ASSERT_EQ(m_hub.RegisterObserver(&m_observer, 0x77), 1);
    m_hub.Notify(&m_wall, 4, 1);
    Flush();
    EXPECT_TRUE(m_observer.m_calls.empty());

    ASSERT_EQ(m_hub.Subscribe(&m_wall, &m_observer, 4), 1);
    m_hub.Notify(&m_wall, 4, 1);
    Flush();
    EXPECT_EQ(m_observer.m_calls.size(), 1u);
}

TEST_F(ChangeNotifierTest, AReportRaisedDuringAFlushWaitsForTheNextBatch)
{
    ASSERT_EQ(m_hub.Subscribe(&m_wall, &m_observer, 4), 1);
    ASSERT_EQ(m_hub.Subscribe(&m_floor, &m_observer, 4), 1);
    m_observer.m_react = [this](CShape* subject, int) {
        if (subject == &m_wall)
            m_hub.Notify(&m_floor, 4, 1);
    };
    m_hub.Notify(&m_wall, 4, 1);
    EXPECT_EQ(Flush(), 1);
    EXPECT_EQ(m_observer.m_calls, (std::vector<std::pair<CShape*, int>> { { &m_wall, 4 } }));
    EXPECT_EQ(m_windows.PostedCount(), 1);
    EXPECT_EQ(Flush(), 1);
    EXPECT_EQ(m_observer.m_calls.back(), std::make_pair(static_cast<CShape*>(&m_floor), 4));
    EXPECT_EQ(m_estimator.m_batches, 2);
}

TEST_F(ChangeNotifierTest, ClosedGatesAndBadArgumentsChangeNothing)
{
    ASSERT_EQ(m_hub.Subscribe(&m_wall, &m_observer, 4), 1);
    EXPECT_EQ(m_hub.EnableDelivery(0), 1);
    EXPECT_EQ(m_hub.Notify(&m_wall, 4, 1), 0);
    EXPECT_EQ(m_hub.NotifyNow(&m_wall, 4), 0);
    EXPECT_EQ(m_hub.GetPendingCount(), 0);
    EXPECT_EQ(m_hub.EnableDelivery(1), 0);

    EXPECT_EQ(m_hub.EnableRegistration(0), 1);
    EXPECT_EQ(m_hub.Subscribe(&m_floor, &m_observer, 4), 0);
    EXPECT_EQ(m_hub.RegisterObject(&m_floor, 4), 0);
    EXPECT_EQ(m_hub.AttachObserver(&m_observer, &m_wall, 4), 0);
    EXPECT_EQ(m_hub.RegisterObserver(&m_observer, 4), 0);
    EXPECT_EQ(m_hub.EnableRegistration(1), 0);
    EXPECT_EQ(m_hub.IsRegistered(&m_floor), nullptr);

    CRecordingObserver stranger;
    EXPECT_EQ(m_hub.Subscribe(&m_floor, &m_observer, 0x100), 0);
    EXPECT_EQ(m_hub.Subscribe(&m_floor, &stranger, 4), 0);
    EXPECT_EQ(m_hub.RegisterObject(nullptr, 4), 0);
    EXPECT_EQ(m_hub.RegisterObject(&m_floor, 0x100), 0);
    EXPECT_EQ(m_hub.RegisterObserver(&stranger, 0), 0);
    EXPECT_EQ(m_hub.AttachObserver(&stranger, &m_floor, 4), 0);
    EXPECT_EQ(m_hub.Notify(&m_floor, 4, 1), 0);
    EXPECT_EQ(m_hub.Notify(nullptr, 4, 1), 0);
}

TEST_F(ChangeNotifierTest, AReportStopsAtTheFirstEntryThatSpendsItsMask)
{
    CTestShape region { TSL_SHAPE_REGION, &m_floor, &m_room };
    ASSERT_EQ(m_hub.RegisterObject(&region, 4), 1);
    ASSERT_EQ(m_hub.RegisterObject(&region, 0x0C), 1);
    ASSERT_EQ(m_hub.RegisterObject(&region, 0x0C), 1);
    ASSERT_EQ(m_hub.Subscribe(&region, &m_observer, 4), 1);

    EXPECT_EQ(m_hub.NotifyNow(&region, 4), 1);
    EXPECT_EQ(m_observer.m_calls, (std::vector<std::pair<CShape*, int>> { { &region, 4 } }));
    EXPECT_EQ(m_hub.NotifyNow(&region, 8), 1);
    EXPECT_EQ(m_observer.m_calls.back(), std::make_pair(static_cast<CShape*>(&region), 0x0C));
    EXPECT_EQ(m_observer.m_calls.size(), 2u);
}

// A subject that is not a plain model object: no membership check, no
// snapshot, and a kind of 2 touches every material.
class CTransientShape : public CTestShape {
public:
    explicit CTransientShape(int kind)
        : CTestShape(TSL_SHAPE_PLANREGION)
        , m_kind(kind)
    {
    }
    int IsTransient() override { return m_kind; }
    int m_kind;
};

TEST_F(ChangeNotifierTest, TransientSubjectsSkipTheModelAndTheSnapshot)
{
    CTransientShape allMaterials(2);
    CTransientShape noMaterials(3);
    std::vector<int> kinds;
    std::vector<int> types;
    m_observer.m_react = [this, &kinds, &types](CShape*, int) {
        kinds.push_back(m_hub.GetCurrentRecord()->GetKind());
        types.push_back(m_hub.GetCurrentRecord()->GetType());
    };
    ASSERT_EQ(m_hub.Subscribe(&allMaterials, &m_observer, 4), 1);
    ASSERT_EQ(m_hub.Subscribe(&noMaterials, &m_observer, 4), 1);
    EXPECT_EQ(m_hub.Notify(&allMaterials, 4, 1), 1);
    EXPECT_EQ(m_hub.Notify(&noMaterials, 4, 1), 1);
    Flush();
    // Delivered with the event it was reported with, not turned into 0x40.
    EXPECT_EQ(m_observer.m_calls,
        (std::vector<std::pair<CShape*, int>> { { &allMaterials, 4 }, { &noMaterials, 4 } }));
    EXPECT_EQ(kinds, (std::vector<int> { 2, 3 }));
    EXPECT_EQ(types, (std::vector<int> { 0, 0 }));
    EXPECT_EQ(m_estimator.m_changed, (std::vector<CMaterial*> { nullptr }));
}

TEST_F(ChangeNotifierTest, AShapeIsHeardExactlyWhenItsReportsPassTheGate)
{
    // Shapes heard by nobody leave their reports out on this answer, so it
    // must be the gate's own.
    CTestShape strayRoom { TSL_SHAPE_ROOM };
    CTestShape strayWall { TSL_SHAPE_WALL, &strayRoom, &strayRoom };
    CTestShape strayRegion { TSL_SHAPE_PLANREGION, &strayWall, &strayRoom };
    CTransientShape transient(2);
    const struct {
        CShape* subject;
        bool heard;
    } cases[] = {
        { &m_room, true },
        { &m_wall, true },
        { &m_planRegion, true },
        { &strayRoom, false },
        { &strayWall, false },
        { &strayRegion, false },
        { &transient, true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subject->GetType());
        ASSERT_EQ(m_hub.Subscribe(c.subject, &m_observer, 0x44), 1);
        EXPECT_EQ(m_hub.IsHeard(c.subject), c.heard);
        EXPECT_EQ(m_hub.Notify(c.subject, 4, 1) != 0, c.heard);
    }
    EXPECT_FALSE(m_hub.IsHeard(nullptr));

    // Without a model only a transient shape is heard.
    m_hub.SetModelMembership(nullptr);
    EXPECT_FALSE(m_hub.IsHeard(&m_wall));
    EXPECT_FALSE(m_hub.IsHeard(&m_planRegion));
    EXPECT_TRUE(m_hub.IsHeard(&transient));
}

TEST_F(ChangeNotifierTest, UnsubscribingTakesTheObserverOffMatchingEntriesOnly)
{
    ASSERT_EQ(m_hub.Subscribe(&m_wall, &m_observer, 6), 1);
    EXPECT_EQ(m_hub.Unsubscribe(&m_wall, &m_observer, 4), 1);
    EXPECT_EQ(m_hub.Unsubscribe(&m_wall, &m_observer, 4), 0);
    m_hub.NotifyNow(&m_wall, 6);
    EXPECT_EQ(m_observer.m_calls, (std::vector<std::pair<CShape*, int>> { { &m_wall, 2 } }));
    EXPECT_EQ(m_hub.Unsubscribe(&m_floor, &m_observer, 4), 0);
}

TEST_F(ChangeNotifierTest, ImmediateDeliveryBypassesTheBatch)
{
    g_materialOf[&m_planRegion] = kCarpet;
    ASSERT_EQ(m_hub.Subscribe(&m_planRegion, &m_observer, 0x40), 1);
    EXPECT_EQ(m_hub.NotifyNow(&m_planRegion, 1), 1);
    EXPECT_EQ(m_observer.m_calls.size(), 1u);
    EXPECT_EQ(m_hub.GetPendingCount(), 0);
    EXPECT_TRUE(m_estimator.m_changed.empty());
}

TEST_F(ChangeNotifierTest, AFailingObserverIsUnregisteredAndTheOthersStillHear)
{
    CRecordingObserver failing;
    failing.m_react = [](CShape*, int) { throw 1; };
    CRecordingObserver skipped;
    skipped.m_transient = 1;
    ASSERT_EQ(m_hub.RegisterObserver(&failing, 4), 1);
    ASSERT_EQ(m_hub.RegisterObserver(&skipped, 4), 1);
    ASSERT_EQ(m_hub.Subscribe(&m_wall, &failing, 4), 1);
    ASSERT_EQ(m_hub.Subscribe(&m_wall, &skipped, 4), 1);
    ASSERT_EQ(m_hub.Subscribe(&m_wall, &m_observer, 4), 1);

    m_hub.NotifyNow(&m_wall, 4);
    EXPECT_EQ(failing.m_calls.size(), 1u);
    EXPECT_TRUE(skipped.m_calls.empty());
    EXPECT_EQ(m_observer.m_calls.size(), 1u);
    EXPECT_EQ(m_hub.IsRegistered(&failing), nullptr);

    m_hub.NotifyNow(&m_wall, 4);
    EXPECT_EQ(failing.m_calls.size(), 1u);
    EXPECT_EQ(m_observer.m_calls.size(), 2u);
}

TEST_F(ChangeNotifierTest, AnObserverMayForgetTheSubjectWhileItIsBeingDelivered)
{
    CRecordingObserver second;
    ASSERT_EQ(m_hub.RegisterObserver(&second, 4), 1);
    ASSERT_EQ(m_hub.Subscribe(&m_wall, &m_observer, 6), 1);
    ASSERT_EQ(m_hub.Subscribe(&m_wall, &second, 6), 1);
    m_observer.m_react = [this](CShape* subject, int) { m_hub.UnregisterObject(subject); };

    EXPECT_EQ(m_hub.NotifyNow(&m_wall, 6), 1);
    EXPECT_EQ(m_observer.m_calls.size(), 1u);
    EXPECT_TRUE(second.m_calls.empty());
    EXPECT_EQ(m_hub.IsRegistered(&m_wall), nullptr);
}

TEST_F(ChangeNotifierTest, WithoutAWindowReportsAreDropped)
{
    CChangeNotifier hub;
    hub.SetModelMembership(&m_model);
    CRecordingObserver observer;
    ASSERT_EQ(hub.RegisterObserver(&observer, 4), 1);
    ASSERT_EQ(hub.Subscribe(&m_wall, &observer, 4), 1);
    m_windows.m_refuseWindows = true;
    EXPECT_EQ(hub.Notify(&m_wall, 4, 1), 0);
    EXPECT_EQ(hub.NotifyNow(&m_wall, 4), 0);
    EXPECT_EQ(hub.GetPendingCount(), 0);
    EXPECT_TRUE(observer.m_calls.empty());

    // A refused post leaves the batch open for the next report to post.
    m_windows.m_refuseWindows = false;
    m_windows.m_refusePosts = true;
    EXPECT_EQ(hub.Notify(&m_wall, 4, 1), 1);
    EXPECT_EQ(m_windows.PostedCount(), 0);
    m_windows.m_refusePosts = false;
    EXPECT_EQ(hub.Notify(&m_wall, 4, 1), 1);
    EXPECT_EQ(m_windows.PostedCount(), 1);
    Flush();
    EXPECT_EQ(observer.m_calls.size(), 1u);
}

TEST_F(ChangeNotifierTest, DestroyingTheHubDropsWhatIsQueued)
{
    {
        CChangeNotifier hub;
        hub.SetModelMembership(&m_model);
        CRecordingObserver observer;
        ASSERT_EQ(hub.RegisterObserver(&observer, 4), 1);
        ASSERT_EQ(hub.Subscribe(&m_wall, &observer, 4), 1);
        EXPECT_EQ(hub.Notify(&m_wall, 4, 1), 1);
        EXPECT_EQ(m_windows.PostedCount(), 1);
    }
    EXPECT_EQ(m_windows.PostedCount(), 0);
}

// A room with every part the hub subscribes.
class CWatchedRoom : public CTestShape, public CWatchedRoomParts {
public:
    CWatchedRoom()
        : CTestShape(TSL_SHAPE_ROOM)
    {
    }
    CShape* GetWatchedFloor() override { return &m_floor; }
    CShape* GetWatchedFloorPlanRegion() override { return &m_floorPlanRegion; }
    CShape* GetWatchedFloorRegion() override { return &m_floorRegion; }
    int GetWatchedBorderCount() override { return 1; }
    CShape* GetWatchedBorderAt(int index) override { return index == 0 ? &m_border : nullptr; }
    int GetWatchedBorderPlanRegionCount(int) override { return 1; }
    CShape* GetWatchedBorderPlanRegionAt(int, int) override { return &m_borderPlanRegion; }
    CShape* GetWatchedCeiling() override { return &m_ceiling; }
    int IsWatchedCeilingInUse() override { return 0; }
    int GetWatchedCeilingPlanRegionCount() override { return 1; }
    CShape* GetWatchedCeilingPlanRegionAt(int) override { return &m_ceilingPlanRegion; }
    int GetWatchedWallCount() override { return 1; }
    CShape* GetWatchedWallAt(int) override { return &m_wall; }
    int IsWatchedWallInUse(CShape*) override { return 1; }
    int GetWatchedWallPlanRegionCount(int) override { return 1; }
    CShape* GetWatchedWallPlanRegionAt(int, int) override { return &m_wallPlanRegion; }

    CTestShape m_floor { TSL_SHAPE_FLOOR, this, this };
    CTestShape m_floorRegion { TSL_SHAPE_REGION, &m_floor, this };
    CTestShape m_border { TSL_SHAPE_BORDER, &m_floor, this };
    CTestShape m_borderPlanRegion { TSL_SHAPE_PLANREGION, &m_border, this };
    CTestShape m_ceiling { TSL_SHAPE_CEILING, this, this };
    CTestShape m_ceilingPlanRegion { TSL_SHAPE_PLANREGION, &m_ceiling, this };
    CTestShape m_wall { TSL_SHAPE_WALL, this, this };
    CTestShape m_wallPlanRegion { TSL_SHAPE_PLANREGION, &m_wall, this };

    // The floor's plan region records what it observes.
    class CObservingRegion : public CTestShape {
    public:
        CObservingRegion(CShape* parent, CShape* owner)
            : CTestShape(TSL_SHAPE_PLANREGION, parent, owner)
        {
        }
        int OnNotify(CShape* subject, int event) override
        {
            m_heard.emplace_back(subject, event);
            return 1;
        }
        std::vector<std::pair<CShape*, int>> m_heard;
    };
    CObservingRegion m_floorPlanRegion { &m_floor, this };
};

TEST_F(ChangeNotifierTest, WatchingARoomSubscribesItsPartsAndUnwatchingForgetsThem)
{
    CRecordingObserver estimator;
    CRecordingObserver tree;
    ASSERT_EQ(m_hub.RegisterObserver(&estimator, 0x77), 1);
    ASSERT_EQ(m_hub.RegisterObserver(&tree, 0x47), 1);
    m_hub.SetWatchEstimator(&estimator);
    m_hub.SetWatchTreeListener(&tree);
    CWatchedRoom room;
    m_model.m_shapes.insert(&room);

    m_hub.WatchRoom(&room);
    // The wall in use is announced as added.
    Flush();
    EXPECT_EQ(estimator.m_calls, (std::vector<std::pair<CShape*, int>> { { &room.m_wall, 1 } }));
    EXPECT_EQ(tree.m_calls, estimator.m_calls);

    // A change of the floor's region reaches the floor's plan region.
    m_hub.Notify(&room.m_floorRegion, 4, 1);
    Flush();
    EXPECT_EQ(room.m_floorPlanRegion.m_heard,
        (std::vector<std::pair<CShape*, int>> { { &room.m_floorRegion, 4 } }));

    // Plan regions reach the estimator and the tree as layout changes.
    estimator.m_calls.clear();
    tree.m_calls.clear();
    m_hub.Notify(&room.m_borderPlanRegion, 4, 1);
    Flush();
    EXPECT_EQ(
        estimator.m_calls, (std::vector<std::pair<CShape*, int>> { { &room.m_borderPlanRegion, 0x40 } }));
    EXPECT_EQ(tree.m_calls, estimator.m_calls);

    m_hub.UnwatchRoom(&room);
    for (CShape* part : std::vector<CShape*> { &room, &room.m_floorPlanRegion, &room.m_floorRegion,
             &room.m_border, &room.m_borderPlanRegion, &room.m_ceiling, &room.m_ceilingPlanRegion,
             &room.m_wall, &room.m_wallPlanRegion })
        EXPECT_EQ(m_hub.IsRegistered(part), nullptr);
    m_hub.UnwatchRoom(nullptr);
}

// A room is watched when it is made and again when the model takes it. The
// second watch may only report again when the first left every part
// subscribed and nothing changed since; otherwise it must subscribe anew.
TEST_F(ChangeNotifierTest, ASecondWatchLeavesEveryPartSubscribedWhateverHappenedBetween)
{
    struct Case {
        const char* name;
        // Before the first watch, and between the two.
        std::function<void(CChangeNotifier&, CWatchedRoom&)> before;
        std::function<void(CChangeNotifier&, CWatchedRoom&)> between;
    };
    const auto nothing = [](CChangeNotifier&, CWatchedRoom&) {};
    const std::vector<Case> cases {
        { "nothing between", nothing, nothing },
        { "first watch with the gate closed", [](CChangeNotifier& hub, CWatchedRoom&) { hub.EnableRegistration(0); },
            [](CChangeNotifier& hub, CWatchedRoom&) { hub.EnableRegistration(1); } },
        { "a part forgotten between", nothing,
            [](CChangeNotifier& hub, CWatchedRoom& room) {
                hub.UnregisterObject(&room.m_ceilingPlanRegion);
                hub.UnregisterObject(&room.m_wallPlanRegion);
            } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRecordingObserver estimator;
        ASSERT_EQ(m_hub.RegisterObserver(&estimator, 0x77), 1);
        m_hub.SetWatchEstimator(&estimator);
        CWatchedRoom room;
        m_model.m_shapes.insert(&room);

        c.before(m_hub, room);
        m_hub.WatchRoom(&room);
        c.between(m_hub, room);
        m_hub.WatchRoom(&room);
        Flush();
        // The wall in use is announced as added by each watch that could.
        ASSERT_FALSE(estimator.m_calls.empty());
        EXPECT_EQ(estimator.m_calls.back(), std::make_pair(static_cast<CShape*>(&room.m_wall), 1));

        estimator.m_calls.clear();
        m_hub.Notify(&room.m_floorRegion, 4, 1);
        for (CShape* region : std::vector<CShape*> { &room.m_borderPlanRegion, &room.m_ceilingPlanRegion,
                 &room.m_wallPlanRegion })
            m_hub.Notify(region, 4, 1);
        Flush();
        EXPECT_EQ(room.m_floorPlanRegion.m_heard,
            (std::vector<std::pair<CShape*, int>> { { &room.m_floorRegion, 4 } }));
        EXPECT_EQ(estimator.m_calls,
            (std::vector<std::pair<CShape*, int>> { { &room.m_borderPlanRegion, 0x40 },
                { &room.m_ceilingPlanRegion, 0x40 }, { &room.m_wallPlanRegion, 0x40 } }));

        // The next case's room stands where this one did: nothing of it may
        // stay known (its shapes would forget themselves only in the
        // program's hub).
        m_hub.UnwatchRoom(&room);
        m_hub.UnregisterObject(&room.m_floor);
        m_model.m_shapes.erase(&room);
        m_hub.SetWatchEstimator(nullptr);
        m_hub.UnregisterObject(&estimator);
    }
}

TEST(ChangeNotifierShapeTest, APlainPolygonPassesOnTheChangesItHears)
{
    GetFakeMessageWindows();
    CChangeNotifier* hub = GetChangeNotifier();
    CFakeModel model;
    CTestShape room { TSL_SHAPE_ROOM };
    model.m_shapes.insert(&room);
    hub->SetModelMembership(&model);

    CPolygonShape* outline = GetShapeFactory()->CreatePolygon(0, 0, nullptr, &room, &room, 0);
    CRecordingObserver observer;
    ASSERT_EQ(hub->RegisterObserver(&observer, 4), 1);
    ASSERT_EQ(hub->Subscribe(outline, &observer, 4), 1);
    EXPECT_EQ(outline->OnNotify(&room, 1), 1);
    EXPECT_EQ(outline->OnNotify(&room, 4), 1);
    GetFakeMessageWindows().Flush();
    EXPECT_EQ(observer.m_calls, (std::vector<std::pair<CShape*, int>> { { outline, 4 } }));

    outline->Destroy();
    EXPECT_EQ(hub->IsRegistered(outline), nullptr);
    hub->UnregisterObject(&observer);
    hub->SetModelMembership(nullptr);
}

} // namespace
