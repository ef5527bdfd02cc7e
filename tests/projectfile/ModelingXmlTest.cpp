#include "projectfile/ModelingXml.h"

#include "SectionTestSupport.h"

#include "TslModel/document/LayerNameList.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/ShapeFactory.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct PointCase {
    const char* name;
    const char* text;
    bool valid;
    TslPoint point;
};

class PointTextTest : public ::testing::TestWithParam<PointCase> { };

TEST_P(PointTextTest, ReadsOnlyTwoIntegers)
{
    TslPoint point { 7, 7 };
    EXPECT_EQ(TextToPoint(std::string_view(GetParam().text), &point), GetParam().valid);
    const TslPoint expected = GetParam().valid ? GetParam().point : TslPoint { 7, 7 };
    EXPECT_EQ(point.x, expected.x);
    EXPECT_EQ(point.y, expected.y);
}

INSTANTIATE_TEST_SUITE_P(ModelingXml, PointTextTest,
    ::testing::Values(PointCase { "Plain", "10,20", true, { 10, 20 } },
        PointCase { "Negative", "-5,-30480", true, { -5, -30480 } },
        PointCase { "OneNumber", "10", false, {} }, PointCase { "Letters", "a,b", false, {} },
        PointCase { "Fraction", "1.5,2", false, {} }, PointCase { "MissingX", ",3", false, {} },
        PointCase { "MissingY", "3,", false, {} },
        PointCase { "AtTheLimit", "4000000,-4000000", true, { 4000000, -4000000 } },
        PointCase { "BeyondTheLimit", "4000001,0", false, {} },
        PointCase { "MostNegative", "0,-2147483648", false, {} },
        PointCase { "WiderThan32Bits", "99999999999,0", false, {} },
        PointCase { "LongerThanAnyInteger", "1,-99999999999999999999999999", false, {} },
        // Files of earlier versions read a coordinate as the leading "-digits"
        // of a text of digits and signs; such files still open as they did.
        PointCase { "LoneSign", "-,5", true, { 0, 5 } }, PointCase { "SignAfterDigits", "5-3,2", true, { 5, 2 } },
        PointCase { "TwoSigns", "--7,1", true, { 0, 1 } }, PointCase { "ThreeNumbers", "1,2,3", false, {} },
        PointCase { "Blank", "1, 2", false, {} }, PointCase { "LongRunOfZeros", "0000000000000000000042,-0", true, { 42, 0 } },
        // Each coordinate ends where the other begins, at the first comma,
        // and the second at the text's end.
        PointCase { "Empty", "", false, {} }, PointCase { "CommaAlone", ",", false, {} },
        PointCase { "TwoCommas", "1,,2", false, {} }, PointCase { "SignsOnBothSides", "-5-,3-1", true, { -5, 3 } },
        PointCase { "LoneSignSecond", "4,-", true, { 4, 0 } }, PointCase { "LetterBeforeComma", "1a,2", false, {} },
        PointCase { "LetterAtTheEnd", "1,2a", false, {} }, PointCase { "Semicolon", "1;2", false, {} }),
    [](const ::testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

TEST(ModelingXmlTest, SideKeepsWhatABadValueWouldBreak)
{
    CLineShape* side = GetShapeFactory()->CreateLine(100, 200, 3148, 200, 0.0, nullptr, nullptr);
    side->SetColor(255);
    ParsedSection parsed("<side color=\"red\" width=\"3\" linetype=\"tslLTDot\" archeight=\"wide\" "
                         "headpoint=\"0,0\" tailpoint=\"x,9\"/>");
    ReadSideXml(side, parsed.Root());
    EXPECT_EQ(side->GetColor(), 255);
    EXPECT_EQ(side->GetWidth(), 3);
    EXPECT_EQ(side->GetLineType(), 1);
    EXPECT_EQ(side->GetHead().x, 0);
    EXPECT_EQ(side->GetTail().x, 3148);
    EXPECT_DOUBLE_EQ(side->GetArcHeight(), 0.0);
    side->Destroy();
}

TEST(ModelingXmlTest, OutlineWithArcAndCircleFlagComesBack)
{
    CPolygonShape* source = GetShapeFactory()->CreatePolygon(0, 0, nullptr, nullptr, nullptr, 0);
    ParsedSection input("<outline circleflag=\"0\">"
                        "<side headpoint=\"0,0\" tailpoint=\"6096,0\" archeight=\"914.4\"/>"
                        "<side headpoint=\"6096,0\" tailpoint=\"0,0\" archeight=\"914.4\"/></outline>");
    ReadPolygonXml(source, input.Root());
    source->SetCircle(1);
    ASSERT_EQ(source->GetSideCount(), 2);
    const std::string text = FormatNode(WritePolygonXml("outline", source));
    CPolygonShape* copy = GetShapeFactory()->CreatePolygon(0, 0, nullptr, nullptr, nullptr, 0);
    ParsedSection written(text);
    ReadPolygonXml(copy, written.Root());
    EXPECT_EQ(copy->IsCircle(), 1);
    EXPECT_DOUBLE_EQ(copy->GetArea(), source->GetArea());
    EXPECT_DOUBLE_EQ(copy->GetSideAt(1)->GetArcHeight(), 914.4);
    EXPECT_EQ(FormatNode(WritePolygonXml("outline", copy)), text);
    source->Destroy();
    copy->Destroy();
}

} // namespace
