#pragma once

class CCommentShape;
class CMemDC;
class CPaintStyle;

// Draws a comment of the plan: its text with its top-left corner at the
// comment's position (in its font's colour in the normal style, else in the
// style's colour), then its arrow lines with the style's pen. Stateless;
// one process-wide instance (GetCommentPainter).
class CCommentPainter {
public:
    CCommentPainter() = default;
    CCommentPainter(const CCommentPainter&) = delete;
    CCommentPainter& operator=(const CCommentPainter&) = delete;

    // Nothing for a null canvas, comment or style.
    virtual void Draw(CMemDC* dc, CCommentShape* comment, CPaintStyle* style);
    virtual ~CCommentPainter() = default;
};

CCommentPainter* GetCommentPainter();
