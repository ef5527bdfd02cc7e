#include "FloorPlan/Painter/RulePainter.h"

#include "FloorPlan/Paint/PaintStyle.h"
#include "FloorPlan/Painter/PainterTestSupport.h"
#include "FloorPlan/Painter/RecordingPaintDevice.h"
#include "FloorPlan/Painter/ShapePainter.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/plan/RuleShape.h"
#include "materials/PatternRepeat.h"

namespace {

struct RuleCase {
    const char* name;
    bool layout;
    int layoutPrinting;
    int printItems;
    bool drawn;
};

// Only a printed layout without the seam diagram leaves dimension lines out.
const RuleCase kRuleCases[] = {
    { "NoLayout", false, 0, 0, true },
    { "OnTheScreenWithALayout", true, 0, 0x2, true },
    { "PrintedWithTheSeamDiagram", true, 1, 0x1, true },
    { "PrintedWithoutPrintOptions", true, 1, 0xFFFF, true },
    { "PrintedWithOnlyTheCutSheet", true, 1, 0x2, false },
};

class RuleDrawing : public PainterTest, public ::testing::WithParamInterface<RuleCase> { };

TEST_P(RuleDrawing, FollowsTheLayoutPrint)
{
    const RuleCase& c = GetParam();
    if (c.layout) {
        auto* layout = new CObjectList;
        auto* record = new CEstimateRecord;
        record->m_material = MakeMaterial(CMaterial::kCarpet, 0xCBC0FFu);
        record->m_printing = c.layoutPrinting;
        record->m_printItems = c.printItems;
        layout->Add(record);
        GetLayoutCache()->AddLayout(layout);
    }
    CRuleShape* rule = GetShapeFactory()->CreateRule(0, 0, 30480, 0, nullptr, nullptr);
    CRecordingPaintDevice device;
    {
        CTestCanvas dc(device);
        GetRulePainter()->Draw(dc.Get(), rule, GetPaintStyle(kPaintStyleNormal));
    }
    int lines = 0;
    int texts = 0;
    for (const TslDrawCall& call : device.Calls()) {
        lines += call.kind == TslDrawCall::Polyline ? 1 : 0;
        if (call.kind == TslDrawCall::Text) {
            ++texts;
            EXPECT_EQ(call.text.toStdString(), rule->GetText());
            EXPECT_EQ(call.points.at(0).x(), GetViewTransform()->WorldToDevice(15240, 0).x);
        }
    }
    rule->Destroy();
    EXPECT_EQ(lines, c.drawn ? 5 : 0);
    EXPECT_EQ(texts, c.drawn ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Prints, RuleDrawing, ::testing::ValuesIn(kRuleCases),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

struct GridCase {
    const char* name;
    int type;
    const char* first;
    const char* second;
    bool grid;
};

// Carpet repeats and tile sizes of three inches (762) and more get a grid.
const GridCase kGridCases[] = {
    { "CarpetRepeatOf762", CMaterial::kCarpet, "76.2MM", "76.2MM", true },
    { "CarpetRepeatOf761", CMaterial::kCarpet, "76.1MM", "76.2MM", false },
    { "Tile12By12Inches", CMaterial::kTile, "12\"", "12\"", true },
    { "Tile12By2Inches", CMaterial::kTile, "12\"", "2\"", false },
    { "Laminate", CMaterial::kLaminate, "12\"", "12\"", false },
};

class PatternGrid : public PainterTest, public ::testing::WithParamInterface<GridCase> { };

TEST_P(PatternGrid, OnlyForRepeatsOfThreeInchesAndMore)
{
    const GridCase& c = GetParam();
    CMaterial* material = MakeMaterial(c.type, 0x808080u);
    if (c.type == CMaterial::kCarpet) {
        material->GetPatternRepeat()->SetVerticalRepeat(c.first);
        material->GetPatternRepeat()->SetHorizontalRepeat(c.second);
        ASSERT_GE(material->GetPatternRepeat()->GetVerticalRepeatLength(), 761);
    } else {
        material->SetLengthText(c.first);
        material->SetWidthText(c.second);
        ASSERT_GT(material->GetWidth(), 0);
    }
    EXPECT_EQ(GetShapePainter()->HasPatternGrid(material), c.grid);
}

INSTANTIATE_TEST_SUITE_P(Materials, PatternGrid, ::testing::ValuesIn(kGridCases),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

TEST(ContrastColour, BlackOverLightFillsOnly)
{
    EXPECT_EQ(ContrastColour(TslRgb(231, 231, 231)), TslRgb(0, 0, 0));
    EXPECT_EQ(ContrastColour(TslRgb(230, 255, 255)), TslRgb(255, 255, 255));
}

} // namespace
