#include "projectfile/AppUtil.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ActivityLog.h"
#include "core/ObjectList.h"
#include "core/StringTable.h"
#include "core/SystemSetting.h"
#include "projectfile/Customer.h"
#include "projectfile/PlanSource.h"
#include "projectfile/ProjectInfo.h"
#include "projectfile/ProjectState.h"
#include "support/FakeActiveViewSource.h"
#include "support/FakeDeviceContext.h"
#include "support/FakePlanSource.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class AppUtilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GetSystemSetting()->ResetToDefaults();
        ResetProjectPath();
        GetProjectInfo()->Clear();
    }
    void TearDown() override
    {
        ResetProjectPath();
        GetProjectInfo()->Clear();
        GetSystemSetting()->ResetToDefaults();
    }

    CTempHome m_home;
    CAppUtil m_util;
};

struct TitleCase {
    const char* name;
    const char* path;
    const char* prefix;
    const char* projectName;
    const char* expected;
};

class ProjectTitleTest : public AppUtilTest, public ::testing::WithParamInterface<TitleCase> { };

TEST_P(ProjectTitleTest, ComesFromTheFileOrTheName)
{
    const TitleCase& c = GetParam();
    if (*c.path != '\0') {
        SetProjectPath(c.path);
    }
    GetSystemSetting()->SetProjectNamePrefix(c.prefix);
    GetProjectInfo()->SetName(c.projectName);
    EXPECT_EQ(m_util.GetProjectTitle(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(AppUtil, ProjectTitleTest,
    ::testing::Values(
        TitleCase { "SavedKeepsInnerDots", "/jobs/Smith.v2.tsl", "New Project", "Other", "Smith.v2" },
        TitleCase { "SavedWithBlank", "/home/u/Smith Residence.tsl", "", "", "Smith Residence" },
        TitleCase { "SavedWithoutExtension", "/jobs/Smith", "", "", "Smith" },
        TitleCase { "LeadingDotIsNotAnExtension", "/jobs/.tsl", "", "", ".tsl" },
        TitleCase { "UnsavedPrefixOnly", "", "New Project", "", "New Project" },
        TitleCase { "UnsavedNothing", "", "", "", "Untitled" },
        TitleCase { "UnsavedNameKeepsDots", "", "", "J.R. Smith", "J.R. Smith" },
        TitleCase { "UnsavedNameIsNoPath", "", "Job ", "A/B 1.5", "Job A/B 1.5" }),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

TEST_F(AppUtilTest, InformationLineOfASavedProjectListsEveryPartInOrder)
{
    SetProjectPath("/jobs/Smith.tsl");
    CProjectInfo* info = GetProjectInfo();
    info->SetPoNumber("PO-77");
    CCustomer* customer = info->GetCustomer();
    customer->SetFirstName("John");
    customer->SetLastName("Smith");
    customer->SetHomePhone("555-0100");
    customer->SetWorkPhone("555-0101");
    customer->SetCellPhone("555-0102");
    customer->SetStreet("9 Customer Rd"); // the site's address wins
    info->SetSiteStreet("12 Elm St");
    info->SetSiteCity("Springfield");
    info->SetSiteState("IL");
    info->SetSiteZip("62704");
    info->SetSiteCountry("USA");

    EXPECT_EQ(m_util.BuildProjectInfoText(),
        "Smith  PO-77  John Smith  Tel:(h)555-0100(w)555-0101(m)555-0102  Add:12 Elm "
        "St,Springfield,IL,USA,62704");
}

TEST_F(AppUtilTest, InformationLineLeavesOutMissingPartsAndFallsBackToTheCustomersAddress)
{
    SetProjectPath("/jobs/Lee.tsl");
    CProjectInfo* info = GetProjectInfo();
    EXPECT_EQ(m_util.BuildProjectInfoText(), "Lee");

    CCustomer* customer = info->GetCustomer();
    customer->SetLastName("Lee");
    customer->SetWorkPhone("555-0199");
    customer->SetStreet("1 Oak Ave");
    customer->SetStreet2("Unit 4");
    customer->SetZip("10001");
    customer->SetCountry("USA");
    // A site country alone is no site address, and the customer's replaces it.
    info->SetSiteCountry("Canada");
    EXPECT_EQ(m_util.BuildProjectInfoText(), "Lee  Lee  Tel:(w)555-0199  Add:1 Oak Ave,Unit 4,USA,10001");

    customer->SetLastName("");
    customer->SetFirstName("Ann");
    EXPECT_EQ(m_util.BuildProjectInfoText(), "Lee  Ann  Tel:(w)555-0199  Add:1 Oak Ave,Unit 4,USA,10001");
}

TEST_F(AppUtilTest, ScaleCaptionUsesTheMeasurementSystemsMarks)
{
    GetSystemSetting()->SetMeasurementSystem(2);
    EXPECT_EQ(m_util.BuildScaleText("1/4"), "1/4\" = 1'");
    GetSystemSetting()->SetMeasurementSystem(1);
    EXPECT_EQ(m_util.BuildScaleText("2"), "2CM = 1CM");
    EXPECT_EQ(m_util.GetScaleText(), "2CM = 1CM");
}

TEST_F(AppUtilTest, EncoderLookupMatchesTheMimeTypeExactly)
{
    std::string clsid = "unchanged";
    EXPECT_EQ(GetEncoderClsid("image/jpeg", clsid), -1); // no imaging library
    EXPECT_EQ(clsid, "unchanged");

    CFakeGraphicsPlatform graphics;
    EXPECT_EQ(GetEncoderClsid("image/jpeg", clsid), -1); // it lists no encoders
    graphics.encoders = { { "image/bmp", "bmp" }, { "image/jpeg", "jpeg" }, { "image/png", "png" } };
    EXPECT_EQ(GetEncoderClsid("image/jpeg", clsid), 1);
    EXPECT_EQ(clsid, "jpeg");
    EXPECT_EQ(GetEncoderClsid("image/JPEG", clsid), -1);
    EXPECT_EQ(GetEncoderClsid("image/x-unknown", clsid), -1);
    EXPECT_EQ(clsid, "jpeg");
}

TEST_F(AppUtilTest, RepaintGoesToTheActiveView)
{
    m_util.RepaintActiveView(1); // nothing installed: nothing happens
    CFakeGraphicsPlatform graphics;
    m_util.RepaintActiveView(1);
    TslWindow* frame = reinterpret_cast<TslWindow*>(&graphics);
    m_util.SetFrameWindow(frame);
    m_util.RepaintActiveView(0);
    EXPECT_EQ(graphics.invalidated, (std::vector<bool> { true, false }));
    EXPECT_EQ(graphics.frames, (std::vector<TslWindow*> { nullptr, frame }));
    graphics.failInvalidate = true;
    EXPECT_NO_THROW(m_util.RepaintActiveView(1)); // a view caught going away is no error
}

TEST_F(AppUtilTest, ActiveBaseViewIsTheFloorPlanViewOrNone)
{
    EXPECT_EQ(GetActiveBaseView(), nullptr); // no floor-plan view was ever made

    int view = 0;
    CFakeActiveViewSource frame;
    ActiveViewSourceSlot::Install(&frame);
    EXPECT_EQ(GetActiveBaseView(), nullptr); // another view is active
    frame.active = reinterpret_cast<CTslBaseView*>(&view);
    EXPECT_EQ(GetActiveBaseView(), frame.active);
    frame.fail = true;
    EXPECT_EQ(GetActiveBaseView(), nullptr);
    EXPECT_EQ(frame.asked, 3);
    ActiveViewSourceSlot::Install(nullptr);
    EXPECT_EQ(GetActiveBaseView(), nullptr);
}

TEST_F(AppUtilTest, PlanExtentUnitesEveryKindPresent)
{
    TslRect rect { 1, 2, 3, 4 };
    EXPECT_EQ(m_util.GetPlanExtent(rect), 0); // no plan at all
    EXPECT_EQ(rect, (TslRect {}));

    CFakePlanSource plan;
    rect = { 1, 2, 3, 4 };
    EXPECT_EQ(m_util.GetPlanExtent(rect), 0);
    EXPECT_EQ(rect, (TslRect {}));

    plan.kinds.rooms = { 2, { 0, 0, 100, 100 } };
    plan.kinds.rules = { 1, { 150, 120, 50, -30 } }; // unnormalised
    plan.kinds.comments = { 0, { -999, -999, 999, 999 } }; // no comment: ignored
    rect = { 10, 10, 20, 20 };
    EXPECT_EQ(m_util.GetPlanExtent(rect), 1);
    EXPECT_EQ(rect, (TslRect { 0, -30, 150, 120 }));

    plan.kinds.backgroundImages = { 1, { -500, 0, 10, 10 } };
    rect = {};
    m_util.GetPlanExtent(rect);
    EXPECT_EQ(rect.left, -500);

    // A takeoff image is never printed, yet its presence alone counts.
    m_util.SetPrinting(1);
    rect = {};
    m_util.GetPlanExtent(rect);
    EXPECT_EQ(rect, (TslRect { 0, -30, 150, 120 }));
    plan.kinds = {};
    plan.kinds.backgroundImages = { 1, { -500, 0, 10, 10 } };
    rect = { 5, 5, 6, 6 };
    EXPECT_EQ(m_util.GetPlanExtent(rect), 1);
    EXPECT_EQ(rect, (TslRect { 5, 5, 6, 6 }));
}

TEST_F(AppUtilTest, PointExtentCountsTheMiddleOfArcSides)
{
    CObjectList* sides = CreateObjectList();
    std::vector<CLineShape*> made;
    const int corners[4][2] = { { 0, 0 }, { 1000, 0 }, { 1000, 1000 }, { 0, 1000 } };
    for (int i = 0; i < 4; ++i) {
        const int* a = corners[i];
        const int* b = corners[(i + 1) % 4];
        // The first side bulges by 300 out of the square.
        made.push_back(new CLineShape(a[0], a[1], b[0], b[1], nullptr, nullptr, i == 0 ? 300.0 : 0.0, 1));
        sides->Add(made.back());
    }
    CPolygonShape* outline = GetShapeFactory()->CreatePolygon(0, 0, sides, nullptr, nullptr, 1);
    for (CLineShape* side : made) {
        delete side;
    }
    DestroyObjectList(sides);
    ASSERT_NE(outline, nullptr);

    TslRect extent;
    m_util.GetPointExtent(extent, outline);
    const TslPoint middle = outline->GetSideAt(0)->GetMidPoint();
    EXPECT_TRUE(middle.y == -300 || middle.y == 300) << middle.y;
    EXPECT_EQ(extent, (TslRect { 0, std::min(0, middle.y), 1000, std::max(1000, middle.y) }));
    outline->Destroy();

    m_util.GetPointExtent(extent, nullptr);
    EXPECT_EQ(extent, (TslRect {}));
}

TEST_F(AppUtilTest, CapturedImageBecomesABottomUpPackedBitmap)
{
    CFakeImage image(2, 2);
    image.SetPixel(0, 0, 0xFF112233u);
    image.SetPixel(1, 1, 0xFFAABBCCu);
    const std::vector<std::uint8_t> dib = m_util.CaptureWindowDib(image, 0);
    ASSERT_EQ(dib.size(), 40u + 16u);
    auto le32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(dib[at]) | static_cast<std::uint32_t>(dib[at + 1]) << 8
            | static_cast<std::uint32_t>(dib[at + 2]) << 16 | static_cast<std::uint32_t>(dib[at + 3]) << 24;
    };
    EXPECT_EQ(le32(0), 40u);
    EXPECT_EQ(le32(4), 2u);
    EXPECT_EQ(le32(8), 2u);
    EXPECT_EQ(dib[14], 32u); // bits per pixel
    EXPECT_EQ(le32(16), 0u); // uncompressed
    // The bottom row comes first, blue byte first.
    EXPECT_EQ(le32(40 + 4), 0x00AABBCCu);
    EXPECT_EQ(le32(40 + 8), 0x00112233u);

    EXPECT_TRUE(m_util.CaptureWindowDib(image, 1).empty());
    EXPECT_TRUE(m_util.CaptureWindowDib(CFakeImage(0, 3), 0).empty());
}

class RecordingLog : public CActivityLogBase {
public:
    std::vector<std::pair<unsigned int, std::string>> entries;
    void WriteEntry(unsigned int id, const std::string& argument) override
    {
        entries.emplace_back(id, argument);
    }
    std::string GetLogFilePath(std::time_t) override { return {}; }
};

TEST_F(AppUtilTest, FailedStretchOntoThePrinterIsLoggedAndRetriedThroughTheBitmap)
{
    RecordingLog log;
    m_util.SetActivityLog(&log);
    CFakeDeviceContext printer;
    CFakeImage image(3, 2);
    const TslRect target { 0, 0, 300, 200 };

    m_util.PrintDib(&printer, &target, &image);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(printer.dibCalls, 0);

    printer.stretchWorks = false;
    m_util.PrintDib(&printer, &target, &image);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0], std::make_pair(kLogFunctionCheck, std::string("StretchBlt")));
    EXPECT_EQ(printer.dibCalls, 1);
    EXPECT_EQ(printer.lastDib.size(), 40u + 24u);

    printer.dibWorks = false;
    m_util.PrintDib(&printer, &target, &image);
    ASSERT_EQ(log.entries.size(), 3u);
    EXPECT_EQ(log.entries[2], std::make_pair(kLogFunctionCheck, std::string("StretchDIBits")));

    m_util.PrintDib(nullptr, &target, &image);
    m_util.PrintDib(&printer, nullptr, &image);
    m_util.PrintDib(&printer, &target, nullptr);
    EXPECT_EQ(log.entries.size(), 3u);
    EXPECT_EQ(GetTslString(kLogFunctionCheck), "FUNCCHECK");
}

} // namespace
