#include "core/UnitService.h"
#include "core/SystemSetting.h"
#include "core/ViewMapperBase.h"
#include "support/FakeImageFactory.h"
#include "support/FakeMaterial.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace {

class UnitServiceTest : public testing::Test {
protected:
    void SetUp() override { GetSystemSetting()->ResetToDefaults(); }
    void TearDown() override { GetSystemSetting()->ResetToDefaults(); }

    static std::string Format(int length, int system, int unit, int keep = 0, int plain = 0)
    {
        std::string out = "untouched";
        return GetUnitService()->FormatLength(out, length, system, unit, keep, plain);
    }
};

struct LengthCase {
    const char* name;
    int system;
    int unit;
    int fraction;
    int length;
    const char* text;
};

void PrintTo(const LengthCase& c, std::ostream* os)
{
    *os << c.name;
}

class FormatLengthTest : public UnitServiceTest, public testing::WithParamInterface<LengthCase> { };

TEST_P(FormatLengthTest, WritesTheUnitOfTheSystem)
{
    const LengthCase& c = GetParam();
    GetSystemSetting()->SetMeasurementFraction(c.fraction);
    EXPECT_EQ(Format(c.length, c.system, c.unit), c.text);
}

INSTANTIATE_TEST_SUITE_P(Systems, FormatLengthTest,
    testing::Values(LengthCase { "Metres", 1, 11, 0, 30480, "3.05MR" },
        LengthCase { "Centimetres", 1, 12, 0, 30480, "304.8CM" },
        LengthCase { "Millimetres", 1, 13, 0, 30480, "3048MM" },
        LengthCase { "MillimetresTruncate", 1, 13, 0, 15, "1MM" },
        LengthCase { "NegativeMillimetresTruncateTowardZero", 1, 13, 0, -15, "-1MM" },
        // The single-precision factors put these just below the halfway
        // point: a double factor would round them up.
        LengthCase { "MetreFactorIsSinglePrecision", 1, 11, 0, 50, "0.00MR" },
        LengthCase { "CentimetreFactorIsSinglePrecision", 1, 12, 0, 5, "0.0CM" },
        LengthCase { "NegativeMetres", 1, 11, 0, -30480, "-3.05MR" },
        LengthCase { "UnknownMetricUnit", 1, 7, 0, 30480, "" },
        LengthCase { "WholeInches", 2, 1, 0, 30480, "10'0\"" },
        LengthCase { "WholeInchesRounded", 2, 1, 0, 400, "0'2\"" },
        LengthCase { "Fractions", 2, 1, 1, 16065, "5'3-1/4\"" },
        LengthCase { "NegativeWithFractions", 2, 1, 1, -254, "" },
        LengthCase { "NegativeWholeInches", 2, 1, 0, -254, "" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitServiceTest, SystemAndUnitZeroComeFromTheStoreUnlessKept)
{
    CSystemSetting* settings = GetSystemSetting();
    settings->SetMeasurementSystem(1);
    settings->SetMeasurementUnit(12);
    EXPECT_EQ(Format(30480, 0, 0), "304.8CM");
    EXPECT_EQ(Format(30480, 0, 11), "3.05MR");
    EXPECT_EQ(Format(30480, 2, 0), "10'0\"");
    // Kept: system 0 is not metric, so the length is written in feet.
    EXPECT_EQ(Format(30480, 0, 0, 1), "10'0\"");
}

TEST_F(UnitServiceTest, MetricWithTheDefaultUnitMeansMillimetres)
{
    // The store starts with unit 0; a user who only switched to metric must
    // still see and type lengths.
    CSystemSetting* settings = GetSystemSetting();
    settings->SetMeasurementSystem(1);
    ASSERT_EQ(settings->GetMeasurementUnit(), 0);
    EXPECT_EQ(Format(30480, 0, 0), "3048MM");
    int length = -1;
    EXPECT_TRUE(GetUnitService()->ParseLength("3048", length));
    EXPECT_EQ(length, 30480);
    EXPECT_TRUE(GetUnitService()->ParseLengthInSystem("25", 1, length));
    EXPECT_EQ(length, 250);
}

TEST_F(UnitServiceTest, PlainForcesWholeInchesRoundedEvenWithFractionsOn)
{
    GetSystemSetting()->SetMeasurementFraction(1);
    EXPECT_EQ(Format(16065, 2, 1, 0, 1), "5'3\"");
    EXPECT_EQ(Format(16065 + 127, 2, 1, 0, 1), "5'4\"");
}

struct ParseCase {
    const char* name;
    int storeSystem;
    int storeUnit;
    int fraction;
    const char* text;
    int expected; // -1: fails (and leaves 0)
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParseLengthTest : public UnitServiceTest, public testing::WithParamInterface<ParseCase> { };

TEST_P(ParseLengthTest, DetectsTheSystemAndReads)
{
    const ParseCase& c = GetParam();
    CSystemSetting* settings = GetSystemSetting();
    settings->SetMeasurementSystem(c.storeSystem);
    settings->SetMeasurementUnit(c.storeUnit);
    settings->SetMeasurementFraction(c.fraction);
    int length = 4242;
    const bool ok = GetUnitService()->ParseLength(c.text, length);
    EXPECT_EQ(ok, c.expected >= 0);
    EXPECT_EQ(length, c.expected >= 0 ? c.expected : 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseLengthTest,
    testing::Values(ParseCase { "Feet", 2, 0, 0, "10'", 30480 },
        ParseCase { "UpperCaseMillimetresAreMetric", 2, 0, 0, "25MM", 250 },
        ParseCase { "LowerCaseMillimetresAreFeetInUSMeasure", 2, 0, 0, "25mm", 25 * 3048 },
        ParseCase { "Centimetres", 2, 0, 0, "2.5CM", 250 }, ParseCase { "Metres", 2, 0, 0, " 1.5MR ", 15000 },
        ParseCase { "StoreMetricCentimetres", 1, 12, 0, "2.5cm", 250 },
        ParseCase { "StoreMetricMetres", 1, 11, 0, "2.5", 25000 },
        ParseCase { "MarkBeatsStoreSystem", 1, 11, 0, "1'", 3048 },
        ParseCase { "NegativeMetricFails", 1, 13, 0, "-5", -1 },
        ParseCase { "LeadingPointMetricFails", 1, 13, 0, ".5", -1 }, ParseCase { "Empty", 2, 0, 0, "", -1 },
        ParseCase { "BlanksOnly", 1, 13, 0, "   ", -1 }, ParseCase { "Garbage", 2, 0, 0, "abc", -1 },
        ParseCase { "HugeMetricClamps", 1, 11, 0, "999999999", 2147483647 },
        // Read, shown and read again: with whole inches the half inch rounds
        // up to what the user will see.
        ParseCase { "RoundTripWholeInches", 2, 0, 0, "5'6-1/2\"", 17018 },
        ParseCase { "RoundTripFractions", 2, 0, 1, "5'6-1/2\"", 16891 },
        ParseCase { "RoundTripFractionSnapsTo64th", 2, 0, 1, "5'6.01\"", 16768 },
        ParseCase { "BareNumberIsFeet", 2, 0, 0, "3.5", 10668 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitServiceTest, ParseLengthTextIgnoresTheUnitInImperialAndRefusesUnknownMetricUnits)
{
    CUnitService* units = GetUnitService();
    int length = 4242;
    EXPECT_TRUE(units->ParseLengthText("2", 2, 13, length));
    EXPECT_EQ(length, 6096);
    EXPECT_FALSE(units->ParseLengthText("2", 1, 7, length));
    EXPECT_EQ(length, 0);
}

TEST_F(UnitServiceTest, IsLengthTextAcceptsEitherSystem)
{
    CUnitService* units = GetUnitService();
    EXPECT_TRUE(units->IsLengthText("3.5"));
    EXPECT_TRUE(units->IsLengthText("5'6\""));
    EXPECT_FALSE(units->IsLengthText("abc"));
    EXPECT_FALSE(units->IsLengthText(""));
}

TEST_F(UnitServiceTest, FormatAreaInSquareMetresFeetAndYards)
{
    CUnitService* units = GetUnitService();
    std::string out;
    const double tenSquareFeet = 92903040.0;
    EXPECT_EQ(units->FormatArea(out, tenSquareFeet, 2, 1), "10.00 SF");
    EXPECT_EQ(units->FormatArea(out, tenSquareFeet, 2, 3), "1.11 SY");
    EXPECT_EQ(units->FormatArea(out, tenSquareFeet, 1, 13), "0.93 SM");
    EXPECT_EQ(units->FormatArea(out, tenSquareFeet, 0, 0), "10.00 SF"); // the store's US default
    GetSystemSetting()->SetMeasurementSystem(1);
    EXPECT_EQ(units->FormatArea(out, tenSquareFeet, 0, 0), "0.93 SM");
}

TEST_F(UnitServiceTest, TextToAreaConversionsTreatAnUnreadableTextAsZero)
{
    CUnitService* units = GetUnitService();
    std::string out;
    EXPECT_TRUE(units->ImperialTextToMetricArea("10000'", 13, out));
    EXPECT_EQ(out, "0.30 SM"); // 30480000 read as an area
    EXPECT_TRUE(units->ImperialTextToMetricArea("nonsense", 13, out));
    EXPECT_EQ(out, "0.00 SM");
    EXPECT_TRUE(units->MetricTextToImperialArea("9290.304", 13, out));
    EXPECT_EQ(out, "0.01 SF");
}

struct PercentCase {
    const char* name;
    const char* text;
    float expected; // negative: fails
};

void PrintTo(const PercentCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParsePercentTest : public UnitServiceTest, public testing::WithParamInterface<PercentCase> { };

TEST_P(ParsePercentTest, NeedsANumberAndAPercentSign)
{
    const PercentCase& c = GetParam();
    float value = -7.0f;
    const bool ok = GetUnitService()->ParsePercent(c.text, value);
    EXPECT_EQ(ok, c.expected >= 0.0f);
    EXPECT_FLOAT_EQ(value, c.expected >= 0.0f ? c.expected : -7.0f);
}

INSTANTIATE_TEST_SUITE_P(Texts, ParsePercentTest,
    testing::Values(PercentCase { "Plain", "8.25%", 8.25f }, PercentCase { "Blanks", " 8.25 % ", 8.25f },
        PercentCase { "Zero", "0%", 0.0f }, PercentCase { "NoSign", "8.25", -1.0f },
        PercentCase { "Letters", "abc%", -1.0f }, PercentCase { "MinusZero", "-0%", -1.0f },
        PercentCase { "PointZero", ".0%", -1.0f }, PercentCase { "TwoSigns", "8.25%%", -1.0f },
        PercentCase { "NotANumber", "nan%", -1.0f }, PercentCase { "Empty", "  ", -1.0f }),
    [](const auto& info) { return std::string(info.param.name); });

struct SalesCase {
    const char* name;
    int type;
    int width;
    int length;
    int grout;
    float carton;
    const char* unit;
    double area;
    double expected;
};

void PrintTo(const SalesCase& c, std::ostream* os)
{
    *os << c.name;
}

class SalesQuantityTest : public UnitServiceTest, public testing::WithParamInterface<SalesCase> { };

TEST_P(SalesQuantityTest, ExpressesAnAreaInTheSalesUnit)
{
    const SalesCase& c = GetParam();
    FakeMaterial material;
    material.type = c.type;
    material.width = c.width;
    material.length = c.length;
    material.groutWidth = c.grout;
    material.cartonCount = c.carton;
    EXPECT_NEAR(GetUnitService()->AreaToSalesQuantity(c.area, c.unit, &material), c.expected, 1e-9);
}

constexpr double kSquareMetre = 100000000.0;
constexpr double kSquareFoot = 9290304.0;

INSTANTIATE_TEST_SUITE_P(Units, SalesQuantityTest,
    testing::Values(SalesCase { "MetresOfRoll", 0, 36576, 0, 0, 0, "M", kSquareMetre, 1.0 / 3.6576 },
        SalesCase { "MRIsMetresOfRoll", 0, 36576, 0, 0, 0, "MR", kSquareMetre, 1.0 / 3.6576 },
        SalesCase { "CentimetresOfRoll", 0, 36576, 0, 0, 0, "CM", kSquareMetre, 100.0 / 3.6576 },
        SalesCase { "MillimetresOfRoll", 0, 36576, 0, 0, 0, "MM", kSquareMetre, 1000.0 / 3.6576 },
        SalesCase { "SquareMetres", 0, 36576, 0, 0, 0, "SM", kSquareMetre, 1.0 },
        SalesCase { "SquareFeet", 0, 36576, 0, 0, 0, "SF", kSquareFoot, 1.0 },
        SalesCase { "SquareYards", 0, 36576, 0, 0, 0, "SY", kSquareFoot * 9, 1.0 },
        SalesCase { "LinearFeet", 0, 36576, 0, 0, 0, "LF", kSquareFoot * 12, 1.0 },
        SalesCase { "LinearYards", 0, 36576, 0, 0, 0, "LY", kSquareFoot * 36, 1.0 },
        SalesCase { "Inches", 0, 36576, 0, 0, 0, "IN", kSquareFoot, 1.0 },
        SalesCase { "Feet", 0, 36576, 0, 0, 0, "FT", kSquareFoot * 24, 2.0 },
        SalesCase { "NoRollWidthFallsBackToSquareFeet", 0, 0, 0, 0, 0, "LF", kSquareFoot * 3, 3.0 },
        SalesCase { "TilePiecesWithGrout", 2, 2980, 2980, 20, 0, "EA", 9000000.0 * 10 + 5, 10.0 },
        SalesCase { "PlankPiecesRoundDown", 3, 1000, 10000, 50, 0, "EA", 10000000.0 * 3 - 1, 2.0 },
        SalesCase { "CartonsRoundUp", 4, 1000, 1000, 0, 4.9f, "CT", 1000000.0 * 9, 3.0 },
        SalesCase { "BoxesExact", 2, 1000, 1000, 0, 3.0f, "BOX", 1000000.0 * 9, 3.0 },
        SalesCase { "CartonCountBelowOneGivesPieces", 2, 1000, 1000, 0, 0.5f, "CT", 1000000.0 * 9, 9.0 },
        SalesCase { "PieceSizeZeroIsSquareFeet", 2, 0, 1000, 0, 0, "EA", kSquareFoot, 1.0 },
        SalesCase { "CarpetPiecesAreSquareFeet", 0, 36576, 0, 0, 0, "EA", kSquareFoot, 1.0 },
        SalesCase { "UnknownUnitIsSquareFeet", 2, 1000, 1000, 0, 0, "sf", kSquareFoot, 1.0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitServiceTest, SalesQuantityWithoutAMaterial)
{
    CUnitService* units = GetUnitService();
    EXPECT_DOUBLE_EQ(units->AreaToSalesQuantity(kSquareMetre, "SM", nullptr), 1.0);
    EXPECT_NEAR(units->AreaToSalesQuantity(kSquareFoot, "MR", nullptr), 1.0, 1e-9);
    EXPECT_NEAR(units->AreaToSalesQuantity(kSquareFoot, "EA", nullptr), 1.0, 1e-9);
}

class FakeViewMapper : public CViewMapperBase {
public:
    FakeViewMapper() { InstallViewMapper(this); }
    ~FakeViewMapper() { InstallViewMapper(nullptr); }
    int DeviceToWorldLength(int deviceLength) override { return deviceLength * 254; }
    int WorldToDeviceLength(int worldLength) override { return worldLength / 254; }
    double GetZoom() override { return 1.0; }
    bool SetZoom(float) override { return false; }
};

TEST_F(UnitServiceTest, DeviceLengthsGoThroughTheViewMapper)
{
    CUnitService* units = GetUnitService();
    std::string out = "untouched";
    EXPECT_EQ(units->FormatDeviceLength(out, 12), "");
    int device = 77;
    EXPECT_FALSE(units->ParseDeviceLength("1'", 2, device));
    EXPECT_EQ(device, 77);

    FakeViewMapper mapper;
    EXPECT_EQ(units->FormatDeviceLength(out, 18), "1'6\"");
    EXPECT_TRUE(units->ParseDeviceLength("1'", 2, device));
    EXPECT_EQ(device, 12);
    EXPECT_FALSE(units->ParseDeviceLength("x", 2, device));
    EXPECT_EQ(device, 12);
}

TEST_F(UnitServiceTest, GridIconHasATransparentFrameAndLinesAtTheThirds)
{
    FakeImageFactory factory;
    const TslColorRef fill = TslRgb(10, 20, 30);
    const TslColorRef line = TslRgb(200, 100, 0);
    std::unique_ptr<CImageCanvas> icon = GetUnitService()->CreateGridIcon(fill, 9, 6, line);
    ASSERT_TRUE(icon);
    ASSERT_EQ(icon->GetWidth(), 9);
    ASSERT_EQ(icon->GetHeight(), 6);
    const std::uint32_t transparent = 0;
    const std::uint32_t fillArgb = 0xFF0A141Eu;
    const std::uint32_t lineArgb = 0xFFC86400u;
    // Lines at x = 3, 6 and y = 2, 4 run over the frame too.
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 9; ++x) {
            const bool onLine = x == 3 || x == 6 || y == 2 || y == 4;
            const bool onFrame = x == 0 || y == 0 || x == 8 || y == 5;
            const std::uint32_t want = onLine ? lineArgb : onFrame ? transparent : fillArgb;
            EXPECT_EQ(icon->GetPixel(x, y), want) << x << "," << y;
        }
    }

    factory.failNext = true;
    EXPECT_FALSE(GetUnitService()->CreateGridIcon(fill, 9, 6, line));
    EXPECT_FALSE(GetUnitService()->CreateGridIcon(fill, 0, 6, line));
}

TEST_F(UnitServiceTest, GridIconNeedsTheDesktop)
{
    EXPECT_FALSE(GetUnitService()->CreateGridIcon(TslRgb(1, 2, 3), 16, 16, TslRgb(0, 0, 0)));
}

} // namespace
