#include "projectfile/PlanRegionXml.h"

#include "MaterialSectionFixture.h"
#include "SectionTestSupport.h"

#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"
#include "projectfile/MaterialXml.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

class PlanRegionXmlTest : public MaterialSectionTest {
protected:
    CPlanRegionShape* MakeRegion()
    {
        std::vector<TslPoint> corners = { { 0, 0 }, { 36576, 0 }, { 36576, 30480 }, { 0, 30480 } };
        CObjectList points;
        for (TslPoint& corner : corners)
            points.Add(&corner);
        CPolygonShape* outline = GetShapeFactory()->CreatePolygon(0, 0, &points, nullptr, nullptr, 0);
        points.RemoveAll();
        CPlanRegionShape* region = GetShapeFactory()->CreatePlanRegion(outline, nullptr, nullptr);
        outline->Destroy();
        return region;
    }
};

TEST_F(PlanRegionXmlTest, LayoutValuesAndMaterialComeBack)
{
    CMaterial* carpet = AddMaterial("CP-9");
    CPlanRegionShape* source = MakeRegion();
    source->SetMaterial(carpet);
    source->SetDirection(3);
    source->SetPatternStart(1524, 3048);
    source->SetMaxTSeamCount(4);

    // As a save writes it: the material section first, then the region.
    ResetMaterialToId();
    CTagList* node = new CTagList(CAttrString("planregion"));
    WritePlanRegionAttributes(source, node);
    EXPECT_EQ(node->GetAttribute("direction"), "tslDir90");
    EXPECT_EQ(node->GetAttribute("patternstartposition"), "1524,3048");
    EXPECT_EQ(node->GetAttribute("id"), "1");
    const std::string materials = FormatNode(WriteMaterialListXml(GetMaterialDatabase()));
    const std::string text = FormatNode(node);

    ParsedSection materialSection(materials);
    ReadMaterialListXml(GetMaterialDatabase(), materialSection.Root());
    ParsedSection regionSection(text);
    CPlanRegionShape* copy = MakeRegion();
    ReadPlanRegionAttributes(copy, regionSection.Root());
    EXPECT_EQ(copy->GetMaterial(), carpet);
    EXPECT_EQ(copy->GetDirection(), 3);
    EXPECT_EQ(copy->GetPatternStart().x, 1524);
    EXPECT_EQ(copy->GetPatternStart().y, 3048);
    EXPECT_EQ(copy->GetMaxTSeamCount(), 4);
    source->Destroy();
    copy->Destroy();
}

TEST_F(PlanRegionXmlTest, BadValuesAreLeftAsTheyWere)
{
    CPlanRegionShape* region = MakeRegion();
    region->SetDirection(5);
    region->SetPatternStart(10, 20);
    region->SetMaxTSeamCount(3);
    ParsedSection parsed("<planregion direction=\"sideways\" patternstartposition=\"10;20\" "
                         "max_t_seam_count=\"many\"/>");
    ReadPlanRegionAttributes(region, parsed.Root());
    EXPECT_EQ(region->GetDirection(), 0);
    EXPECT_EQ(region->GetPatternStart().x, 10);
    EXPECT_EQ(region->GetMaxTSeamCount(), 3);
    EXPECT_EQ(DirectionToName(9), "");
    EXPECT_EQ(NameToDirection(std::string_view("tslDirOther")), 8);
    region->Destroy();
}

} // namespace
