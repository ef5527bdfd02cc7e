#include "reports/print/RoomMaterialReport.h"

#include "reports/print/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int kPortraitWidth = 850;
constexpr int kPortraitHeight = 1100;

class RoomMaterialReportTest : public testing::Test {
protected:
    void SetUp() override
    {
        PinReportFonts();
        rows.Attach(report);
    }
    // Every text of every page, with the page it is on.
    std::multimap<QString, int> AllTexts(const RecordedReport& recorded) const
    {
        std::multimap<QString, int> texts;
        for (int page = 1; page <= recorded.pages; ++page) {
            for (const TslDrawCall& call : recorded.Texts(page)) {
                texts.emplace(call.text, page);
            }
        }
        return texts;
    }
    CTestReportRows rows;
    CRoomMaterialReport report;
};

TEST_F(RoomMaterialReportTest, ByRoomPrintsRoomsWithTheirMaterials)
{
    rows.AddRoom("Kitchen", 30.0);
    rows.AddMaterialToLastRoom("Oak Plank", 2.5, 12.0, 0.1, 30.0);
    rows.AddRoom("Closet", 0.0);
    RecordedReport recorded(report, kPortraitWidth, kPortraitHeight);
    ASSERT_EQ(recorded.pages, 1);
    for (const char* text : { "Kitchen", "Oak Plank", "2.5000", "12.00", "10.00%", "30.00", "Closet",
             "100.00 SF", "40'0\"", "Total: 30.00" }) {
        EXPECT_NE(recorded.Find(1, text), nullptr) << text;
    }
    // The room without materials still gets its material heading row.
    int headings = 0;
    for (const TslDrawCall& call : recorded.Texts(1)) {
        headings += call.text == "Material Style" ? 1 : 0;
    }
    EXPECT_EQ(headings, 2);
    // Numbers end on their column's right edge.
    const int cw = report.GetCharWidth();
    const QFontMetrics metrics = PinnedMetrics();
    const TslDrawCall* area = recorded.Find(1, "100.00 SF");
    EXPECT_EQ(area->points[0].x() + metrics.horizontalAdvance("100.00 SF"), (9 + 40 + 37) * cw);
}

TEST_F(RoomMaterialReportTest, ExcludedRoomsAreLeftOutButPrintedFlagsCountInTheTotal)
{
    rows.AddRoom("Shown", 10.0);
    rows.AddRoom("Unprinted", 5.0).include = 0;
    rows.AddRoom("Negative", -2.0);
    RecordedReport recorded(report, kPortraitWidth, kPortraitHeight);
    EXPECT_NE(recorded.Find(1, "Shown"), nullptr);
    EXPECT_EQ(recorded.Find(1, "Unprinted"), nullptr);
    EXPECT_EQ(recorded.Find(1, "Negative"), nullptr);
    EXPECT_DOUBLE_EQ(report.GrandTotal(), 8.0);
    EXPECT_NE(recorded.Find(1, "Total: 8.00"), nullptr);
}

TEST_F(RoomMaterialReportTest, WithoutOptionsPageOneStartsWithTheRoomHeadings)
{
    rows.AddRoom("Kitchen", 1.0);
    RecordedReport recorded(report, kPortraitWidth, kPortraitHeight);
    const TslDrawCall* heading = recorded.Find(1, "Room Name");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->points[0].y() - PinnedMetrics().ascent(), report.GetContentOrigin());
}

// A room with more lines than a page holds goes on over pages, each opening
// with the material headings; every line printed once, none under the limit.
TEST_F(RoomMaterialReportTest, LongRoomsContinueUnderRepeatedHeadings)
{
    rows.AddRoom("Hall", 100.0).note = "Check the subfloor.";
    for (int i = 1; i <= 150; ++i) {
        rows.AddMaterialToLastRoom(Numbered("Item ", i), 1.0, 1.0, 0.0, 1.0);
    }
    RecordedReport recorded(report, kPortraitWidth, kPortraitHeight);
    ASSERT_GE(recorded.pages, 3);
    const std::multimap<QString, int> texts = AllTexts(recorded);
    for (int i = 1; i <= 150; ++i) {
        EXPECT_EQ(texts.count(QString("Item %1").arg(i)), 1u) << i;
    }
    EXPECT_EQ(texts.count("Material Style"), static_cast<std::size_t>(recorded.pages));
    EXPECT_EQ(texts.count("Hall"), 1u);
    const QFontMetrics metrics = PinnedMetrics();
    for (int page = 1; page <= recorded.pages; ++page) {
        for (const TslDrawCall& call : recorded.Texts(page)) {
            EXPECT_LE(
                call.points[0].y() - metrics.ascent() + report.GetLineHeight(), report.GetBottomLimit());
        }
        // The total only on the last page.
        EXPECT_EQ(recorded.Find(page, "Total: 100.00") != nullptr, page == recorded.pages) << page;
    }
}

TEST_F(RoomMaterialReportTest, LongNoteContinuesUnderARepeatedLabel)
{
    std::string note;
    for (int i = 1; i <= 90; ++i) {
        note += Numbered("Note line ", i).append("\r\n");
    }
    rows.AddRoom("Basement", 1.0).note = note;
    RecordedReport recorded(report, kPortraitWidth, kPortraitHeight);
    ASSERT_GE(recorded.pages, 2);
    const std::multimap<QString, int> texts = AllTexts(recorded);
    EXPECT_EQ(texts.count("Additional Information:"), static_cast<std::size_t>(recorded.pages));
    for (int i = 1; i <= 90; ++i) {
        EXPECT_EQ(texts.count(QString("Note line %1").arg(i)), 1u) << i;
    }
}

TEST_F(RoomMaterialReportTest, ByMaterialListsTheRoomsUnderEachMaterial)
{
    rows.byMaterial = true;
    CReportMaterialRow material;
    material.name = "Berber";
    material.price = 3.0;
    material.quantity = 10.0;
    material.subtotal = 30.0;
    material.count = 2;
    rows.materials.push_back(material);
    CReportMaterialRoomRow room;
    room.name = "Den";
    room.note = "Stairs\r\nand landing";
    room.quantity = 4.0;
    rows.materialRooms.push_back(room);
    room.name = "Unused";
    room.quantity = -2.0;
    rows.materialRooms.push_back(room);
    RecordedReport recorded(report, kPortraitWidth, kPortraitHeight);
    ASSERT_EQ(recorded.pages, 1);
    for (const char* text :
        { "Berber", "3.0000", "Den", "Stairs", "and landing", "Note", "Total: 30.00            " }) {
        EXPECT_NE(recorded.Find(1, text), nullptr) << text;
    }
    EXPECT_EQ(recorded.Find(1, "Unused"), nullptr);
}

TEST_F(RoomMaterialReportTest, EmptyRowsGiveOnePageWithoutTotal)
{
    rows.logo = true;
    RecordedReport recorded(report, kPortraitWidth, kPortraitHeight);
    ASSERT_EQ(recorded.pages, 1);
    for (const TslDrawCall& call : recorded.Texts(1)) {
        EXPECT_FALSE(call.text.startsWith("Total")) << call.text.toStdString();
    }
}

} // namespace
