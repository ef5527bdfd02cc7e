#include "reports/print/MultiPagePreviewView.h"
#include "reports/print/PrintOptionsDlg.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/Print/PrintPageLayout.h"
#include "FloorPlan/TslBaseView.h"
#include "ReportRowsFixture.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ViewFlags.h"
#include "core/SystemSetting.h"
#include "projectfile/AppUtil.h"
#include "support/FakePlanSource.h"
#include "support/PlanViewState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class MultiPagePreviewTest : public ::testing::Test {
protected:
    MultiPagePreviewTest()
    {
        ResetPlanViewState();
        GetAppUtil()->SetPrintOption(0);
        GetPrintPageLayout()->Reset();
        view.resize(400, 300);
        view.UpdateScrollSizes();
    }
    ~MultiPagePreviewTest() override
    {
        GetModelManager()->ClearModel();
        GetViewFlags()->SetEstimateState(0);
        GetAppUtil()->SetPrintOption(0);
        GetPrintPageLayout()->Reset();
    }
    void PlanOf(int pixelsWide, int pixelsHigh)
    {
        plan.kinds.rooms.count = 1;
        plan.kinds.rooms.rect = { 0, 0, pixelsWide * 200, pixelsHigh * 200 };
    }

    CFakePlanSource plan;
    CTslBaseView view;
    QPrinter printer;
};

TEST_F(MultiPagePreviewTest, OpensInLandscapeFittedToOnePage)
{
    PlanOf(3000, 1500);
    CMultiPagePreviewView preview(&view, &printer);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(preview.GetTotalPages(), 1);
    EXPECT_EQ(preview.PageText(), "1 / 1");
    EXPECT_LT(GetPrintPageLayout()->GetPrintZoom(), 1.0);
    EXPECT_TRUE(preview.ZoomText().endsWith('%'));
}

TEST_F(MultiPagePreviewTest, AScaleFromTheMenuRecutsThePagesAndGoesToPageOne)
{
    PlanOf(3000, 1500);
    CMultiPagePreviewView preview(&view, &printer);
    ASSERT_TRUE(preview.ChooseScale(32860));
    const int full = preview.GetTotalPages();
    EXPECT_GT(full, 1);
    preview.GoToPage(full);
    ASSERT_TRUE(preview.ChooseScale(32855));
    EXPECT_EQ(preview.GetCurrentPage(), 1);
    EXPECT_EQ(preview.ZoomText(), "75 %");
    const int threeQuarters = preview.GetTotalPages();
    EXPECT_LT(threeQuarters, full);
    EXPECT_EQ(preview.PageText(), QStringLiteral("1 / %1").arg(threeQuarters));
    ASSERT_TRUE(preview.ChooseScale(32845));
    EXPECT_EQ(preview.GetTotalPages(), 1);
    // A command the menu does not show changes nothing.
    EXPECT_FALSE(preview.ChooseScale(32931));
    EXPECT_EQ(preview.ZoomText(), "25 %");
    // Next on the last page stays there.
    preview.NextPage();
    EXPECT_EQ(preview.GetCurrentPage(), 1);
}

TEST_F(MultiPagePreviewTest, BlueprintScalesInMetricAreOneToN)
{
    CSystemSetting* settings = GetSystemSetting();
    const int system = settings->GetMeasurementSystem();
    settings->SetMeasurementSystem(1);
    GetAppUtil()->SetPrintOption(1);
    PlanOf(3000, 1500);
    {
        CMultiPagePreviewView preview(&view, &printer);
        EXPECT_EQ(preview.ZoomText(), "1/100");
        ASSERT_TRUE(preview.ChooseScale(32938));
        EXPECT_DOUBLE_EQ(GetPrintPageLayout()->GetPrintZoom(), 1.5118110236220474);
        // A new orientation puts the scale back to 1/100.
        preview.SetLandscape(false);
        EXPECT_EQ(preview.ZoomText(), "1/100");
    }
    settings->SetMeasurementSystem(system);
}

struct EmptyCase {
    const char* name;
    int estimateState;
    int width;
};

class EmptyPreview : public MultiPagePreviewTest, public ::testing::WithParamInterface<EmptyCase> {};

// An empty plan, or a valid estimate without a record for its material,
// gives a blank page rather than a crash.
TEST_P(EmptyPreview, ShowsABlankPage)
{
    if (GetParam().width > 0)
        PlanOf(GetParam().width, 600);
    GetViewFlags()->SetEstimateState(GetParam().estimateState);
    CMultiPagePreviewView preview(&view, &printer);
    EXPECT_GE(preview.GetTotalPages(), 1);
    const QImage page = preview.RenderPage(1);
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.pixelColor(page.width() / 2, page.height() / 2), QColor(Qt::white));
}

INSTANTIATE_TEST_SUITE_P(Plans, EmptyPreview,
    ::testing::Values(EmptyCase { "EmptyPlan", 0, 0 }, EmptyCase { "EstimateWithoutRecord", 1, 900 },
        EmptyCase { "EmptyPlanWithEstimate", 1, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintOptionsDlgTest, WithoutAnEstimateOnlyTheScaleModeIsStored)
{
    GetViewFlags()->SetEstimateState(0);
    CPrintOptionsDlg dialog;
    EXPECT_FALSE(dialog.SeamDiagramBox()->isEnabled());
    EXPECT_FALSE(dialog.MaterialCombo()->isEnabled());
    EXPECT_TRUE(dialog.CutListBox()->isChecked());
    dialog.BlueprintButton()->setChecked(true);
    dialog.OnPreview();
    EXPECT_EQ(dialog.GetPrintChosen(), 0);
    EXPECT_EQ(GetAppUtil()->GetPrintOption(), 1);
    GetAppUtil()->SetPrintOption(0);
}

TEST(PrintOptionsDlgTest, TheItemsAreStoredAndOnlyTheSeamDiagramLeavesTheMaterialOut)
{
    CReportRowsFixture plan;
    CPrintOptionsDlg dialog;
    dialog.show();
    ASSERT_EQ(dialog.MaterialCombo()->count(), 1);
    EXPECT_TRUE(dialog.MaterialCombo()->isEnabled());
    for (QCheckBox* box : { dialog.CutSheetBox(), dialog.EstimationDataBox(), dialog.CutListBox() })
        QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(dialog.MaterialCombo()->isEnabled());
    QTest::mouseClick(dialog.PrintButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.GetPrintChosen(), 1);
    EXPECT_EQ(GetLayoutCache()->GetCurrentRecord()->m_printItems, 1);
    EXPECT_EQ(GetAppUtil()->GetPrintOption(), 0);
}

} // namespace
