#include "FloorPlan/TslBaseView.h"
#include "TslModel/document/LayerNameList.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"
#include "platform/MessageBox.h"
#include "projectfile/DiagramImageList.h"
#include "projectfile/ModelPlanSource.h"
#include "projectfile/ProjectInfo.h"
#include "projectfile/ProjectState.h"
#include "support/FakeFileDialog.h"
#include "support/FakeMessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NewCase {
    const char* name;
    bool modified;
    int answer; // 0: no question expected
    bool cleared;
};

// A project of two floors with a room and an estimate on display; the save
// dialog, when it comes, is cancelled.
class NewProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallModelPlanSource();
        CModelManager* model = GetModelManager();
        model->ClearModel();
        GetLayerNameList()->AddLayer("Basement", 1, 1);
        GetLayerNameList()->AddLayer("Upstairs", 1, 1);
        GetLayerNameList()->SelectLayer("Upstairs");
        std::vector<TslPoint> points = { { 0, 0 }, { 30000, 0 }, { 30000, 30000 }, { 0, 30000 } };
        CObjectList corners;
        for (TslPoint& point : points)
            corners.Add(&point);
        model->AddRoom(GetShapeFactory()->CreateRoom(0, 0, &corners));
        GetProjectInfo()->SetName("Smith kitchen");
        GetViewFlags()->SetEstimateState(1);
        SetProjectModified(1);
        m_roomsBefore = RoomCount();
        m_floorsBefore = Floors();
    }
    void TearDown() override
    {
        GetModelManager()->ClearModel();
        GetViewFlags()->SetEstimateState(0);
        SetProjectModified(0);
    }
    static int RoomCount() { return GetModelManager()->GetShapeCountOfType(26, nullptr); }
    static std::vector<std::string> Floors()
    {
        std::vector<std::string> names;
        for (int i = 0; i < GetLayerNameList()->GetCount(); ++i) {
            std::string name;
            int visible = 0;
            int enabled = 0;
            GetLayerNameList()->GetAt(i, &name, &visible, &enabled);
            names.push_back(name);
        }
        return names;
    }

    CFakeMessageBox boxes;
    CFakeFileDialog files;
    CTslBaseView view;
    int m_roomsBefore = 0;
    std::vector<std::string> m_floorsBefore;
};

class NewProject : public NewProjectTest, public ::testing::WithParamInterface<NewCase> {};

TEST_P(NewProject, LeavesOneMainFloorOrKeepsTheProject)
{
    const NewCase& c = GetParam();
    SetProjectModified(c.modified ? 1 : 0);
    if (c.answer != 0)
        boxes.QueueAnswer(c.answer);
    EXPECT_EQ(view.RunCommand(kCmdNewProject), c.cleared);
    EXPECT_EQ(boxes.GetShown().size(), c.answer != 0 ? 1u : 0u);
    if (c.answer != 0) {
        EXPECT_EQ(boxes.Last().text, "Do you want to save the current project?");
    }
    if (c.cleared) {
        EXPECT_EQ(Floors(), std::vector<std::string> { "Main Floor" });
        EXPECT_EQ(GetModelManager()->GetLayerCount(), 1);
        EXPECT_EQ(RoomCount(), 0);
        EXPECT_EQ(GetProjectInfo()->GetName(), "");
        EXPECT_EQ(GetViewFlags()->GetEstimateState(), 0);
        EXPECT_EQ(IsProjectModified(), 0);
        EXPECT_FALSE(GetLoadedDiagramList()->GetProjectId().empty());
    } else {
        EXPECT_EQ(Floors(), m_floorsBefore);
        EXPECT_EQ(RoomCount(), m_roomsBefore);
        EXPECT_EQ(GetProjectInfo()->GetName(), "Smith kitchen");
        EXPECT_EQ(GetViewFlags()->GetEstimateState(), 1);
        EXPECT_EQ(IsProjectModified(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, NewProject,
    ::testing::Values(NewCase { "NotModifiedAsksNothing", false, 0, true }, NewCase { "NoDiscards", true, IDNO, true },
        NewCase { "CancelKeeps", true, IDCANCEL, false },
        NewCase { "YesWithACancelledSaveKeeps", true, IDYES, false }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
