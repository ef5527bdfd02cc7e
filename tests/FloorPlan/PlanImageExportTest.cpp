#include "FloorPlan/PlanImageExport.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/TslBaseView.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "core/ObjectList.h"
#include "projectfile/AppUtil.h"
#include "support/FakeFileDialog.h"
#include "support/FakeMessageBox.h"
#include "support/FakePlanSource.h"
#include "support/PlanViewState.h"
#include "support/TempFolder.h"

#include <QImage>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The plan is given by its extent alone, so that its corner lies at exactly
// the device point a case needs.
class PlanImageExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetPlanViewState();
        view.resize(400, 300);
        view.show();
        view.UpdateScrollSizes();
    }
    void TearDown() override { GetModelManager()->ClearModel(); }

    // A plan from the origin to the world point under the device point.
    void PlanTo(int deviceX, int deviceY)
    {
        const TslPoint corner = GetViewTransform()->DeviceToWorld(deviceX, deviceY);
        plan.kinds.rooms.count = 1;
        plan.kinds.rooms.rect = { 0, 0, corner.x, corner.y };
    }
    bool ExportSilently()
    {
        CPlanImageExport* exporter = view.GetImageExport();
        exporter->SetSilentExport(1);
        exporter->SetExportPath(target.string());
        return view.RunCommand(kCmdExportPlanImage) && std::filesystem::exists(target);
    }

    CTempFolder folder { "plan-export" };
    std::filesystem::path target = folder.Path() / "plan.jpeg";
    CFakePlanSource plan;
    CFakeMessageBox boxes;
    CFakeFileDialog files;
    CTslBaseView view;
};

TEST_F(PlanImageExportTest, ALargePlanIsScaledToTheLongestSideAndTheViewIsKept)
{
    PlanTo(6000, 4000);
    ASSERT_EQ(GetViewTransform()->WorldToDevice(plan.kinds.rooms.rect.right, plan.kinds.rooms.rect.bottom),
        (TslPoint { 6000, 4000 }));
    view.UpdateScrollSizes();
    view.horizontalScrollBar()->setValue(120);
    view.verticalScrollBar()->setValue(80);
    const TslPoint origin = GetViewTransform()->GetDeviceOrigin();

    ASSERT_TRUE(ExportSilently());
    const QImage picture(QString::fromStdString(target.string()));
    EXPECT_EQ(picture.width(), 5100);
    EXPECT_EQ(picture.height(), 3433);
    // Paper white where nothing is drawn, as on the screen: the plan's black
    // texts stay legible.
    EXPECT_GT(qGray(picture.pixel(picture.width() - 5, picture.height() - 5)), 200);

    EXPECT_DOUBLE_EQ(view.GetZoom(), 1.0);
    EXPECT_EQ(GetViewTransform()->GetDeviceOrigin(), origin);
    EXPECT_EQ(view.horizontalScrollBar()->value(), 120);
    EXPECT_EQ(view.verticalScrollBar()->value(), 80);
    // The next export is interactive again, with the grid.
    EXPECT_EQ(view.GetImageExport()->GetSilentExport(), 0);
    EXPECT_EQ(view.GetImageExport()->GetExportGrid(), 1);
    EXPECT_TRUE(boxes.GetShown().empty());
    EXPECT_EQ(files.GetAskedCount(), 0);
}

struct SizeCase {
    const char* name;
    int width;
    int height;
    int pictureWidth;
    int pictureHeight;
    double zoomFactor;
};

class PictureSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(PictureSize, KeepsTheLongerSideAtMostTheLimitPlusTheMargin)
{
    const SizeCase& c = GetParam();
    double factor = 0.0;
    const QSize size = CPlanImageExport::PictureSize(c.width, c.height, &factor);
    EXPECT_EQ(size, c.pictureWidth == 0 ? QSize() : QSize(c.pictureWidth, c.pictureHeight));
    EXPECT_DOUBLE_EQ(factor, c.zoomFactor);
}

INSTANTIATE_TEST_SUITE_P(Plans, PictureSize,
    ::testing::Values(SizeCase { "Wide", 12000, 3000, 5100, 1350, 5000.0 / 12000.0 },
        SizeCase { "Tall", 4000, 6000, 3433, 5100, 5000.0 / 6000.0 }, SizeCase { "Small", 800, 600, 900, 700, 1.0 },
        SizeCase { "NoHeight", 800, 0, 0, 0, 1.0 }, SizeCase { "NoWidth", 0, 600, 0, 0, 1.0 }),
    [](const auto& info) { return std::string(info.param.name); });

struct EmptyCase {
    const char* name;
    int count;
    TslRect rect;
};

class NothingToExport : public PlanImageExportTest, public ::testing::WithParamInterface<EmptyCase> {};

// These used to divide by the plan's height.
TEST_P(NothingToExport, IsReportedAndWritesNoFile)
{
    plan.kinds.rooms.count = GetParam().count;
    plan.kinds.rooms.rect = GetParam().rect;
    EXPECT_FALSE(ExportSilently());
    EXPECT_FALSE(std::filesystem::exists(target));
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.Last().text, "The plan is empty: there is nothing to export.");
    EXPECT_DOUBLE_EQ(view.GetZoom(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Plans, NothingToExport,
    ::testing::Values(EmptyCase { "Empty", 0, {} }, EmptyCase { "NoHeight", 1, { 0, 0, 30000, 0 } },
        EmptyCase { "NoWidth", 1, { 0, 0, 0, 30000 } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanImageExportTest, CancelInTheDialogChangesNothing)
{
    PlanTo(600, 400);
    EXPECT_TRUE(view.RunCommand(kCmdExportPlanImage));
    EXPECT_EQ(files.GetAskedCount(), 1);
    EXPECT_TRUE(files.Last().save);
    EXPECT_EQ(files.Last().defaultExtension, ".jpeg");
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    EXPECT_DOUBLE_EQ(view.GetZoom(), 1.0);

    files.QueuePath(target.string());
    view.RunCommand(kCmdExportPlanImage);
    const QImage picture(QString::fromStdString(target.string()));
    EXPECT_EQ(picture.size(), QSize(700, 500)) << "a small plan keeps its zoom";
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1)
        << "no temporary file is left beside it";
}

// While an estimate is shown the picture also holds the layout's blocks
// below the plan: the estimate figures (while shown) and the cut list; and
// the whole plan, which is drawn moved right beside the legend.
TEST_F(PlanImageExportTest, AnEstimateGrowsThePictureForItsBlocks)
{
    PlanTo(800, 600);
    auto* record = new CEstimateRecord();
    record->m_estimateDataHeight = 300;
    record->m_cutListHeight = 2000;
    CObjectList* layout = CreateObjectList();
    layout->Add(record);
    GetLayoutCache()->AddLayout(layout);
    GetViewFlags()->SetEstimateState(1);
    const TslSize legend = GetAppUtil()->MeasureLegend();
    ASSERT_GT(legend.cx, 0);
    const int width = 800 + GetViewTransform()->WorldLengthToDevice(legend.cx, 0).cx + 100;
    ASSERT_TRUE(ExportSilently());
    EXPECT_EQ(QImage(QString::fromStdString(target.string())).size(), QSize(width, 2400));

    record->m_carriedOver = 0;
    ASSERT_TRUE(ExportSilently());
    EXPECT_EQ(QImage(QString::fromStdString(target.string())).size(), QSize(width, 2100));
    GetLayoutCache()->RemoveAll();
    GetViewFlags()->SetEstimateState(0);
}

} // namespace
