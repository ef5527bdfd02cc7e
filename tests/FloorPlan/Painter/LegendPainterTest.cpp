#include "FloorPlan/Painter/LegendPainter.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/Painter/LabelManager.h"
#include "FloorPlan/Painter/PainterTestSupport.h"
#include "FloorPlan/Painter/RecordingPaintDevice.h"
#include "FloorPlan/Actions/SwitchCutListCommand.h"
#include "TslModel/estimate/EstimateRecord.h"

#include <algorithm>

namespace {

class LegendPainterTest : public PainterTest {
protected:
    CEstimateRecord* AddLayout(CMaterial* material)
    {
        auto* layout = new CObjectList;
        auto* record = new CEstimateRecord;
        record->m_material = material;
        layout->Add(record);
        GetLayoutCache()->AddLayout(layout);
        return record;
    }
    // The legend of the shown layout, drawn with a valid estimate.
    static std::vector<TslDrawCall> DrawLegend()
    {
        GetViewFlags()->SetEstimateState(1);
        GetLabelManager()->ArrangeLabels();
        CRecordingPaintDevice device;
        {
            CTestCanvas dc(device);
            GetLegendPainter()->Draw(dc.Get());
        }
        return device.Calls();
    }
};

bool HasLine(const std::string& block, const std::string& line)
{
    return ("\n" + block + "\n").find("\n" + line + "\n") != std::string::npos;
}

// Roll goods: the usage is the roll width times the linear length, written
// back into the estimate, and the waste is what the floor leaves of it.
TEST_F(LegendPainterTest, CarpetWasteRatio)
{
    CMaterial* carpet = MakeMaterial(CMaterial::kCarpet, 0xCBC0FFu);
    ASSERT_TRUE(carpet->SetWidthText("12'"));
    ASSERT_EQ(carpet->GetWidth(), 36576);
    CEstimateRecord* record = AddLayout(carpet);
    record->m_usedRollLength = 30480;
    record->m_roomArea = 1000000000;
    const std::string figures = GetLegendPainter()->BuildFigures(carpet);
    EXPECT_TRUE(HasLine(figures, "Waste Ratio = 10.30% ")) << figures;
    EXPECT_DOUBLE_EQ(record->m_grossQuantity, 36576.0 * 30480.0);

    const std::vector<TslDrawCall> calls = DrawLegend();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const TslDrawCall& call) {
        return call.kind == TslDrawCall::Text && call.text.startsWith(QStringLiteral("Waste Ratio = 10.30%"));
    }));
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const TslDrawCall& call) {
        return call.kind == TslDrawCall::Text && call.text == QStringLiteral("Material = ");
    }));
}

struct CartonCase {
    const char* name;
    double boxSquareFeet;
    const char* cartons;
};

// 10 square metres of laminate at 2.5 m2 a carton is 4 cartons; at 2.4 it
// is 5 (the store keeps cartons in square feet: 26.91 and 25.83).
const CartonCase kCartonCases[] = {
    { "Exact", 26.91, "Number of Cartons = 4 CTS" },
    { "RoundedUp", 25.83, "Number of Cartons = 5 CTS" },
};

class Cartons : public LegendPainterTest, public ::testing::WithParamInterface<CartonCase> { };

TEST_P(Cartons, RoundUpToWholeCartons)
{
    CMaterial* laminate = MakeMaterial(CMaterial::kLaminate, 0x336699u);
    laminate->SetUnit("SF");
    laminate->SetSfBox(GetParam().boxSquareFeet);
    CEstimateRecord* record = AddLayout(laminate);
    record->m_grossQuantity = 10.0 * 1e8;
    record->m_roomArea = static_cast<int64_t>(9.0 * 1e8);
    const std::string figures = GetLegendPainter()->BuildFigures(laminate);
    EXPECT_TRUE(HasLine(figures, GetParam().cartons)) << figures;
    EXPECT_TRUE(HasLine(figures, "Waste Ratio = 10.00% ")) << figures;
}

INSTANTIATE_TEST_SUITE_P(Laminate, Cartons, ::testing::ValuesIn(kCartonCases),
    [](const ::testing::TestParamInfo<CartonCase>& info) { return std::string(info.param.name); });

// Tile whose floor exceeds its usage shows no negative waste.
TEST_F(LegendPainterTest, TileWasteIsNeverNegative)
{
    CMaterial* tile = MakeMaterial(CMaterial::kTile, 0x808080u);
    CEstimateRecord* record = AddLayout(tile);
    record->m_grossQuantity = 1e8;
    record->m_roomArea = 2e8;
    record->m_tileCount = 12;
    const std::string figures = GetLegendPainter()->BuildFigures(tile);
    EXPECT_TRUE(HasLine(figures, "Waste Ratio = 0.00% ")) << figures;
    EXPECT_TRUE(HasLine(figures, "Tile Count = 12 PC")) << figures;
}

// The cut list's switch is hit where its text is drawn: the click arrives
// in world units, so the hit area must be kept in them too.
TEST_F(LegendPainterTest, TheCutListSwitchIsHitWhereItIsDrawn)
{
    CSwitchCutListCommand::Register();
    CMaterial* carpet = MakeMaterial(CMaterial::kCarpet, 0xCBC0FFu);
    ASSERT_TRUE(carpet->SetWidthText("12'"));
    AddLayout(carpet);
    const std::vector<TslDrawCall> calls = DrawLegend();
    const auto drawn = std::find_if(calls.begin(), calls.end(), [](const TslDrawCall& call) {
        return call.kind == TslDrawCall::Text && call.text.startsWith(QStringLiteral("[")) && call.text.endsWith("Cut List]");
    });
    ASSERT_NE(drawn, calls.end());
    // A little right of the text's start and above its base line.
    const QPoint pixel = drawn->points.front() + QPoint(3, -3);
    const TslPoint inside = GetViewTransform()->DeviceToWorld(pixel.x(), pixel.y());
    auto click = [](TslPoint at) {
        CShapeSet arguments;
        arguments.Add(reinterpret_cast<std::intptr_t>(&at));
        GetCommandManager()->ExecuteByName("Switch CutList Data", &arguments, 0);
    };
    const int mode = GetLabelManager()->GetCutListMode();
    click({ inside.x, inside.y - 40000 });
    EXPECT_EQ(GetLabelManager()->GetCutListMode(), mode) << "a click away from the switch";
    click(inside);
    EXPECT_NE(GetLabelManager()->GetCutListMode(), mode);
    click(inside);
    EXPECT_EQ(GetLabelManager()->GetCutListMode(), mode);
}

} // namespace
