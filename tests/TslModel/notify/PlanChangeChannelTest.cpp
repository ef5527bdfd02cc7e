#include "TslModel/ModelTestShapes.h"
#include "TslModel/SurfaceTestSupport.h"
#include "support/FakeMessageWindow.h"

#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/notify/PlanChangeChannel.h"
#include "TslModel/notify/PlanChangeListener.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/RuleShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Writes every call as one line: "added 25", "removing 32 in model",
// "changed 26", "layers", "selection", "history".
class CRecordingPlanListener : public CPlanChangeListener {
public:
    explicit CRecordingPlanListener(CModelManager* model = nullptr)
        : m_model(model)
    {
    }
    void OnShapeAdded(CShape* shape) override { Write("added", shape); }
    void OnShapeRemoving(CShape* shape) override { Write("removing", shape); }
    void OnShapeChanged(CShape* shape) override { Write("changed", shape); }
    void OnLayersChanged() override { m_calls.push_back("layers"); }
    void OnSelectionChanged() override { m_calls.push_back("selection"); }
    void OnUndoHistoryChanged() override { m_calls.push_back("history"); }

    std::vector<std::string> m_calls;
    std::function<void()> m_onCall;

private:
    void Write(const char* what, CShape* shape)
    {
        std::string line = std::string(what) + " " + std::to_string(shape->GetType());
        if (m_model != nullptr && m_model->GetAllShapes()->Find(shape) >= 0)
            line += " in model";
        m_calls.push_back(line);
        if (m_onCall)
            m_onCall();
    }

    CModelManager* m_model;
};

using Calls = std::vector<std::string>;

TEST(PlanChangeChannelTest, ListenersMayLeaveAndJoinDuringAReport)
{
    CPlanChangeChannel channel;
    CRecordingPlanListener first;
    CRecordingPlanListener second;
    CRecordingPlanListener late;
    CBoxShape box(TSL_SHAPE_RULE, { 0, 0, 10, 10 });
    channel.AddListener(&first);
    channel.AddListener(&first);
    channel.AddListener(&second);
    // The first takes the second off and brings a late one in.
    first.m_onCall = [&] {
        channel.RemoveListener(&second);
        channel.AddListener(&late);
    };
    channel.ReportShapeChanged(&box);
    EXPECT_EQ(first.m_calls, Calls { "changed 25" });
    EXPECT_TRUE(second.m_calls.empty());
    EXPECT_TRUE(late.m_calls.empty());
    EXPECT_EQ(channel.GetListenerCount(), 2);

    first.m_onCall = [] { throw std::runtime_error("listener fault"); };
    channel.ReportShapeAdded(&box);
    channel.ReportShapeAdded(&box);
    EXPECT_EQ(first.m_calls, (Calls { "changed 25", "added 25" }));
    EXPECT_EQ(late.m_calls, (Calls { "added 25", "added 25" }));
    EXPECT_EQ(channel.GetListenerCount(), 1);
}

// A model with two floors, the first current, listened to through the
// process-wide hub, which takes the model for its membership test.
class PlanChannelModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetFakeMessageWindows();
        m_hub->SetModelMembership(&m_model);
        m_main = m_model.AddLayer("Main Floor", 1, 1);
        m_upper = m_model.AddLayer("Upper", 1, 1);
        m_model.SetCurrentLayer(0);
        m_hub->GetPlanChannel()->AddListener(&m_listener);
    }
    void TearDown() override
    {
        m_hub->GetPlanChannel()->RemoveListener(&m_listener);
        m_model.ClearModel();
        m_hub->SetModelMembership(CModelManager::GetIfAlive());
        GetFakeMessageWindows().FlushAll();
    }

    CChangeNotifier* m_hub = GetChangeNotifier();
    CModelManager m_model;
    CRecordingPlanListener m_listener { &m_model };
    CModelingLayer* m_main = nullptr;
    CModelingLayer* m_upper = nullptr;
};

struct KindCase {
    const char* name;
    int type;
    std::function<void(CModelManager&, CShape*)> add;
    std::function<void(CModelManager&, CShape*)> remove;
};

class TopLevelKindTest : public PlanChannelModelTest, public ::testing::WithParamInterface<KindCase> { };

TEST_P(TopLevelKindTest, AddAndRemoveAreReportedWhileTheShapeIsInTheModel)
{
    const KindCase& kind = GetParam();
    CShape* shape = nullptr;
    if (kind.type == TSL_SHAPE_ROOMGROUP)
        shape = new CRoomGroupShape();
    else
        shape = new CBoxShape(kind.type, { 0, 0, 100, 100 });
    kind.add(m_model, shape);
    m_model.Select(shape);
    m_listener.m_calls.clear();
    kind.remove(m_model, shape);
    const std::string type = std::to_string(kind.type);
    EXPECT_EQ(m_listener.m_calls, (Calls { "removing " + type + " in model", "selection" }));

    m_listener.m_calls.clear();
    kind.add(m_model, shape);
    EXPECT_EQ(m_listener.m_calls.at(0), "added " + type + " in model");
}

const KindCase kKinds[] = {
    { "RoomGroup", TSL_SHAPE_ROOMGROUP, [](CModelManager& m, CShape* s) { m.AddRoomGroup(s); },
        [](CModelManager& m, CShape* s) { m.RemoveRoomGroup(s); } },
    { "Rule", TSL_SHAPE_RULE, [](CModelManager& m, CShape* s) { m.AddRule(s); },
        [](CModelManager& m, CShape* s) { m.RemoveRule(s); } },
    { "Comment", TSL_SHAPE_COMMENT, [](CModelManager& m, CShape* s) { m.AddComment(s); },
        [](CModelManager& m, CShape* s) { m.RemoveComment(s); } },
    { "Room", TSL_SHAPE_ROOM, [](CModelManager& m, CShape* s) { m.AddRoom(s); },
        [](CModelManager& m, CShape* s) { m.RemoveRoom(s); } },
    { "Stairway", TSL_SHAPE_STAIRWAY, [](CModelManager& m, CShape* s) { m.AddStairway(s); },
        [](CModelManager& m, CShape* s) { m.RemoveStairway(s); } },
    { "BackgroundImage", TSL_SHAPE_BACKGROUNDIMAGE, [](CModelManager& m, CShape* s) { m.AddBackgroundImage(s); },
        [](CModelManager& m, CShape* s) { m.RemoveBackgroundImage(s); } },
};

INSTANTIATE_TEST_SUITE_P(, TopLevelKindTest, ::testing::ValuesIn(kKinds),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST_F(PlanChannelModelTest, NothingIsReportedForAShapeTheModelDoesNotHold)
{
    CBoxShape outside(TSL_SHAPE_RULE, { 0, 0, 10, 10 });
    m_model.RemoveRule(&outside);
    m_model.Deselect(&outside);
    m_model.SetCurrentLayer(0);
    m_model.SetCurrentLayer(5);
    EXPECT_TRUE(m_listener.m_calls.empty());
}

TEST_F(PlanChannelModelTest, LayersAndTheCurrentLayer)
{
    m_model.SetCurrentLayer(1);
    m_model.AddLayer("Basement", 1, 1);
    m_model.RemoveLayer(m_main);
    m_model.GetLayerLink()->UpdateLayer(0, "Attic", 0, 1);
    EXPECT_EQ(m_listener.m_calls, (Calls { "layers", "layers", "layers", "layers" }));
    EXPECT_EQ(m_model.GetCurrentLayer(), m_upper);
}

TEST_F(PlanChannelModelTest, SelectionIsReportedOnceForEachChange)
{
    auto* rule = new CBoxShape(TSL_SHAPE_RULE, { 0, 0, 10, 10 });
    auto* comment = new CBoxShape(TSL_SHAPE_COMMENT, { 0, 0, 10, 10 });
    m_model.AddRule(rule);
    m_model.AddComment(comment);
    m_listener.m_calls.clear();
    m_model.Select(rule);
    m_model.Select(rule);
    m_model.Select(comment);
    m_model.Deselect(comment);
    m_model.Deselect(comment);
    m_model.ClearSelection();
    m_model.ClearSelection();
    EXPECT_EQ(m_listener.m_calls, (Calls { "selection", "selection", "selection", "selection" }));
}

TEST_F(PlanChannelModelTest, ClearingTheModelReportsEveryShapeBeforeItGoes)
{
    m_model.AddRule(new CBoxShape(TSL_SHAPE_RULE, { 0, 0, 10, 10 }));
    m_model.SetCurrentLayer(1);
    m_model.AddComment(new CBoxShape(TSL_SHAPE_COMMENT, { 0, 0, 10, 10 }));
    m_listener.m_calls.clear();
    m_model.ClearModel();
    EXPECT_EQ(m_listener.m_calls, (Calls { "removing 25 in model", "removing 32 in model", "layers" }));
}

TEST_F(PlanChannelModelTest, EditsOfRulesCommentsAndRoomsAreReportedAsChanges)
{
    CRuleShape* rule = GetShapeFactory()->CreateRule(0, 0, 3000, 0, nullptr, nullptr);
    CCommentShape* comment = GetShapeFactory()->CreateComment(0, 0, "Note", 0, 0, nullptr, nullptr);
    CornerList corners = CornerList::Rect(4000, 3000);
    CRoomShape* room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
    // Not in the model yet: nothing for the windows.
    rule->Offset(100, 0);
    comment->SetText("Not yet");
    EXPECT_TRUE(m_listener.m_calls.empty());

    m_model.AddRule(rule);
    m_model.AddComment(comment);
    m_model.AddRoom(room);
    m_listener.m_calls.clear();
    rule->Offset(100, 0);
    rule->SetEnds(0, 0, 0, 5000);
    comment->Offset(0, 100);
    comment->SetText("Seam here");
    EXPECT_EQ(m_listener.m_calls,
        (Calls { "changed 25 in model", "changed 25 in model", "changed 32 in model", "changed 32 in model" }));

    m_listener.m_calls.clear();
    room->SetActiveFlag(0);
    ASSERT_FALSE(m_listener.m_calls.empty());
    EXPECT_EQ(m_listener.m_calls.front(), "changed 26 in model");
}

// The hub keeps the model's last answer for a shape while the model's
// membership stays as it was: every step in and out must be seen, with
// the shape reporting twice on each side of it.
TEST_F(PlanChannelModelTest, AShapesEditsReachTheWindowsExactlyWhileTheModelHoldsIt)
{
    CRuleShape* rule = GetShapeFactory()->CreateRule(0, 0, 3000, 0, nullptr, nullptr);
    CRuleShape* other = GetShapeFactory()->CreateRule(0, 0, 2000, 0, nullptr, nullptr);
    const Calls twice { "changed 25 in model", "changed 25 in model" };
    auto edits = [&] {
        m_listener.m_calls.clear();
        rule->Offset(10, 0);
        rule->Offset(10, 0);
        return m_listener.m_calls;
    };
    EXPECT_EQ(edits(), Calls {});
    m_model.AddRule(rule);
    EXPECT_EQ(edits(), twice);
    // Another shape joining changes nothing for this one.
    m_model.AddRule(other);
    EXPECT_EQ(edits(), twice);
    m_model.RemoveRule(rule);
    EXPECT_EQ(edits(), Calls {});
    m_model.AddRule(rule);
    EXPECT_EQ(edits(), twice);
    m_model.GetAllShapes()->RemoveAll();
    EXPECT_EQ(edits(), Calls {});
    m_model.GetAllShapes()->Add(rule);
    EXPECT_EQ(edits(), twice);
    m_model.GetAllShapes()->SetAt(m_model.GetAllShapes()->Find(rule), other);
    EXPECT_EQ(edits(), Calls {});
    // The model's own clearing at the end takes both.
    m_model.GetAllShapes()->RemoveAll();
    m_model.AddRule(rule);
    m_model.AddRule(other);
}

} // namespace
