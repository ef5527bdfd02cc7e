#include "projectfile/ReportSectionWriter.h"

#include "core/SystemSetting.h"

#include "projectfile/SectionTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Report data that hands out rows the test fixes beforehand, and counts the
// collection calls.
class FixedReportRows : public CReportRowSource {
public:
    void CollectRoomRows() override { ++roomCollections; }
    void CollectMaterialRows() override { ++materialCollections; }
    const std::vector<CReportRoomRow>& GetRoomRows() const override { return rooms; }
    const std::vector<CReportRoomMaterialRow>& GetRoomMaterialRows() const override { return roomMaterials; }
    const std::vector<CReportMaterialRow>& GetMaterialRows() const override { return materials; }
    const std::vector<CReportMaterialRoomRow>& GetMaterialRoomRows() const override { return materialRooms; }

    std::vector<CReportRoomRow> rooms;
    std::vector<CReportRoomMaterialRow> roomMaterials;
    std::vector<CReportMaterialRow> materials;
    std::vector<CReportMaterialRoomRow> materialRooms;
    int roomCollections = 0;
    int materialCollections = 0;
};

class ReportSectionTest : public ::testing::Test {
protected:
    void SetUp() override { GetSystemSetting()->ResetToDefaults(); }
    void TearDown() override
    {
        InstallReportRowSourceMaker(nullptr);
        GetSystemSetting()->ResetToDefaults();
    }

    std::string Write(std::unique_ptr<FixedReportRows> rows)
    {
        CReportSectionWriter writer(std::move(rows));
        return FormatNode(writer.WriteReportXml());
    }

    static CReportRoomRow Room(const char* name, double total, int first, int count)
    {
        CReportRoomRow row;
        row.name = name;
        row.total = total;
        row.firstIndex = first;
        row.count = count;
        row.layer = "Main Floor";
        // 12 ft by 10 ft: 120 SF and 44 ft of perimeter.
        row.area = 3657.6 * 3048.0 * 100.0;
        row.perimeter = 44 * 3048 + 0.9;
        return row;
    }

    static CReportRoomMaterialRow RoomMaterial(const char* name, double quantity)
    {
        CReportRoomMaterialRow row;
        row.name = name;
        row.quantity = quantity;
        row.price = 3;
        row.waste = 0.1;
        row.subtotal = 12.5;
        return row;
    }

    static CReportMaterialRow Material(const char* name, double quantity, int first, int count)
    {
        CReportMaterialRow row;
        row.name = name;
        row.quantity = quantity;
        row.firstIndex = first;
        row.count = count;
        return row;
    }

    static CReportMaterialRoomRow MaterialRoom(const char* name, double quantity)
    {
        CReportMaterialRoomRow row;
        row.name = name;
        row.quantity = quantity;
        return row;
    }
};

TEST_F(ReportSectionTest, WithoutAnEstimateBothListsAreThereAndEmpty)
{
    EXPECT_EQ(Write(std::make_unique<FixedReportRows>()),
        "<report>\n  <by_room></by_room>\n  <by_material></by_material>\n</report>");
    // No report data installed: the same empty report.
    CReportSectionWriter writer;
    EXPECT_EQ(FormatNode(writer.WriteReportXml()),
        "<report>\n  <by_room></by_room>\n  <by_material></by_material>\n</report>");
}

TEST_F(ReportSectionTest, WritesRoomsAndMaterialsWithTheirFormattedFigures)
{
    auto rows = std::make_unique<FixedReportRows>();
    rows->rooms = { Room("Kitchen", 37.5, 0, 1) };
    rows->roomMaterials = { RoomMaterial("Berber", 12.5) };
    FixedReportRows* seen = rows.get();
    CReportSectionWriter writer(std::move(rows));
    std::unique_ptr<CTagList> report(writer.WriteReportXml());
    EXPECT_EQ(seen->roomCollections, 1);
    EXPECT_EQ(seen->materialCollections, 1);

    const CTagList* room = report->FindChild("by_room")->FindChild("room");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->GetAttribute("name"), "Kitchen");
    EXPECT_EQ(room->GetAttribute("layer"), "Main Floor");
    EXPECT_EQ(room->GetAttribute("area"), "120.00 SF");
    // The perimeter is cut to whole tenths of a millimetre first.
    EXPECT_EQ(room->GetAttribute("perimeter"), "44'0\"");
    const CTagList* material = room->FindChild("material");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetAttribute("quantity"), "12.50");
    EXPECT_EQ(material->GetAttribute("waste"), "0.100000");
    EXPECT_EQ(material->GetAttribute("price"), "3.0000");
    EXPECT_EQ(material->GetAttribute("sub_total"), "12.50");
}

TEST_F(ReportSectionTest, LeavesOutRowsBelowTheirThresholdsAndExcludedRows)
{
    auto rows = std::make_unique<FixedReportRows>();
    CReportRoomRow excluded = Room("Den", 50.0, 0, 0);
    excluded.include = 0;
    // The hall's materials add up to less than 1: no room entry, but its
    // carpet quantity of 2 still lists it under the carpet.
    rows->rooms = { Room("Kitchen", 20.0, 0, 3), Room("Hall", 0.9, 3, 0), excluded };
    CReportRoomMaterialRow excludedMaterial = RoomMaterial("Tile", 4.0);
    excludedMaterial.include = 0;
    rows->roomMaterials = { RoomMaterial("Carpet", 0.7), RoomMaterial("Pad", 0.4), excludedMaterial };
    rows->materials = { Material("Carpet", 2.7, 0, 2), Material("Pad", 0.4, 2, 1) };
    rows->materialRooms
        = { MaterialRoom("Kitchen", 0.7), MaterialRoom("Hall", 2.0), MaterialRoom("Kitchen", 0.4) };
    ParsedSection parsed(Write(std::move(rows)));
    const CTagList* byRoom = parsed.Root()->FindChild("by_room");
    const CTagList* byMaterial = parsed.Root()->FindChild("by_material");

    ASSERT_EQ(byRoom->CountChildren("room"), 1);
    const CTagList* kitchen = byRoom->FindChild("room");
    EXPECT_EQ(kitchen->GetAttribute("name"), "Kitchen");
    // 0.7 in a room is listed under the room, not under the material.
    ASSERT_EQ(kitchen->CountChildren("material"), 1);
    EXPECT_EQ(kitchen->FindChild("material")->GetAttribute("name"), "Carpet");

    ASSERT_EQ(byMaterial->CountChildren("material"), 1);
    const CTagList* carpet = byMaterial->FindChild("material");
    ASSERT_EQ(carpet->CountChildren("room"), 1);
    EXPECT_EQ(carpet->FindChild("room")->GetAttribute("name"), "Hall");
}

TEST_F(ReportSectionTest, RowRangesOutsideTheArraysAreCutToWhatExists)
{
    auto rows = std::make_unique<FixedReportRows>();
    rows->rooms = { Room("Kitchen", 20.0, 1, 5), Room("Hall", 20.0, -3, 2) };
    rows->roomMaterials = { RoomMaterial("Carpet", 2.0), RoomMaterial("Pad", 2.0) };
    ParsedSection parsed(Write(std::move(rows)));
    const CTagList* byRoom = parsed.Root()->FindChild("by_room");
    EXPECT_EQ(byRoom->FindChild("room", 0)->CountChildren("material"), 1);
    EXPECT_EQ(byRoom->FindChild("room", 1)->CountChildren("material"), 0);
}

std::unique_ptr<CReportRowSource> MakeOneRoomReport()
{
    auto rows = std::make_unique<FixedReportRows>();
    CReportRoomRow room;
    room.name = "Office";
    room.total = 5.0;
    rows->rooms = { room };
    return rows;
}

TEST_F(ReportSectionTest, TheDefaultWriterUsesTheInstalledReportData)
{
    InstallReportRowSourceMaker(&MakeOneRoomReport);
    CReportSectionWriter writer;
    std::unique_ptr<CTagList> report(writer.WriteReportXml());
    EXPECT_EQ(report->FindChild("by_room")->FindChild("room")->GetAttribute("name"), "Office");
}

} // namespace
