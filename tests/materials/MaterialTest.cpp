#include "materials/Material.h"
#include "core/SystemSetting.h"
#include "materials/LineItem.h"
#include "materials/LineItemFactory.h"
#include "materials/MaterialFactory.h"
#include "materials/TilePattern.h"

#include <cmath>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

struct MaterialDeleter {
    void operator()(CMaterial* material) const { GetMaterialFactory()->Release(material); }
};
using MaterialPtr = std::unique_ptr<CMaterial, MaterialDeleter>;

MaterialPtr MakeMaterial()
{
    MaterialPtr material(GetMaterialFactory()->Create());
    material->SetStyleCode("CP-1");
    material->SetStyleName("Loop");
    material->SetManufacturer("Mill");
    material->SetColorCode("Sand");
    material->SetLengthText("100'0\"");
    return material;
}

// Measurement system for one test; US again afterwards.
class MetricScope {
public:
    MetricScope() { GetSystemSetting()->SetMeasurementSystem(1); }
    ~MetricScope() { GetSystemSetting()->SetMeasurementSystem(2); }
};

struct EqualityCase {
    const char* name;
    std::function<void(CMaterial&)> change;
    bool stillEqual;
};

class MaterialEquality : public testing::TestWithParam<EqualityCase> { };

TEST_P(MaterialEquality, ComparesTheIdentifyingFieldsOnly)
{
    MaterialPtr a = MakeMaterial();
    MaterialPtr b = MakeMaterial();
    GetParam().change(*b);
    EXPECT_EQ(a->IsEqual(b.get()), GetParam().stillEqual);
    EXPECT_EQ(b->IsEqual(a.get()), GetParam().stillEqual);
}

INSTANTIATE_TEST_SUITE_P(Fields, MaterialEquality,
    testing::Values(EqualityCase { "Nothing", [](CMaterial&) {}, true },
        EqualityCase { "StyleCode", [](CMaterial& m) { m.SetStyleCode("CP-2"); }, false },
        EqualityCase { "StyleName", [](CMaterial& m) { m.SetStyleName("loop"); }, false },
        EqualityCase { "Manufacturer", [](CMaterial& m) { m.SetManufacturer("Other"); }, false },
        EqualityCase { "ColorCode", [](CMaterial& m) { m.SetColorCode("Sand "); }, false },
        EqualityCase { "Type", [](CMaterial& m) { m.SetType(CMaterial::kVinyl); }, false },
        EqualityCase { "DisplayColor", [](CMaterial& m) { m.SetDisplayColor(0x00FFFFFF); }, false },
        // The same length in another text is another material: the texts count.
        EqualityCase { "WidthText", [](CMaterial& m) { m.SetWidthText("12'0.0\""); }, false },
        EqualityCase { "LengthText", [](CMaterial& m) { m.SetLengthText("90'0\""); }, false },
        EqualityCase { "Prices",
            [](CMaterial& m) {
                m.SetUnitPrice(99.0);
                m.SetUnitCost(50.0);
            },
            true },
        EqualityCase { "Margins",
            [](CMaterial& m) {
                m.SetWasteMargin(15.0);
                m.SetMaxTSeamCount(7);
            },
            true },
        EqualityCase {
            "LineItems", [](CMaterial& m) { m.AddLineItem(GetLineItemFactory()->Create()); }, true }),
    [](const testing::TestParamInfo<EqualityCase>& info) { return std::string(info.param.name); });

TEST(Material, NullIsNeverEqual)
{
    MaterialPtr a = MakeMaterial();
    EXPECT_FALSE(a->IsEqual(nullptr));
}

TEST(Material, IdsAreUniqueNonZeroAndNeverReusedAfterARestoredId)
{
    MaterialPtr a = MakeMaterial();
    MaterialPtr b = MakeMaterial();
    EXPECT_NE(a->GetId(), 0);
    EXPECT_NE(a->GetId(), b->GetId());

    // An id restored from a file far ahead of the counter: later materials
    // must not collide with it.
    b->SetId(b->GetId() + 1000);
    MaterialPtr c = MakeMaterial();
    EXPECT_GT(c->GetId(), b->GetId());

    const int32_t kept = a->GetId();
    a->SetId(0);
    a->SetId(-5);
    EXPECT_EQ(a->GetId(), kept);
}

TEST(Material, NegativeAndNanPricesAreRefusedUnchanged)
{
    MaterialPtr m = MakeMaterial();
    ASSERT_TRUE(m->SetUnitPrice(10.5));
    ASSERT_TRUE(m->SetUnitCost(0.0));
    EXPECT_FALSE(m->SetUnitPrice(-0.01));
    EXPECT_FALSE(m->SetUnitCost(-3.5));
    EXPECT_FALSE(m->SetUnitPrice(std::nan("")));
    EXPECT_FLOAT_EQ(m->GetUnitPrice(), 10.5f);
    EXPECT_FLOAT_EQ(m->GetUnitCost(), 0.0f);
}

TEST(Material, LengthTextsKeepTextAndNumber)
{
    MaterialPtr m = MakeMaterial();
    EXPECT_EQ(m->GetWidth(), 36576) << "roll width defaults to 12 ft";
    EXPECT_TRUE(m->SetWidthText("13'6\""));
    EXPECT_EQ(m->GetWidth(), 41148);
    EXPECT_EQ(m->GetWidthText(), "13'6\"");
    EXPECT_TRUE(m->SetGroutText(""));
    EXPECT_EQ(m->GetGroutWidth(), 0);
    EXPECT_FALSE(m->SetCutMarginText("wide"));
    EXPECT_EQ(m->GetCutMarginText(), "wide");
    EXPECT_EQ(m->GetCutMargin(), 0);
    // A damaged file's width beyond any roll is no length either.
    EXPECT_FALSE(m->SetWidthText("99999999999'0\""));
    EXPECT_EQ(m->GetWidth(), 0);
}

TEST(Material, MetricPresentsSquareYardCarpetInMetresOfRoll)
{
    MaterialPtr carpet = MakeMaterial();
    carpet->SetUnit("SY");
    carpet->SetUnitPrice(18.0);
    carpet->SetSfBox(0.0);
    {
        MetricScope metric;
        // One metre of a 12 ft roll is 3.6576 m² = 4.3745 SY.
        EXPECT_EQ(carpet->GetUnit(), "MR");
        EXPECT_NEAR(carpet->GetUnitPrice(), 18.0 * 36576.0 * 10000.0 / 83612736.0, 1e-2);
        ASSERT_TRUE(carpet->SetUnitPrice(100.0));
        EXPECT_NEAR(carpet->GetUnitPrice(), 100.0, 1e-3);
    }
    EXPECT_EQ(carpet->GetUnit(), "SY");
    EXPECT_NEAR(carpet->GetUnitPrice(), 100.0 * 83612736.0 / (36576.0 * 10000.0), 1e-3);
    EXPECT_EQ(carpet->GetStoredUnit(), "SY");
}

TEST(Material, MetricPresentsSquareFeetTilesInSquareMetresWithBoxesToMatch)
{
    MaterialPtr tile = MakeMaterial();
    tile->SetType(CMaterial::kTile);
    tile->SetUnit("SF");
    tile->SetUnitPrice(2.0);
    tile->SetSfBox(10.0);
    MetricScope metric;
    EXPECT_EQ(tile->GetUnit(), "SM");
    // Price times quantity is the same money in both systems.
    EXPECT_NEAR(tile->GetUnitPrice() * tile->GetSfBox(), 20.0, 1e-4);
    EXPECT_NEAR(tile->GetSfBox(), 0.9290304, 1e-6);
    std::string unit;
    tile->GetLengthUnit(unit);
    EXPECT_EQ(unit, "MR");
}

TEST(Material, TypeNames)
{
    MaterialPtr m = MakeMaterial();
    m->SetType(CMaterial::kTilePattern);
    EXPECT_EQ(m->GetTypeName(), "Carpet");
    m->SetType(CMaterial::kHardwood);
    EXPECT_EQ(m->GetTypeName(), "Hardwood");
    EXPECT_EQ(GetMaterialTypeName(5), "Unknown");
    EXPECT_EQ(GetMaterialTypeName(-1), "Unknown");
    EXPECT_EQ(GetMaterialTypeCount(), 5);
    EXPECT_EQ(GetMaterialTypeNameAt(2), "Tile");
}

TEST(Material, CopyKeepsIdentityAndDeepCopiesLineItems)
{
    MaterialPtr source = MakeMaterial();
    CLineItem* pad = GetLineItemFactory()->Create();
    pad->SetType("Padding");
    source->AddLineItem(pad);
    MaterialPtr copy(GetMaterialFactory()->Create());
    copy->SetSource(source.get());
    copy->CopyFrom(*source);
    EXPECT_TRUE(copy->IsEqual(source.get()));
    EXPECT_NE(copy->GetId(), source->GetId());
    EXPECT_EQ(copy->GetSource(), source.get());
    EXPECT_EQ(source->GetSource(), source.get());
    ASSERT_EQ(copy->GetLineItemCount(), 1);
    EXPECT_NE(copy->GetLineItem(0), pad);
    EXPECT_EQ(copy->GetLineItem(0)->GetType(), "Padding");
    EXPECT_EQ(copy->GetLineItem(1), nullptr);
}

TEST(Material, PatternMaterialPassesItsUsesToTheTileMaterials)
{
    MaterialPtr tileA = MakeMaterial();
    MaterialPtr tileB = MakeMaterial();
    for (CMaterial* tile : { tileA.get(), tileB.get() }) {
        tile->SetType(CMaterial::kTile);
        tile->SetWidthText("1'0\"");
        tile->SetLengthText("1'0\"");
    }
    CTilePattern pattern;
    ASSERT_TRUE(pattern.Build(4, { tileA.get(), tileB.get() }));
    {
        MaterialPtr patterned(GetMaterialFactory()->Create());
        patterned->SetTilePattern(&pattern);
        EXPECT_EQ(patterned->GetType(), CMaterial::kTilePattern);
        EXPECT_EQ(patterned->GetComponentMaterials().size(), 2u);
        EXPECT_EQ(patterned->AddUser(), 1);
        EXPECT_EQ(patterned->AddUser(), 2);
        EXPECT_EQ(pattern.GetUseCount(), 2);
        EXPECT_EQ(tileA->GetUseCount(), 2);
        EXPECT_EQ(patterned->RemoveUser(), 1);
        EXPECT_EQ(tileB->GetUseCount(), 1);
        // Destroying a used pattern material hands its uses back.
    }
    EXPECT_EQ(pattern.GetUseCount(), 0);
    EXPECT_FALSE(tileA->IsUsed());
    EXPECT_FALSE(tileB->IsUsed());
    EXPECT_EQ(tileA->RemoveUser(), 0) << "the count never goes below 0";
}

TEST(Material, DescriptionNamesSizeTypeAndCodes)
{
    MaterialPtr tile = MakeMaterial();
    tile->SetType(CMaterial::kTile);
    tile->SetWidthText("1'0\"");
    tile->SetLengthText("2'0\"");
    EXPECT_EQ(tile->GetDescription(), "1'0\"x2'0\" Tile CP-1 Loop Sand");
    EXPECT_EQ(tile->GetSizeText(), "1'0\"x2'0\"");

    MaterialPtr carpet = MakeMaterial();
    carpet->GetPatternRepeat()->SetHorizontalRepeat("0'6\"");
    carpet->GetPatternRepeat()->SetVerticalRepeat("0'9\"");
    EXPECT_EQ(carpet->GetDescription(), "12'0\" Carpet CP-1 Loop Sand (0'6\"x0'9\")");

    MetricScope metric;
    EXPECT_EQ(tile->GetSizeText(), "304MMx609MM") << "sizes follow the measurement system";
}

} // namespace
