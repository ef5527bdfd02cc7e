#include "FloorPlan/Painter/CommentPainter.h"

#include "FloorPlan/Paint/PaintStyle.h"
#include "FloorPlan/Painter/PainterTestSupport.h"
#include "FloorPlan/Painter/RecordingPaintDevice.h"
#include "TslModel/plan/CommentShape.h"
#include "core/FontDesc.h"

namespace {

struct CommentCase {
    const char* name;
    int style;
    QRgb text;
};

// In the normal style a comment keeps its font's colour; in the selection
// style it is red like the rest of the highlight.
const CommentCase kCommentCases[] = {
    { "NormalInItsFontsColour", kPaintStyleNormal, qRgb(0, 128, 0) },
    { "SelectedInRed", kPaintStyleSelection, qRgb(255, 0, 0) },
};

class CommentText : public PainterTest, public ::testing::WithParamInterface<CommentCase> {
protected:
    void SetUp() override
    {
        PainterTest::SetUp();
        m_font = GetSystemSetting()->GetLabelFont();
        m_colour = m_font->GetColor();
        m_font->SetColor(TslRgb(0, 128, 0));
    }
    void TearDown() override
    {
        m_font->SetColor(m_colour);
        PainterTest::TearDown();
    }

    CFontDesc* m_font = nullptr;
    TslColorRef m_colour = 0;
};

TEST_P(CommentText, TakesTheColourOfItsStyle)
{
    CCommentShape* comment = GetShapeFactory()->CreateComment(20000, 20000, "Closet", 0, 0, nullptr, nullptr);
    CRecordingPaintDevice device;
    {
        CTestCanvas dc(device);
        GetCommentPainter()->Draw(dc.Get(), comment, GetPaintStyle(GetParam().style));
    }
    comment->Destroy();
    int texts = 0;
    for (const TslDrawCall& call : device.Calls()) {
        if (call.kind == TslDrawCall::Text) {
            ++texts;
            EXPECT_EQ(call.text, QStringLiteral("Closet"));
            EXPECT_EQ(call.pen, GetParam().text);
            EXPECT_EQ(call.points.at(0).x(), GetViewTransform()->WorldToDevice(20000, 20000).x);
        } else {
            ADD_FAILURE() << "a comment without an arrow draws only its text";
        }
    }
    EXPECT_EQ(texts, 1);
}

INSTANTIATE_TEST_SUITE_P(Styles, CommentText, ::testing::ValuesIn(kCommentCases),
    [](const ::testing::TestParamInfo<CommentCase>& info) { return std::string(info.param.name); });

} // namespace
