#include "TslModel/document/ViewFlags.h"
#include "core/FontDesc.h"
#include "core/FontFactory.h"
#include "core/StringTable.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "core/ViewMapperBase.h"
#include "projectfile/AppUtil.h"
#include "projectfile/ProjectInfo.h"
#include "projectfile/ProjectState.h"
#include "support/FakeDeviceContext.h"
#include "support/FakeMaterial.h"
#include "support/FakePlanSource.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct WrapCase {
    const char* name;
    const char* text;
    int width;
    const char* expected;
};

class WrapTextTest : public ::testing::TestWithParam<WrapCase> { };

TEST_P(WrapTextTest, BreaksBetweenCharactersAndAlwaysEnds)
{
    const WrapCase& c = GetParam();
    CFakeDeviceContext dc; // 10 units per character
    CAppUtil util;
    std::string text = c.text;
    util.WrapTextToRect(&dc, text, TslRect { 100, 0, 100 + c.width, 50 });
    EXPECT_EQ(text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(AppUtil, WrapTextTest,
    ::testing::Values(WrapCase { "TwoLastCharactersMoveOn", "ABCDEFG", 35, "AB\nCD\nEFG" },
        WrapCase { "FitsWhole", "ABCDEFG", 70, "ABCDEFG" },
        WrapCase { "NarrowerThanTwoCharacters", "ABCD", 15, "A\nB\nC\nD" },
        WrapCase { "NarrowerThanOneCharacter", "ABC", 5, "A\nB\nC" },
        WrapCase { "ZeroWidth", "AB", 0, "A\nB" },
        WrapCase { "KeepsItsOwnLineFeeds", "ABC\nDEFGH", 35, "ABC\nDE\nFGH" },
        WrapCase { "NeverSplitsACharacter", "\xC3\x84\xC3\x96\xC3\x9C", 15, "\xC3\x84\n\xC3\x96\n\xC3\x9C" },
        WrapCase { "Empty", "", 35, "" }),
    [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

class ZoomMapper : public CViewMapperBase {
public:
    double zoom = 2.0;
    int DeviceToWorldLength(int length) override { return length; }
    int WorldToDeviceLength(int length) override { return length; }
    double GetZoom() override { return zoom; }
    bool SetZoom(float value) override
    {
        zoom = value;
        return value > 0.0f;
    }
};

class PrintLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetSystemSetting()->ResetToDefaults();
        ResetProjectPath();
        GetProjectInfo()->Clear();
        InstallViewMapper(&m_mapper);
        GetViewFlags()->SetEstimateState(0);
    }
    void TearDown() override
    {
        InstallViewMapper(nullptr);
        GetViewFlags()->SetEstimateState(0);
        ResetProjectPath();
        GetProjectInfo()->Clear();
        GetSystemSetting()->ResetToDefaults();
    }

    CTempHome m_home;
    ZoomMapper m_mapper;
    CFakeGraphicsPlatform m_graphics;
    CFakePlanSource m_plan;
    CAppUtil m_util;
};

TEST_F(PrintLayoutTest, LegendWithoutMaterialIsTheWallThicknessWideAndTheTwelveFootBandHigh)
{
    // Screen lines are 20 high; at zoom 2 that is 20 * 400 / 2 = 4000 world units.
    EXPECT_EQ(m_util.MeasureLegend(), (TslSize { 2524, 4000 + 40576 }));

    m_plan.extent = { 1000, 40000, 90000, 90000 };
    EXPECT_EQ(m_util.MeasureLegend(), (TslSize { 1524, 4576 }));
    m_plan.extent = { 3000, 50000, 90000, 90000 };
    EXPECT_EQ(m_util.MeasureLegend(), (TslSize { 0, 0 }));
}

struct BandCase {
    const char* name;
    int materialWidth;
    int band;
};

class LegendBandTest : public PrintLayoutTest, public ::testing::WithParamInterface<BandCase> { };

TEST_P(LegendBandTest, BandFollowsTheCurrentMaterialButNeverBelowTwelveFeet)
{
    FakeMaterial material;
    material.width = GetParam().materialWidth;
    m_plan.currentMaterial = &material;
    EXPECT_EQ(m_util.MeasureLegend().cy, 4000 + GetParam().band);
}

INSTANTIATE_TEST_SUITE_P(AppUtil, LegendBandTest,
    ::testing::Values(BandCase { "TenFeet", 30480, 40576 }, BandCase { "TwelveFeet", 36576, 40576 },
        BandCase { "FifteenFeet", 45720, 49720 }),
    [](const ::testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

TEST_F(PrintLayoutTest, LegendWidthGrowsWithTheWidestListLine)
{
    FakeMaterial carpet; // roll goods, 12 ft wide
    m_plan.hasEstimate = true;
    m_plan.estimate.material = &carpet;
    m_plan.estimate.pieces = { { "A1", { 0, 0, 30480, 36576 } }, { "A2", { 30480, 0, 60960, 36576 } } };
    m_plan.estimate.rollCutFlag = 0;

    // Nothing is listed while no estimate is shown.
    EXPECT_EQ(m_util.MeasureLegend().cx, 2524);

    GetViewFlags()->SetEstimateState(1);
    CFakeDeviceContext dc;
    std::string length;
    std::string width;
    GetUnitService()->FormatLength(length, 30480, 0, 0, 0, 0);
    GetUnitService()->FormatLength(width, 36576, 0, 0, 0, 0);
    const int line = 10 * static_cast<int>(std::string("A1  ").size() + length.size() + width.size() + 3);
    EXPECT_EQ(m_util.MeasureCutList(&dc), line);
    // 200 / zoom 2 = 100 world units per device unit.
    EXPECT_EQ(m_util.MeasureLegend().cx, line * 100 + 1524 + 1000);

    // Tiles list no cuts.
    carpet.type = 2;
    EXPECT_EQ(m_util.MeasureCutList(&dc), 0);
}

TEST_F(PrintLayoutTest, RollCutListIsNeverNarrowerThanTheDrawnLines)
{
    FakeMaterial carpet;
    TslLegendEstimate estimate;
    estimate.material = &carpet;
    estimate.rollCutFlag = 1;
    estimate.lanes = { { 0, 30480, 60960 } };
    estimate.pieces = { { "A1", { 0, 0, 30480, 36576 } }, { "LongLabel", { 30480, 0, 60960, 36576 } } };
    CFakeDeviceContext dc;

    std::string lane;
    std::string size;
    GetUnitService()->FormatLength(lane, 60960, 0, 0, 0, 0);
    GetUnitService()->FormatLength(size, 36576, 0, 0, 0, 0);
    // The second cut, measured from the lane's start, holds both labels.
    const int second
        = 10 * static_cast<int>(std::string("LongLabel  ").size() + lane.size() + size.size() + 3)
        + 10 * static_cast<int>(std::string("(2)     ").size());
    EXPECT_EQ(m_util.MeasureRollCutList(&dc, estimate), second);
    estimate.lanes.clear();
    EXPECT_EQ(m_util.MeasureRollCutList(&dc, estimate), 0);
}

TEST_F(PrintLayoutTest, UsageLinesAreMeasuredOnlyWhileTheRecordShowsThem)
{
    FakeMaterial carpet;
    m_plan.hasEstimate = true;
    m_plan.estimate.material = &carpet;
    m_plan.estimate.usageArea = 9290304.0 * 9; // 9 square feet
    m_plan.estimate.perimeterLessOpenings = 36576;
    GetViewFlags()->SetEstimateState(1);
    CFakeDeviceContext dc;
    EXPECT_EQ(m_util.MeasureUsageText(&dc), 0);

    m_plan.estimate.usageFlag = 1;
    std::string area;
    std::string ninth;
    GetUnitService()->FormatArea(area, m_plan.estimate.usageArea);
    GetUnitService()->FormatArea(ninth, m_plan.estimate.usageArea * 0.1111111111111111);
    const int line1
        = 10 * static_cast<int>(std::string("Material Usage =  (= )  ").size() + area.size() + ninth.size());
    EXPECT_EQ(m_util.MeasureUsageText(&dc), line1);
    EXPECT_EQ(m_util.MeasureUsageText(nullptr), 0);
}

TEST_F(PrintLayoutTest, PrinterFontIsScaledFromScreenToPrinterResolution)
{
    CFakeDeviceContext printer;
    printer.dpiY = 600;
    m_graphics.screenDpiY = 96;
    CFontDesc* font = m_util.CreatePrinterFont(&printer, 9, "Times New Roman");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetPointSize(), 56); // 9 * 600 / 96 = 56.25
    EXPECT_EQ(font->GetFaceName(), "Times New Roman");
    GetFontFactory()->ReleaseFont(font);

    m_graphics.hasScreen = false; // 96 is assumed
    printer.dpiY = 300;
    font = m_util.CreatePrinterFont(&printer, 9, "Arial");
    EXPECT_EQ(font->GetPointSize(), 28); // 28.125 rounds down
    GetFontFactory()->ReleaseFont(font);

    EXPECT_EQ(m_util.CreatePrinterFont(nullptr, 9, "Arial"), nullptr);
}

class PageFrameTest : public PrintLayoutTest {
protected:
    const CFakeDeviceContext::Drawn* Find(const std::string& prefix)
    {
        for (const CFakeDeviceContext::Drawn& d : m_printer.drawn) {
            if (d.text.rfind(prefix, 0) == 0) {
                return &d;
            }
        }
        return nullptr;
    }

    CFakeDeviceContext m_printer; // "W" is 10 x 20
    TslPrintInfo m_info { { 0, 0, 1000, 1400 } };
};

TEST_F(PageFrameTest, WideHeaderWrapsAndPushesTheTopMarginDown)
{
    SetProjectPath("/jobs/ABCDEFGHIJ.tsl");
    GetProjectInfo()->SetPoNumber(std::string(80, '7'));
    TslRect margins { 100, 50, 100, 50 };
    m_util.DrawPrintPageFrame(&m_printer, &m_info, margins);

    // 92 characters of 10 units between margins 800 apart: two lines.
    const CFakeDeviceContext::Drawn* header = Find("ABCDEFGHIJ");
    ASSERT_NE(header, nullptr);
    EXPECT_NE(header->text.find('\n'), std::string::npos);
    const int lines = 1 + static_cast<int>(std::count(header->text.begin(), header->text.end(), '\n'));
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(margins.top, lines * 20 + 2 * 20);
    EXPECT_EQ(header->format, DT_LEFT);
    EXPECT_EQ(header->rect, (TslRect { 100, margins.top - 20 - lines * 20, 900, margins.top - 20 }));

    // A larger top margin stays.
    TslRect wide { 100, 500, 100, 50 };
    m_printer.drawn.clear();
    m_util.DrawPrintPageFrame(&m_printer, &m_info, wide);
    EXPECT_EQ(wide.top, 500);
    EXPECT_EQ(Find("ABCDEFGHIJ")->rect.bottom, 480);
}

TEST_F(PageFrameTest, WithoutProjectInformationNoHeaderIsDrawn)
{
    GetSystemSetting()->SetPrintProjectInfo(0);
    SetProjectPath("/jobs/Smith.tsl");
    TslRect margins { 100, 50, 100, 50 };
    m_util.DrawPrintPageFrame(&m_printer, &m_info, margins);
    EXPECT_EQ(margins.top, 50);
    EXPECT_EQ(Find("Smith"), nullptr);
}

TEST_F(PageFrameTest, ScaleCaptionOnlyWithAPrintOptionAndTheCompanyLineAlways)
{
    GetSystemSetting()->SetPrintProjectInfo(0);
    GetSystemSetting()->SetMeasurementSystem(2);
    m_util.SetPrintScale("1/4");
    const std::string company = GetTslString(kCompanyLineId);
    ASSERT_FALSE(company.empty());

    TslRect margins { 100, 50, 100, 50 };
    m_util.DrawPrintPageFrame(&m_printer, &m_info, margins);
    EXPECT_EQ(Find("Scale: "), nullptr);
    const CFakeDeviceContext::Drawn* line = Find(company);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(margins.bottom, 60); // one line and two "W" heights
    const int width = 10 * static_cast<int>(company.size());
    EXPECT_EQ(line->rect, (TslRect { 900 - width, 1400 - 60 + 20, 900, 1400 - 60 + 40 }));
    EXPECT_EQ(line->format, DT_RIGHT);

    m_util.SetPrintOption(1);
    m_printer.drawn.clear();
    m_util.DrawPrintPageFrame(&m_printer, &m_info, margins);
    const CFakeDeviceContext::Drawn* caption = Find("Scale: ");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text, "Scale: 1/4\" = 1'");
    EXPECT_EQ(caption->rect, (TslRect { 100, 1360, 900, 1380 }));
    EXPECT_NE(Find(company), nullptr);
    // The printer font was selected and put back.
    ASSERT_GE(m_printer.selected.size(), 2u);
    EXPECT_EQ(m_printer.selected.back(), nullptr);
}

TEST_F(PageFrameTest, MarginsLeavingNoAreaDrawTheTextsInsetByTwoCharacters)
{
    SetProjectPath("/jobs/Smith.tsl");
    TslRect margins { 600, 50, 600, 50 };
    m_util.DrawPrintPageFrame(&m_printer, &m_info, margins);
    EXPECT_EQ(margins, (TslRect { 600, 50, 600, 50 }));
    const CFakeDeviceContext::Drawn* header = Find("Smith");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->rect, (TslRect { 20, 20, 980, 1400 }));
    const CFakeDeviceContext::Drawn* line = Find(GetTslString(kCompanyLineId));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->rect, (TslRect { 20, 1360, 980, 1380 }));

    m_util.DrawPrintPageFrame(nullptr, &m_info, margins);
    m_util.DrawPrintPageFrame(&m_printer, nullptr, margins);
}

} // namespace
