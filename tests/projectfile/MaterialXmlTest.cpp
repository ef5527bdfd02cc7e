#include "projectfile/MaterialXml.h"

#include "materials/LineItem.h"
#include "materials/LineItemFactory.h"
#include "materials/PatternRepeat.h"
#include "projectfile/LineItemXml.h"
#include "projectfile/xml/TextException.h"

#include "projectfile/MaterialSectionFixture.h"
#include "projectfile/SectionTestSupport.h"

#include <memory>

namespace {

struct LineItemDeleter {
    void operator()(CLineItem* item) const { GetLineItemFactory()->Release(item); }
};
using LineItemPtr = std::unique_ptr<CLineItem, LineItemDeleter>;

struct MaterialDeleter {
    void operator()(CMaterial* material) const { GetMaterialFactory()->Release(material); }
};
using MaterialPtr = std::unique_ptr<CMaterial, MaterialDeleter>;

std::unique_ptr<CTagList> Element(
    const char* name, std::initializer_list<std::pair<const char*, const char*>> attributes)
{
    auto node = std::make_unique<CTagList>(CAttrString(name));
    for (const auto& [key, value] : attributes)
        node->SetAttribute(key, value);
    return node;
}

using LineItemXmlTest = MaterialSectionTest;

TEST_F(LineItemXmlTest, ADefaultLineItemIsTypedByHandAtOneAndOne)
{
    LineItemPtr item(GetLineItemFactory()->Create());
    EXPECT_EQ(FormatNode(WriteLineItemXml(item.get())),
        "<line_item unit=\"SF\" style_code=\"\" unit_price=\"1.0000\" unit_cost=\"1.0000\" "
        "calc_method=\"Material Usage Area\" manual_input=\"1\" sfbox=\"0.000000\" waste_margin=\"0.000000\" "
        "type=\"\" color_code=\"\" style_name=\"\"/>");
    EXPECT_EQ(WriteLineItemXml(nullptr), nullptr);
}

struct ManualInputCase {
    const char* name;
    const char* text;
    int expectedAutoCalc;
};

class LineItemManualInputTest : public LineItemXmlTest,
                                public ::testing::WithParamInterface<ManualInputCase> { };

TEST_P(LineItemManualInputTest, IsTheInverseOfTheAutomaticCalculationFlag)
{
    LineItemPtr item(GetLineItemFactory()->Create());
    item->SetAutoCalc(7);
    ReadLineItemXml(item.get(), Element("line_item", { { "manual_input", GetParam().text } }).get());
    EXPECT_EQ(item->GetAutoCalc(), GetParam().expectedAutoCalc);
}

INSTANTIATE_TEST_SUITE_P(LineItemXml, LineItemManualInputTest,
    ::testing::Values(ManualInputCase { "TypedByHand", "1", 0 }, ManualInputCase { "Calculated", "0", 1 },
        ManualInputCase { "NotAnInteger", "yes", 7 }),
    [](const ::testing::TestParamInfo<ManualInputCase>& info) { return std::string(info.param.name); });

TEST_F(LineItemXmlTest, TextsAreAlwaysSetAndRefusedOrMissingNumbersBehaveAsTheRecordSays)
{
    LineItemPtr item(GetLineItemFactory()->Create());
    item->SetType("Padding");
    item->SetWasteMargin(5.0);
    item->SetUnitCost(2.0);
    ReadLineItemXml(
        item.get(), Element("line_item", { { "unit_cost", "-3.5" }, { "unit_price", "4.2500" } }).get());
    EXPECT_EQ(item->GetType(), "");
    EXPECT_FLOAT_EQ(item->GetUnitCost(), 2.0f);
    EXPECT_FLOAT_EQ(item->GetUnitPrice(), 4.25f);
    EXPECT_FLOAT_EQ(item->GetWasteMargin(), 0.0f);
    EXPECT_FLOAT_EQ(item->GetSfBox(), 0.0f);
}

TEST_F(MaterialSectionTest, WritesOnlyTheMaterialsInUseWithFileIdsCountedFromOne)
{
    AddMaterial("A", CMaterial::kCarpet, false);
    CMaterial* used = AddMaterial("B", CMaterial::kVinyl);
    AddMaterial("C", CMaterial::kCarpet, false);
    CMaterial* tile = AddMaterial("D", CMaterial::kTile);
    std::unique_ptr<CTagList> section(WriteMaterialListXml(GetMaterialDatabase()));
    ASSERT_NE(section, nullptr);
    ASSERT_EQ(section->CountChildren(""), 2);
    EXPECT_EQ(section->FindChild("item", 0)->GetAttribute("style_code"), "B");
    EXPECT_EQ(section->FindChild("item", 0)->GetAttribute("id"), "1");
    EXPECT_EQ(section->FindChild("item", 0)->GetAttribute("type"), "tslMTVinyl");
    EXPECT_EQ(section->FindChild("item", 1)->GetAttribute("id"), "2");
    EXPECT_EQ(MaterialToId(used), 1);
    EXPECT_EQ(MaterialToId(tile), 2);
    EXPECT_EQ(MaterialToId(nullptr), 0);
    EXPECT_EQ(WriteMaterialListXml(nullptr), nullptr);
}

TEST_F(MaterialSectionTest, WriteReadWriteGivesTheSameBytes)
{
    CMaterial* carpet = AddMaterial("B");
    carpet->SetUnitPrice(12.5);
    carpet->SetUnitCost(9.75);
    carpet->SetWasteMargin(10.0);
    carpet->SetDisplayColor(TslRgb(10, 20, 30));
    carpet->SetMaxTSeamCount(3);
    carpet->SetCutMarginText("0'3\"");
    carpet->GetPatternRepeat()->SetVerticalRepeat("1'6\"");
    carpet->GetPatternRepeat()->SetPatternColor(TslRgb(1, 2, 3));
    CLineItem* pad = GetLineItemFactory()->Create();
    pad->SetType("Padding");
    pad->SetStyleName("Rebond & <foam>");
    pad->SetUnitPrice(3.5);
    pad->SetAutoCalc(1);
    carpet->AddLineItem(pad);
    AddMaterial("T", CMaterial::kTile)->SetGroutText("0'0-1/8\"");
    const std::string text = FormatNode(WriteMaterialListXml(GetMaterialDatabase()));

    // Into an empty database, as when the project is opened on another
    // machine; the plan marks the materials used again.
    GetTilePatternRegistry()->RemoveAll();
    GetMaterialDatabase()->RemoveAll();
    ParsedSection parsed(text);
    ReadMaterialListXml(GetMaterialDatabase(), parsed.Root());
    ASSERT_EQ(GetMaterialDatabase()->GetCount(), 2);
    CMaterial* read = GetMaterialDatabase()->GetAt(0);
    ASSERT_EQ(read->GetLineItemCount(), 1);
    EXPECT_EQ(read->GetLineItem(0)->GetStyleName(), "Rebond & <foam>");
    EXPECT_FLOAT_EQ(static_cast<float>(read->GetUnitPrice()), 12.5f);
    for (int i = 0; i < GetMaterialDatabase()->GetCount(); ++i)
        GetMaterialDatabase()->GetAt(i)->AddUser();

    ResetMaterialToId();
    EXPECT_EQ(FormatNode(WriteMaterialListXml(GetMaterialDatabase())), text);
}

TEST_F(MaterialSectionTest, AnEqualItemStandsForTheDatabaseMaterialEvenWithOtherPrices)
{
    CMaterial* held = AddMaterial("B");
    held->SetUnitPrice(5.0);
    std::unique_ptr<CTagList> item(WriteMaterialXml(held));
    item->SetName("item");
    item->SetAttribute("id", "41");
    item->SetAttribute("unit_price", "99.0000");
    CTagList section(CAttrString("material"));
    section.AddChildNode(item.release());
    ReadMaterialListXml(GetMaterialDatabase(), &section);
    EXPECT_EQ(GetMaterialDatabase()->GetCount(), 1);
    EXPECT_EQ(IdToMaterial("41"), held);
    EXPECT_FLOAT_EQ(static_cast<float>(held->GetUnitPrice()), 5.0f);
    EXPECT_TRUE(MaterialMatchesXml(section.FindChild("item"), held));
    EXPECT_FALSE(MaterialMatchesXml(nullptr, held));
}

TEST_F(MaterialSectionTest, AnIdSeenBeforeIsNotReadAgainAndAMissingIdIsZero)
{
    CTagList section(CAttrString("material"));
    section.AddChildNode(Element("item", { { "id", "7" }, { "style_code", "First" } }).release());
    section.AddChildNode(Element("item", { { "id", "7" }, { "style_code", "Second" } }).release());
    section.AddChildNode(Element("item", { { "style_code", "NoId" } }).release());
    section.AddChildNode(Element("other", { { "id", "9" } }).release());
    ReadMaterialListXml(GetMaterialDatabase(), &section);
    ASSERT_EQ(GetMaterialDatabase()->GetCount(), 2);
    EXPECT_EQ(IdToMaterial("7")->GetStyleCode(), "First");
    EXPECT_EQ(IdToMaterial("")->GetStyleCode(), "NoId");
    EXPECT_EQ(IdToMaterial("0")->GetStyleCode(), "NoId");
    EXPECT_EQ(IdToMaterial("abc"), nullptr);
    EXPECT_EQ(IdToMaterial("9"), nullptr);
}

TEST_F(MaterialSectionTest, AnItemWithOnlyIdAndTypeGivesEmptyFieldsAndTheRecordsColours)
{
    CTagList section(CAttrString("material"));
    section.AddChildNode(Element("item", { { "id", "3" }, { "type", "tslMTTile" } }).release());
    ReadMaterialListXml(GetMaterialDatabase(), &section);
    CMaterial* read = IdToMaterial("3");
    ASSERT_NE(read, nullptr);
    MaterialPtr fresh(GetMaterialFactory()->Create());
    EXPECT_EQ(read->GetType(), CMaterial::kTile);
    EXPECT_EQ(read->GetStyleCode(), "");
    EXPECT_EQ(read->GetWidthText(), "");
    EXPECT_EQ(read->GetWidth(), 0);
    EXPECT_EQ(read->GetMaxTSeamCount(), 0);
    EXPECT_FLOAT_EQ(static_cast<float>(read->GetUnitPrice()), 0.0f);
    EXPECT_FLOAT_EQ(read->GetWasteMargin(), 0.0f);
    EXPECT_FLOAT_EQ(read->GetSfBox(), 0.0f);
    EXPECT_EQ(read->GetDisplayColor(), fresh->GetDisplayColor());
    EXPECT_EQ(read->GetPatternRepeat()->GetPatternColor(), fresh->GetPatternRepeat()->GetPatternColor());
    EXPECT_EQ(read->GetLineItemCount(), 0);
}

TEST_F(MaterialSectionTest, APatternMaterialHasNoTypeNameAndReadsBackAsCarpet)
{
    MaterialPtr patterned(GetMaterialFactory()->Create());
    patterned->SetType(CMaterial::kTilePattern);
    std::unique_ptr<CTagList> node(WriteMaterialXml(patterned.get()));
    EXPECT_EQ(node->GetAttribute("type"), "");
    // Without line items the pattern is the only child.
    EXPECT_EQ(node->CountChildren(""), 1);
    EXPECT_NE(node->FindChild("pattern"), nullptr);
    MaterialPtr read(GetMaterialFactory()->Create());
    read->SetType(CMaterial::kVinyl);
    ReadMaterialXml(read.get(), node.get());
    EXPECT_EQ(read->GetType(), CMaterial::kCarpet);
    EXPECT_EQ(MaterialTypeToName(4), "tslMTHardwood");
    EXPECT_EQ(NameToMaterialType("tslmtvinyl"), 0);
}

TEST_F(MaterialSectionTest, MalformedValuesLeaveTheirFieldsAndAMalformedIdThrows)
{
    MaterialPtr material(GetMaterialFactory()->Create());
    material->SetMaxTSeamCount(4);
    material->SetDisplayColor(TslRgb(1, 1, 1));
    material->SetWasteMargin(3.0);
    ReadMaterialXml(material.get(),
        Element("material",
            { { "max_t_seam_count", "4.5" }, { "display_color", "RGB(1,2)" }, { "waste_margin", "3%" },
                { "sfbox", "2.5 boxes" } })
            .get());
    EXPECT_EQ(material->GetMaxTSeamCount(), 4);
    EXPECT_EQ(material->GetDisplayColor(), TslRgb(1, 1, 1));
    EXPECT_FLOAT_EQ(material->GetWasteMargin(), 3.0f);
    EXPECT_FLOAT_EQ(material->GetSfBox(), 2.5f);

    CTagList section(CAttrString("material"));
    section.AddChildNode(Element("item", { { "id", "x1" } }).release());
    try {
        ReadMaterialListXml(GetMaterialDatabase(), &section);
        ADD_FAILURE() << "a malformed id was taken";
    } catch (const CTextException& failure) {
        EXPECT_EQ(failure.GetId(), 41446u);
    }
}

// The ids of one file never answer for the next: a project whose material
// section is empty, or missing, resolves none of the previous project's ids.
TEST_F(MaterialSectionTest, IdsOfOneLoadAreForgottenAtTheNext)
{
    CTagList first(CAttrString("material"));
    first.AddChildNode(Element("item", { { "id", "1" }, { "style_code", "Old" } }).release());
    ReadMaterialListXml(GetMaterialDatabase(), &first);
    ASSERT_NE(IdToMaterial("1"), nullptr);

    CTagList empty(CAttrString("material"));
    ReadMaterialListXml(GetMaterialDatabase(), &empty);
    EXPECT_EQ(IdToMaterial("1"), nullptr);

    ReadMaterialListXml(GetMaterialDatabase(), &first);
    ReadMaterialListXml(GetMaterialDatabase(), nullptr);
    EXPECT_EQ(IdToMaterial("1"), nullptr);

    ReadMaterialListXml(GetMaterialDatabase(), &first);
    ClearProjectFileIdMaps();
    EXPECT_EQ(IdToMaterial("1"), nullptr);
}

TEST_F(MaterialSectionTest, FileIdsStartAgainWithEachSave)
{
    CMaterial* a = AddMaterial("A");
    CMaterial* b = AddMaterial("B");
    EXPECT_EQ(MaterialToId(b), 1);
    EXPECT_EQ(MaterialToId(a), 2);
    EXPECT_EQ(MaterialToId(b), 1);
    ResetMaterialToId();
    EXPECT_EQ(MaterialToId(a), 1);
}

} // namespace
