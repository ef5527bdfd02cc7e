#include "core/MaterialUnits.h"
#include "core/SystemSetting.h"
#include "support/FakeMaterial.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace {

constexpr double kSquareMetre = 100000000.0;
constexpr double kSquareFoot = 9290304.0;
constexpr double kSquareYard = 83612736.0;

FakeMaterial Material(int type, const char* unit, int rollWidth = 36576, double price = 0.0)
{
    FakeMaterial material;
    material.type = type;
    material.unitName = unit;
    material.width = rollWidth;
    material.unitPrice = price;
    return material;
}

TEST(MaterialUnits, UnitCodesAreExactNames)
{
    CMaterialUnits units;
    const struct {
        const char* unit;
        int code;
    } cases[] = { { "MR", 1 }, { "CM", 2 }, { "MM", 3 }, { "SM", 4 }, { "SF", 7 }, { "SY", 8 }, { "sf", 9 },
        { "M", 9 }, { "", 9 } };
    for (const auto& c : cases) {
        const FakeMaterial material = Material(0, c.unit);
        EXPECT_EQ(units.GetUnitCode(&material), c.code) << c.unit;
    }
    EXPECT_EQ(units.GetUnitCode(nullptr), 9);
}

struct QuantityCase {
    const char* name;
    int type;
    const char* unit;
    int rollWidth;
    double area;
    double quantity;
};

void PrintTo(const QuantityCase& c, std::ostream* os)
{
    *os << c.name;
}

class AreaToQuantityTest : public testing::TestWithParam<QuantityCase> { };

TEST_P(AreaToQuantityTest, ConvertsByTypeAndUnit)
{
    const QuantityCase& c = GetParam();
    const FakeMaterial material = Material(c.type, c.unit, c.rollWidth);
    EXPECT_NEAR(CMaterialUnits().AreaToQuantity(c.area, &material), c.quantity, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Units, AreaToQuantityTest,
    testing::Values(QuantityCase { "CarpetMetresOfRoll", 0, "MR", 36576, kSquareMetre, 1.0 / 3.6576 },
        QuantityCase { "VinylCentimetresOfRoll", 1, "CM", 36576, kSquareMetre, 100.0 / 3.6576 },
        QuantityCase { "CarpetMillimetresOfRoll", 0, "MM", 36576, kSquareMetre, 1000.0 / 3.6576 },
        QuantityCase { "CarpetSquareFeet", 0, "SF", 36576, kSquareFoot, 1.0 },
        QuantityCase { "CarpetSquareYards", 0, "SY", 36576, kSquareYard, 1.0 },
        QuantityCase { "CarpetSquareMetresUnchanged", 0, "SM", 36576, kSquareMetre, kSquareMetre },
        QuantityCase { "CarpetWithoutRollWidth", 0, "MR", 0, kSquareMetre, 0.0 },
        QuantityCase { "TileSquareFeet", 2, "SF", 0, kSquareFoot, 1.0 },
        QuantityCase { "LaminateSquareMetres", 3, "SM", 0, kSquareMetre, 1.0 },
        QuantityCase { "HardwoodSquareYards", 4, "SY", 0, kSquareYard, 1.0 },
        QuantityCase { "TileMetresOfRollUnchanged", 2, "MR", 36576, kSquareMetre, kSquareMetre },
        QuantityCase { "PatternMaterialUnchanged", 5, "SF", 0, kSquareFoot, kSquareFoot },
        QuantityCase { "UnknownUnitUnchanged", 2, "EA", 0, kSquareFoot, kSquareFoot }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MaterialUnits, QuantityToAreaAndLengthToQuantity)
{
    CMaterialUnits units;
    const FakeMaterial tile = Material(2, "SF");
    EXPECT_DOUBLE_EQ(units.QuantityToArea(1.0, &tile), kSquareFoot);
    const FakeMaterial yards = Material(0, "SY");
    EXPECT_DOUBLE_EQ(units.QuantityToArea(2.0, &yards), 2 * kSquareYard);
    const FakeMaterial metres = Material(0, "MR");
    EXPECT_DOUBLE_EQ(units.QuantityToArea(3.0, &metres), 3.0);
    EXPECT_DOUBLE_EQ(units.QuantityToArea(3.0, nullptr), 3.0);

    FakeMaterial material = Material(0, "MR");
    material.lengthUnit = "lf";
    EXPECT_NEAR(units.LengthToQuantity(3048, &material), 1.0, 1e-12);
    material.lengthUnit = "mr";
    EXPECT_NEAR(units.LengthToQuantity(10000, &material), 1.0, 1e-12);
    material.lengthUnit = "EA";
    EXPECT_EQ(units.LengthToQuantity(3048, &material), 0.0);
    EXPECT_EQ(units.LengthToQuantity(3048, nullptr), 0.0);
}

struct PriceCase {
    const char* name;
    int system;
    int type;
    const char* unit;
    int target;
    double price; // for a unit price of 9
};

void PrintTo(const PriceCase& c, std::ostream* os)
{
    *os << c.name;
}

class UnitPriceTest : public testing::TestWithParam<PriceCase> {
protected:
    void TearDown() override { GetSystemSetting()->ResetToDefaults(); }
};

TEST_P(UnitPriceTest, ConvertsThePricePerUnit)
{
    const PriceCase& c = GetParam();
    GetSystemSetting()->ResetToDefaults();
    GetSystemSetting()->SetMeasurementSystem(c.system);
    const FakeMaterial material = Material(c.type, c.unit, 36576, 9.0);
    EXPECT_NEAR(CMaterialUnits().GetUnitPriceIn(&material, c.target), c.price, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Pairs, UnitPriceTest,
    testing::Values(PriceCase { "RollMetreToCentimetre", 2, 0, "MR", 2, 0.09 },
        PriceCase { "RollMillimetreToMetre", 2, 1, "MM", 1, 9000.0 },
        PriceCase { "RollSquareYardToSquareFoot", 2, 0, "SY", 7, 1.0 },
        PriceCase { "RollSquareFootToSquareYard", 2, 0, "SF", 8, 81.0 },
        PriceCase { "RollSquareFootToMetre", 2, 0, "SF", 1, 9.0 * 36576 * 10000 / kSquareFoot },
        PriceCase { "RollMetreToSquareYard", 2, 0, "MR", 8, 9.0 * kSquareYard / (36576.0 * 10000) },
        PriceCase { "RollUsualUnitInUSKeepsSquareYards", 2, 0, "SY", 0, 9.0 },
        PriceCase { "RollUsualUnitInUSIsSquareFeet", 2, 0, "MR", 0, 9.0 * kSquareFoot / (36576.0 * 10000) },
        PriceCase { "RollUsualUnitInMetricIsMetreOfRoll", 1, 0, "SY", 0, 9.0 * 36576 * 10000 / kSquareYard },
        PriceCase { "RollUsualUnitInMetricKeepsCentimetres", 1, 0, "CM", 0, 9.0 },
        PriceCase { "TileSquareMetreToSquareFoot", 2, 2, "SM", 7, 9.0 * 0.09290304 },
        PriceCase { "TileSquareFootToSquareMetre", 2, 2, "SF", 4, 9.0 * 10.763910416709722 },
        PriceCase { "TileSquareYardToSquareMetre", 2, 4, "SY", 4, 9.0 * 1.1959900463010802 },
        PriceCase { "TileUsualUnitInMetricFromSquareYards", 1, 3, "SY", 0, 9.0 * 1.1959900463010802 },
        PriceCase { "TileUsualUnitInUSFromSquareYards", 2, 2, "SY", 0, 1.0 },
        PriceCase { "TileToMetreOfRollUnchanged", 2, 2, "SF", 1, 9.0 },
        PriceCase { "UnknownUnitUnchanged", 2, 2, "EA", 7, 9.0 },
        PriceCase { "PatternMaterialHasNoPrice", 2, 5, "SF", 7, 0.0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MaterialUnits, NoMaterialHasNoPrice)
{
    EXPECT_EQ(CMaterialUnits().GetUnitPriceIn(nullptr, 7), 0.0);
}

} // namespace
