#include "FloorPlan/Painter/CommentPainter.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/Paint/OutlineDrawing.h"
#include "FloorPlan/Paint/PaintStyle.h"
#include "FloorPlan/Painter/PainterSupport.h"
#include "FloorPlan/Painter/TextStyleScope.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/shapes/LineShape.h"
#include "core/FontDesc.h"

void CCommentPainter::Draw(CMemDC* dc, CCommentShape* comment, CPaintStyle* style)
{
    if (dc == nullptr || comment == nullptr || style == nullptr) {
        return;
    }
    {
        CFontDesc* font = comment->GetFont();
        const TslColorRef colour
            = style->GetId() == kPaintStyleNormal && font != nullptr ? font->GetColor() : style->GetColour();
        CTextStyleScope text(dc, PainterFont(font), colour, TRANSPARENT);
        const std::string& words = comment->GetText();
        const TslPoint at = comment->GetAbsolutePosition();
        TslRect rect {};
        dc->DrawWorldTextRect(words, rect, DT_CALCRECT | DT_NOPREFIX);
        rect = { rect.left + at.x, rect.top + at.y, rect.right + at.x, rect.bottom + at.y };
        DrawLabelText(dc, words, rect, colour);
    }
    for (int i = 0; i < comment->GetArrowLineCount(); ++i) {
        if (CLineShape* line = comment->GetArrowLine(i)) {
            DrawOpenPolyline(dc, line, style->GetPen());
        }
    }
}

CCommentPainter* GetCommentPainter()
{
    static CCommentPainter painter;
    return &painter;
}
