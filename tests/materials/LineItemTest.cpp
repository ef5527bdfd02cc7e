#include "materials/LineItem.h"
#include "core/SystemSetting.h"
#include "materials/LineItemFactory.h"
#include "materials/LineItemQuantity.h"
#include "materials/LineItemTypes.h"

#include <memory>

#include <gtest/gtest.h>

namespace {

struct LineItemDeleter {
    void operator()(CLineItem* item) const { GetLineItemFactory()->Release(item); }
};
using LineItemPtr = std::unique_ptr<CLineItem, LineItemDeleter>;

LineItemPtr MakeItem(const char* unit, const char* method, float waste = 0.0f, float perBox = 0.0f)
{
    LineItemPtr item(GetLineItemFactory()->Create());
    item->SetUnit(unit);
    item->SetCalcMethod(method);
    item->SetAutoCalc(1);
    item->SetWasteMargin(waste);
    item->SetSfBox(perBox);
    return item;
}

TEST(LineItem, PricesFollowTheMeasurementSystem)
{
    LineItemPtr item = MakeItem("SF", "Material Usage Area");
    ASSERT_TRUE(item->SetUnitPrice(1.0));
    EXPECT_FALSE(item->SetUnitCost(-3.5));
    EXPECT_FLOAT_EQ(item->GetUnitCost(), 1.0f) << "refused cost stays";

    GetSystemSetting()->SetMeasurementSystem(1);
    EXPECT_EQ(item->GetUnit(), "SM");
    EXPECT_NEAR(item->GetUnitPrice(), 10.7639104, 1e-4);
    ASSERT_TRUE(item->SetUnitPrice(21.5278208));
    GetSystemSetting()->SetMeasurementSystem(2);

    EXPECT_EQ(item->GetUnit(), "SF");
    EXPECT_NEAR(item->GetUnitPrice(), 2.0, 1e-5);
}

TEST(LineItem, TypeListKeepsTheTaxRelevantSpelling)
{
    ASSERT_EQ(GetLineItemTypeCount(), 16);
    EXPECT_EQ(GetLineItemTypeName(0), "Padding");
    EXPECT_EQ(GetLineItemTypeName(1), "Labor");
    EXPECT_EQ(GetLineItemTypeName(2), "Cove Base");
    EXPECT_EQ(GetLineItemTypeName(16), "");
    EXPECT_EQ(GetLineItemTypeName(-1), "");
}

struct BasisCase {
    const char* name;
    const char* method;
    int index;
};

class QuantityBasis : public testing::TestWithParam<BasisCase> { };

TEST_P(QuantityBasis, MatchesTheMethodTextExactly)
{
    LineItemPtr item = MakeItem("SF", GetParam().method);
    EXPECT_EQ(GetQuantityBasisIndex(item.get()), GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Methods, QuantityBasis,
    testing::Values(BasisCase { "UsageArea", "Material Usage Area", 0 },
        BasisCase { "RoomArea", "Actual Room Area", 1 },
        BasisCase { "Perimeter", "Perimeter(Less Openings)", 2 }, BasisCase { "Seams", "Seam Length", 3 },
        BasisCase { "OtherCase", "seam length", 0 }, BasisCase { "Unknown", "By Hand", 0 }),
    [](const testing::TestParamInfo<BasisCase>& info) { return std::string(info.param.name); });

struct QuantityCase {
    const char* name;
    const char* unit;
    const char* method;
    float waste;
    float perBox;
    double expected;
};

class LineItemQuantity : public testing::TestWithParam<QuantityCase> { };

TEST_P(LineItemQuantity, ComesFromItsBasisInItsUnit)
{
    TslLineItemBasis basis;
    basis.materialUsageArea = 9290304.0 * 90.0; // 90 SF = 10 SY
    basis.actualRoomArea = 9290304.0 * 80.0;
    basis.perimeterLessOpenings = 3048.0 * 40.0; // 40 ft
    basis.seamLength = 3048.0 * 12.0;
    const QuantityCase& c = GetParam();
    LineItemPtr item = MakeItem(c.unit, c.method, c.waste, c.perBox);
    EXPECT_NEAR(CalcLineItemQuantity(item.get(), basis), c.expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineItemQuantity,
    testing::Values(QuantityCase { "UsageInSquareYards", "SY", "Material Usage Area", 0, 0, 10.0 },
        QuantityCase { "RoomAreaInSquareFeet", "SF", "Actual Room Area", 0, 0, 80.0 },
        QuantityCase { "PerimeterInLinearFeet", "LF", "Perimeter(Less Openings)", 0, 0, 40.0 },
        QuantityCase { "SeamsInMetres", "MR", "Seam Length", 0, 0, 3.6576 },
        QuantityCase { "WasteAdded", "SF", "Actual Room Area", 10, 0, 88.0 },
        QuantityCase { "RoundedUpToBoxes", "LF", "Perimeter(Less Openings)", 0, 16, 48.0 },
        QuantityCase { "ExactBoxesTakeNoMore", "SF", "Actual Room Area", 0, 20, 80.0 },
        QuantityCase { "AreaInALengthUnit", "LF", "Actual Room Area", 0, 0, 0.0 },
        QuantityCase { "CountUnit", "EA", "Material Usage Area", 0, 0, 0.0 }),
    [](const testing::TestParamInfo<QuantityCase>& info) { return std::string(info.param.name); });

TEST(LineItemQuantity, TypedByHandOrWithoutLayoutIsZero)
{
    TslLineItemBasis basis;
    basis.actualRoomArea = 9290304.0;
    LineItemPtr item = MakeItem("SF", "Actual Room Area");
    item->SetAutoCalc(0);
    EXPECT_EQ(CalcLineItemQuantity(item.get(), basis), 0.0);
    EXPECT_EQ(CalcLineItemQuantity(nullptr, basis), 0.0);

    item->SetAutoCalc(1);
    SetLineItemBasisSource(nullptr);
    EXPECT_EQ(CalcLineItemQuantity(item.get()), 0.0);
    SetLineItemBasisSource([](TslLineItemBasis& b) {
        b.actualRoomArea = 9290304.0 * 3.0;
        return true;
    });
    EXPECT_NEAR(CalcLineItemQuantity(item.get()), 3.0, 1e-9);
    SetLineItemBasisSource(nullptr);
}

} // namespace
