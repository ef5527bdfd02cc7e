#include "core/DefaultLists.h"
#include "core/ObjectList.h"
#include "core/SystemSetting.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace {

std::string At(CObjectList* list, int index)
{
    auto* text = static_cast<std::string*>(list->GetAt(index));
    return text ? *text : "<null>";
}

struct ListCase {
    const char* name;
    CObjectList* (CDefaultLists::*get)();
    int count;
    const char* first;
    const char* last;
};

void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

class DefaultListContents : public testing::TestWithParam<ListCase> { };

TEST_P(DefaultListContents, HoldsItsEntriesAndIsBuiltOnce)
{
    const ListCase& c = GetParam();
    CDefaultLists* lists = GetDefaultLists();
    CObjectList* list = (lists->*c.get)();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCount(), c.count);
    EXPECT_EQ(At(list, 0), c.first);
    EXPECT_EQ(At(list, c.count - 1), c.last);
    EXPECT_EQ((lists->*c.get)(), list);
}

INSTANTIATE_TEST_SUITE_P(Lists, DefaultListContents,
    testing::Values(ListCase { "USStates", &CDefaultLists::GetUSStates, 57, "Alabama", "Wyoming" },
        ListCase { "Countries", &CDefaultLists::GetCountries, 223, "United States of America", "Zimbabwe" },
        ListCase { "ImperialUnits", &CDefaultLists::GetImperialUnits, 2, "Feet", "Inch" },
        ListCase { "MetricUnits", &CDefaultLists::GetMetricUnits, 3, "Meter", "Millimeter" },
        ListCase { "MeasurementSystems", &CDefaultLists::GetMeasurementSystems, 2, "IMPERIAL", "METRIC" },
        ListCase { "ItemValueHeadings", &CDefaultLists::GetItemValueHeadings, 2, "Item", "Value" },
        ListCase {
            "MaterialReportHeadings", &CDefaultLists::GetMaterialReportHeadings, 9, "Material", "Sub-total" },
        ListCase { "RoomCostHeadings", &CDefaultLists::GetRoomCostHeadings, 4, "Room", "Room Note" },
        ListCase { "RoomTotalHeadings", &CDefaultLists::GetRoomTotalHeadings, 3, "Room", "Room Note" },
        ListCase {
            "MaterialGrossHeadings", &CDefaultLists::GetMaterialGrossHeadings, 8, "Material", "Sub-total" },
        ListCase { "GridSizes", &CDefaultLists::GetGridSizes, 6, "3'", "0.1" },
        ListCase { "PercentSteps", &CDefaultLists::GetPercentSteps, 3, "100", "10" },
        ListCase { "CountSteps", &CDefaultLists::GetCountSteps, 3, "1000", "200" },
        ListCase { "StairNames", &CDefaultLists::GetStairNames, 9, "Stairs", "Stairs #5" },
        ListCase { "ActionNames", &CDefaultLists::GetActionNames, 10, "Add L-Seam", "Project Statistics" },
        ListCase { "ZoomSteps", &CDefaultLists::GetZoomSteps, 8, "200%", "10%" },
        ListCase {
            "MaterialTypeKeys", &CDefaultLists::GetMaterialTypeKeys, 5, "tslMTCarpet", "tslMTHardwood" },
        ListCase { "LineItemTypes", &CDefaultLists::GetLineItemTypes, 12, "Padding", "Other" },
        ListCase { "QuantityBases", &CDefaultLists::GetQuantityBases, 12, "Area Include Holes(Square Yard)",
            "Seam Length(Meter)" },
        ListCase { "TaxRates", &CDefaultLists::GetTaxRates, 1, "8.25%", "8.25%" },
        ListCase { "Percentages", &CDefaultLists::GetPercentages, 7, "98%", "50%" },
        ListCase { "TileSizes", &CDefaultLists::GetTileSizes, 7, "6\"x6\"", "24\"x24\"" },
        ListCase { "RollWidths", &CDefaultLists::GetRollWidths, 3, "12'0\"", "15'0\"" },
        ListCase { "RollWidthFeet", &CDefaultLists::GetRollWidthFeet, 3, "6'", "15'" },
        ListCase { "TileSizeNames", &CDefaultLists::GetTileSizeNames, 7, "6x6", "24x24" },
        ListCase { "RollWidthNumbers", &CDefaultLists::GetRollWidthNumbers, 3, "12", "15" },
        ListCase { "RollWidthFeetNumbers", &CDefaultLists::GetRollWidthFeetNumbers, 3, "6", "15" },
        ListCase { "PlankWidths", &CDefaultLists::GetPlankWidths, 4, "5\"", "12\"" },
        ListCase { "PlankWidthNumbers", &CDefaultLists::GetPlankWidthNumbers, 4, "5", "12" },
        ListCase { "MetricUnitCodes", &CDefaultLists::GetMetricUnitCodes, 3, "M", "MM" },
        ListCase { "QuantityUnits", &CDefaultLists::GetQuantityUnits, 9, "SF", "BOX" },
        ListCase { "GroutSizes", &CDefaultLists::GetGroutSizes, 3, "1/2\"", "1/8\"" },
        ListCase { "RoomNames", &CDefaultLists::GetRoomNames, 27, "Master Bdrm", "Room1" },
        ListCase { "ClosetNames", &CDefaultLists::GetClosetNames, 8, "Closet1", "Closet #5" },
        ListCase { "LandingNames", &CDefaultLists::GetLandingNames, 1, "Landing1", "Landing1" },
        ListCase { "HallwayNames", &CDefaultLists::GetHallwayNames, 1, "Hallway1", "Hallway1" },
        ListCase { "StairwayNames", &CDefaultLists::GetStairwayNames, 9, "Stairway1", "Stairs #5" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DefaultLists, TextsThatLookLikeSlipsAreKeptExactly)
{
    CDefaultLists* lists = GetDefaultLists();
    EXPECT_EQ(At(lists->GetTileSizes(), 5), "20\"x2\"");
    EXPECT_EQ(At(lists->GetTileSizeNames(), 2), "13X13");
    EXPECT_EQ(At(lists->GetCountries(), 216), "Virgin Islands");
    EXPECT_EQ(At(lists->GetCountries(), 217), "Virgin Islands");
    EXPECT_EQ(At(lists->GetUSStates(), 51), "Virginia");
    EXPECT_EQ(At(lists->GetUSStates(), 52), "Vermont");
}

void FreeList(CObjectList* list)
{
    for (int i = 0; i < list->GetCount(); ++i)
        delete static_cast<std::string*>(list->GetAt(i));
    DestroyObjectList(list);
}

TEST(DefaultLists, ScalesFollowTheMeasurementSystemAndBelongToTheCaller)
{
    CSystemSetting* settings = GetSystemSetting();
    settings->ResetToDefaults();
    CObjectList* imperial = GetDefaultLists()->GetScales();
    CObjectList* again = GetDefaultLists()->GetScales();
    EXPECT_NE(imperial, again);
    EXPECT_EQ(imperial->GetCount(), 12);
    EXPECT_EQ(At(imperial, 0), "1/64");
    EXPECT_EQ(At(imperial, 11), "7/8");

    settings->SetMeasurementSystem(1);
    CObjectList* metric = GetDefaultLists()->GetScales();
    EXPECT_EQ(metric->GetCount(), 11);
    EXPECT_EQ(At(metric, 0), "1/10");
    EXPECT_EQ(At(metric, 10), "1/3000");

    FreeList(imperial);
    FreeList(again);
    FreeList(metric);
    settings->ResetToDefaults();
}

} // namespace
