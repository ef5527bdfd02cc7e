#include "materials/CsvDatabaseFile.h"
#include "materials/DefaultDatabases.h"
#include "materials/LineItem.h"
#include "materials/LineItemDatabase.h"
#include "materials/LineItemFactory.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "materials/MaterialFactory.h"

#include <gtest/gtest.h>

namespace {

// Every field of a material and of an attached line item, with the texts
// that CSV must protect: commas, quotes and line breaks.
CMaterial* MakeFullMaterial()
{
    CMaterial* m = GetMaterialFactory()->Create();
    m->SetType(CMaterial::kTile);
    m->SetStyleCode("TL-9, \"grand\"");
    m->SetStyleName("Slate\nGrey");
    m->SetManufacturer("Stone & Co");
    m->SetColorCode(" Ash ");
    m->SetUnit("SF");
    m->SetUnitCost(2.125);
    m->SetUnitPrice(3.1);
    m->SetDisplayColor(0x00306090);
    m->SetWidthText("1'6\"");
    m->SetLengthText("2'0\"");
    m->SetCutMarginText("0'1\"");
    m->SetGroutText("0'0\"");
    m->SetWasteMargin(7.5);
    m->SetAutoWaste(1);
    m->SetCartonCount(8);
    m->SetSfBox(24.5);
    m->SetMaxTSeamCount(3);
    m->GetPatternRepeat()->SetHorizontalRepeat("0'6\"");
    m->GetPatternRepeat()->SetVerticalRepeat("0'9\"");
    m->GetPatternRepeat()->SetHorizontalDrop("0'3\"");
    m->GetPatternRepeat()->SetVerticalDrop("");
    m->GetPatternRepeat()->SetPatternColor(0x00010203);
    CLineItem* item = GetLineItemFactory()->Create();
    item->SetType("Grout");
    item->SetStyleCode("GR,1");
    item->SetStyleName("Sanded \"fine\"\r\nbag");
    item->SetColorCode("Grey");
    item->SetUnit("EA");
    item->SetUnitCost(9.99f);
    item->SetUnitPrice(14.5f);
    item->SetCalcMethod("Actual Room Area");
    item->SetAutoCalc(1);
    item->SetSfBox(50);
    item->SetWasteMargin(5);
    m->AddLineItem(item);
    return m;
}

void ExpectSameLineItem(const CLineItem& a, const CLineItem& b)
{
    EXPECT_EQ(a.GetType(), b.GetType());
    EXPECT_EQ(a.GetStyleCode(), b.GetStyleCode());
    EXPECT_EQ(a.GetStyleName(), b.GetStyleName());
    EXPECT_EQ(a.GetColorCode(), b.GetColorCode());
    EXPECT_EQ(a.GetStoredUnit(), b.GetStoredUnit());
    EXPECT_EQ(a.GetStoredUnitCost(), b.GetStoredUnitCost());
    EXPECT_EQ(a.GetStoredUnitPrice(), b.GetStoredUnitPrice());
    EXPECT_EQ(a.GetCalcMethod(), b.GetCalcMethod());
    EXPECT_EQ(a.GetAutoCalc(), b.GetAutoCalc());
    EXPECT_EQ(a.GetSfBox(), b.GetSfBox());
    EXPECT_EQ(a.GetWasteMargin(), b.GetWasteMargin());
}

void ExpectSameMaterial(const CMaterial& a, const CMaterial& b)
{
    EXPECT_TRUE(a.IsEqual(&b));
    EXPECT_EQ(a.GetId(), b.GetId());
    EXPECT_EQ(a.GetManufacturer(), b.GetManufacturer());
    EXPECT_EQ(a.GetStoredUnit(), b.GetStoredUnit());
    EXPECT_EQ(a.GetStoredUnitCost(), b.GetStoredUnitCost());
    EXPECT_EQ(a.GetStoredUnitPrice(), b.GetStoredUnitPrice());
    EXPECT_EQ(a.GetWidth(), b.GetWidth());
    EXPECT_EQ(a.GetLength(), b.GetLength());
    EXPECT_EQ(a.GetCutMarginText(), b.GetCutMarginText());
    EXPECT_EQ(a.GetCutMargin(), b.GetCutMargin());
    EXPECT_EQ(a.GetGroutText(), b.GetGroutText());
    EXPECT_EQ(a.GetWasteMargin(), b.GetWasteMargin());
    EXPECT_EQ(a.GetAutoWaste(), b.GetAutoWaste());
    EXPECT_EQ(a.GetCartonCount(), b.GetCartonCount());
    EXPECT_EQ(a.GetStoredSfBox(), b.GetStoredSfBox());
    EXPECT_EQ(a.GetMaxTSeamCount(), b.GetMaxTSeamCount());
    const CPatternRepeat& ra = *a.GetPatternRepeat();
    const CPatternRepeat& rb = *b.GetPatternRepeat();
    EXPECT_EQ(ra.GetHorizontalRepeat(), rb.GetHorizontalRepeat());
    EXPECT_EQ(ra.GetVerticalRepeat(), rb.GetVerticalRepeat());
    EXPECT_EQ(ra.GetHorizontalDrop(), rb.GetHorizontalDrop());
    EXPECT_EQ(ra.GetVerticalDrop(), rb.GetVerticalDrop());
    EXPECT_EQ(ra.GetHorizontalDropLength(), rb.GetHorizontalDropLength());
    EXPECT_EQ(ra.GetPatternColor(), rb.GetPatternColor());
    ASSERT_EQ(a.GetLineItemCount(), b.GetLineItemCount());
    for (int i = 0; i < a.GetLineItemCount(); ++i)
        ExpectSameLineItem(*a.GetLineItem(i), *b.GetLineItem(i));
}

TEST(MaterialsCsv, RoundTripKeepsEveryFieldAndTheId)
{
    CMaterialDatabase saved;
    CMaterial* full = MakeFullMaterial();
    ASSERT_TRUE(saved.Add(full));
    CMaterial* plain = GetMaterialFactory()->Create();
    plain->SetStyleCode("CP-1");
    ASSERT_TRUE(saved.Add(plain));

    std::vector<CMaterial*> read;
    std::string error;
    ASSERT_TRUE(ReadMaterialsCsv(WriteMaterialsCsv(saved), read, error)) << error;
    ASSERT_EQ(read.size(), 2u);
    ExpectSameMaterial(*full, *read[0]);
    ExpectSameMaterial(*plain, *read[1]);
    for (CMaterial* m : read)
        GetMaterialFactory()->Release(m);
}

TEST(MaterialsCsv, ColumnsAreFoundByNameInAnyOrder)
{
    const std::string text = "unit price, TYPE ,Style Code,Remarks\r\n"
                             "4.5,laminate,LM-1,ignored\r\n";
    std::vector<CMaterial*> read;
    std::string error;
    ASSERT_TRUE(ReadMaterialsCsv(text, read, error)) << error;
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->GetType(), CMaterial::kLaminate);
    EXPECT_EQ(read[0]->GetStyleCode(), "LM-1");
    EXPECT_FLOAT_EQ(read[0]->GetStoredUnitPrice(), 4.5f);
    EXPECT_EQ(read[0]->GetWidth(), 36576) << "a missing column keeps the default";
    GetMaterialFactory()->Release(read[0]);
}

struct DamagedCase {
    const char* name;
    const char* text;
    const char* mentions;
};

class DamagedMaterialsCsv : public testing::TestWithParam<DamagedCase> { };

constexpr const char* kHeader = "Id,Type,Style Code,Unit Price,Display Color,Width,Line Items\r\n";
constexpr const char* kGoodRow = "7,Carpet,CP-1,10,\"RGB(1,2,3)\",12'0\",\r\n";

TEST_P(DamagedMaterialsCsv, IsRefusedWholeWithTheLineAndColumn)
{
    const std::string text = std::string(kHeader) + kGoodRow + GetParam().text;
    std::vector<CMaterial*> read;
    std::string error;
    EXPECT_FALSE(ReadMaterialsCsv(text, read, error));
    EXPECT_TRUE(read.empty()) << "nothing of a damaged file is kept";
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedMaterialsCsv,
    testing::Values(DamagedCase { "BadNumber", "8,Vinyl,V,abc,,,\r\n", "line 3, column \"Unit Price\"" },
        DamagedCase { "NegativePrice", "8,Vinyl,V,-1,,,\r\n", "negative" },
        // A float would hold it as infinite, written as a text no read takes.
        DamagedCase { "PriceBeyondAFloat", "8,Vinyl,V,4e38,,,\r\n", "line 3, column \"Unit Price\"" },
        DamagedCase { "UnknownType", "8,Linoleum,V,1,,,\r\n", "column \"Type\"" },
        DamagedCase { "BadId", "x8,Vinyl,V,1,,,\r\n", "column \"Id\"" },
        DamagedCase { "BadColour", "8,Vinyl,V,1,\"RGB(1,2,300)\",,\r\n", "column \"Display Color\"" },
        DamagedCase { "BadLength", "8,Vinyl,V,1,,twelve,\r\n", "column \"Width\"" },
        DamagedCase { "TooFewFields", "8,Vinyl,V\r\n", "line 3: 3 fields" },
        DamagedCase { "TruncatedQuote", "8,Vinyl,\"V,1,,,\r\n", "line 3" },
        DamagedCase { "BadLineItem", "8,Vinyl,V,1,,,\"Padding,P\"\r\n", "attached line item 1" }),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST(MaterialsCsv, AHeaderWithoutTypeIsNotAMaterialsFile)
{
    std::vector<CMaterial*> read;
    std::string error;
    EXPECT_FALSE(ReadMaterialsCsv("Name,Price\r\nfoo,1\r\n", read, error));
    EXPECT_FALSE(ReadMaterialsCsv("Type,Type\r\nTile,Tile\r\n", read, error));
    EXPECT_TRUE(ReadMaterialsCsv("", read, error)) << "an empty file holds no materials";
    EXPECT_TRUE(read.empty());
}

TEST(LineItemsCsv, RoundTripKeepsEveryField)
{
    CLineItemDatabase saved;
    CMaterial* carrier = MakeFullMaterial();
    CLineItem* item = GetLineItemFactory()->Create();
    item->CopyFrom(*carrier->GetLineItem(0));
    saved.Add(item);
    GetMaterialFactory()->Release(carrier);

    std::vector<CLineItem*> read;
    std::string error;
    ASSERT_TRUE(ReadLineItemsCsv(WriteLineItemsCsv(saved), read, error)) << error;
    ASSERT_EQ(read.size(), 1u);
    ExpectSameLineItem(*item, *read[0]);
    GetLineItemFactory()->Release(read[0]);
}

// Every number of a line item is held as a float; one beyond its range is
// refused with its line and column rather than saved as a file that no longer
// reads.
TEST(LineItemsCsv, ANumberBeyondAFloatIsRefused)
{
    for (const char* column : { "Unit Cost", "Unit Price", "Sf/Box", "Waste Margin" }) {
        SCOPED_TRACE(column);
        std::vector<CLineItem*> read;
        std::string error;
        EXPECT_FALSE(ReadLineItemsCsv(std::string("Type,") + column + "\r\nLabor,1\r\nLabor,-1e39\r\nLabor,1e39\r\n",
            read, error));
        EXPECT_TRUE(read.empty());
        EXPECT_NE(error.find(std::string("line 3, column \"") + column + "\""), std::string::npos) << error;
    }
    std::vector<CLineItem*> read;
    std::string error;
    ASSERT_TRUE(ReadLineItemsCsv("Type,Unit Price\r\nLabor,3.4e38\r\n", read, error)) << error;
    ASSERT_EQ(read.size(), 1u);
    EXPECT_FLOAT_EQ(read[0]->GetStoredUnitPrice(), 3.4e38f) << "the largest floats still read";
    GetLineItemFactory()->Release(read[0]);
}

// A cell of blanks is an empty cell: the default stays, so the file written
// reads back the same.
TEST(LineItemsCsv, ABlankCellKeepsTheDefault)
{
    std::vector<CLineItem*> read;
    std::string error;
    ASSERT_TRUE(ReadLineItemsCsv("Type,Unit\r\nLabor,\t \r\nLabor,\r\n", read, error)) << error;
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0]->GetStoredUnit(), read[1]->GetStoredUnit());
    for (CLineItem* item : read)
        GetLineItemFactory()->Release(item);

    std::vector<CMaterial*> materials;
    ASSERT_TRUE(ReadMaterialsCsv("Type,Unit,Width\r\nCarpet, ,\t\r\nCarpet,,\r\n", materials, error)) << error;
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0]->GetStoredUnit(), materials[1]->GetStoredUnit());
    EXPECT_EQ(materials[0]->GetWidth(), materials[1]->GetWidth());
    for (CMaterial* material : materials)
        GetMaterialFactory()->Release(material);
}

TEST(DefaultDatabases, BuiltInTextsRead)
{
    std::vector<CMaterial*> materials;
    std::vector<CLineItem*> items;
    std::string error;
    EXPECT_TRUE(ReadMaterialsCsv(GetDefaultMaterialsCsv(), materials, error)) << error;
    EXPECT_TRUE(ReadLineItemsCsv(GetDefaultLineItemsCsv(), items, error)) << error;
    EXPECT_EQ(materials.size(), 5u);
    for (CMaterial* m : materials) {
        EXPECT_GT(m->GetWidth(), 0) << m->GetStyleCode();
        GetMaterialFactory()->Release(m);
    }
    for (CLineItem* li : items)
        GetLineItemFactory()->Release(li);
}

} // namespace
