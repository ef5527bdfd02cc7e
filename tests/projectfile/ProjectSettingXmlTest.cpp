#include "projectfile/ProjectSettingXml.h"

#include "TslModel/document/ViewFlags.h"
#include "core/SystemSetting.h"
#include "core/ViewMapperBase.h"
#include "platform/MainFrameRefresh.h"

#include "projectfile/SectionTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class FakeZoomView : public CViewMapperBase, public CMainFrameRefresh {
public:
    FakeZoomView()
    {
        InstallViewMapper(this);
        MainFrameRefreshSlot::Install(this);
    }
    ~FakeZoomView()
    {
        InstallViewMapper(nullptr);
        MainFrameRefreshSlot::Install(nullptr);
    }
    int DeviceToWorldLength(int deviceLength) override { return deviceLength; }
    int WorldToDeviceLength(int worldLength) override { return worldLength; }
    double GetZoom() override { return zoom; }
    bool SetZoom(float value) override
    {
        if (value <= 0.0f)
            return false;
        zoom = value;
        return true;
    }
    void UpdateZoomCombo() override { ++refreshes; }

    double zoom = 1.0;
    int refreshes = 0;
};

class ProjectSettingXmlTest : public ::testing::Test {
protected:
    void SetUp() override { GetSystemSetting()->ResetToDefaults(); }
    void TearDown() override { GetSystemSetting()->ResetToDefaults(); }

    void Read(std::initializer_list<std::pair<const char*, const char*>> children)
    {
        CTagList node(CAttrString("projectsetting"));
        for (const auto& [name, value] : children)
            node.AddChild(name, value);
        ReadProjectSettingXml(&m_flags, &node);
    }

    CViewFlags m_flags;
    FakeZoomView m_view;
};

TEST_F(ProjectSettingXmlTest, DefaultsGiveThirteenChildrenInOrder)
{
    EXPECT_EQ(FormatNode(WriteProjectSettingXml(&m_flags)),
        "<projectsetting>\n"
        "  <displaygrid>1</displaygrid>\n"
        "  <displaylabeling>1</displaylabeling>\n"
        "  <displaydimension>1</displaydimension>\n"
        "  <displaycutlink>1</displaycutlink>\n"
        "  <displaywall>1</displaywall>\n"
        "  <displayceiling>1</displayceiling>\n"
        "  <displayborder>1</displayborder>\n"
        "  <displaybkgimage>1</displaybkgimage>\n"
        "  <measurementsystem>tslMSUS</measurementsystem>\n"
        "  <planmode>tslPMModeling</planmode>\n"
        "  <displayestimatesondiagram>1</displayestimatesondiagram>\n"
        "  <displaywallsection>1</displaywallsection>\n"
        "  <scale>1.000000</scale>\n"
        "</projectsetting>");
    EXPECT_EQ(WriteProjectSettingXml(nullptr), nullptr);
}

TEST_F(ProjectSettingXmlTest, WriteReadWriteGivesTheSameBytes)
{
    m_flags.SetShowWalls(0);
    m_flags.SetShowLabels(0);
    m_flags.SetEstimateState(1);
    m_view.zoom = 0.25;
    const std::string text = FormatNode(WriteProjectSettingXml(&m_flags));

    CViewFlags loaded;
    m_view.zoom = 3.0;
    ParsedSection parsed(text);
    ReadProjectSettingXml(&loaded, parsed.Root());
    EXPECT_EQ(loaded.GetShowWalls(), 0);
    EXPECT_EQ(loaded.GetEstimateState(), 1);
    EXPECT_DOUBLE_EQ(m_view.zoom, 0.25);
    EXPECT_EQ(FormatNode(WriteProjectSettingXml(&loaded)), text);
}

TEST_F(ProjectSettingXmlTest, ValuesThatFailTheirTestAreSkipped)
{
    m_flags.SetShowWalls(1);
    m_flags.SetShowLabels(1);
    m_flags.SetEstimateState(1);
    Read({ { "displaywall", "1x" }, { "displaylabeling", "" }, { "planmode", "tslpmestimation" } });
    EXPECT_EQ(m_flags.GetShowWalls(), 1);
    EXPECT_EQ(m_flags.GetShowLabels(), 0);
    EXPECT_EQ(m_flags.GetEstimateState(), 0);
}

struct ScaleCase {
    const char* name;
    const char* text;
    double expectedZoom;
    int expectedRefreshes;
};

class ProjectSettingScaleTest : public ProjectSettingXmlTest,
                                public ::testing::WithParamInterface<ScaleCase> { };

TEST_P(ProjectSettingScaleTest, SetsThePositiveZoomsAndRefreshesTheZoomBoxForEveryNumber)
{
    m_view.zoom = 2.0;
    Read({ { "scale", GetParam().text } });
    EXPECT_DOUBLE_EQ(m_view.zoom, GetParam().expectedZoom);
    EXPECT_EQ(m_view.refreshes, GetParam().expectedRefreshes);
}

INSTANTIATE_TEST_SUITE_P(ProjectSettingXml, ProjectSettingScaleTest,
    ::testing::Values(ScaleCase { "Half", "0.5", 0.5, 1 }, ScaleCase { "Zero", "0", 2.0, 1 },
        ScaleCase { "Negative", "-2", 2.0, 1 }, ScaleCase { "Exponent", "1e3", 2.0, 0 }),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST_F(ProjectSettingXmlTest, NamesOfMeasurementSystemsAndPlanModes)
{
    EXPECT_EQ(MeasurementSystemToName(5), "");
    EXPECT_EQ(NameToMeasurementSystem(""), 0);
    EXPECT_EQ(NameToMeasurementSystem("tslMSMetric"), 1);
    EXPECT_EQ(PlanModeToName(2), "");
    EXPECT_EQ(NameToPlanMode("tslPMEstimation"), 1);
    m_flags.SetMeasurementSystem(2);
    Read({ { "measurementsystem", "" } });
    EXPECT_EQ(m_flags.GetStoredMeasurementSystem(), 0);
}

TEST_F(ProjectSettingXmlTest, AnEmptyOrMissingSectionChangesNothing)
{
    m_flags.SetShowCeilings(0);
    m_view.zoom = 2.0;
    CTagList empty(CAttrString("projectsetting"));
    ReadProjectSettingXml(&m_flags, &empty);
    ReadProjectSettingXml(&m_flags, nullptr);
    EXPECT_EQ(m_flags.GetShowCeilings(), 0);
    EXPECT_DOUBLE_EQ(m_view.zoom, 2.0);
    EXPECT_EQ(m_view.refreshes, 0);
}

} // namespace
