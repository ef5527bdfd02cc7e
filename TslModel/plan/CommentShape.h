#pragma once

#include "TslModel/shapes/Shape.h"
#include "core/ObjectList.h"

#include <string>

class CFontDesc;
class CLineShape;

// A text label in the plan (COMMENT, type 32): a free comment of the model,
// the name label of a room, or the label of a door or window. It may carry
// an arrow from the text to something in the plan: a shaft and two head
// strokes (LINE shapes with the comment as parent, so they follow its
// anchor), with a drag handle at each end of the shaft.
//
// The text box is anchored at its top-left corner on the comment's position
// and measured with the label's font on the screen; only its size depends on
// the zoom. The text is never turned: mirroring and rotating move the
// anchor only, and the arrow keeps its place relative to the anchor.
//
// The comment owns its arrow lines, its handles and its own font (when one
// is set; otherwise the settings' label font is used, which stays theirs).
class CCommentShape : public CShape {
public:
    // Head strokes run 1600 back along the shaft and 800 to each side.
    static constexpr int kHeadBack = 1600;
    static constexpr int kHeadSide = 800;

    CCommentShape(CShape* parent, CShape* owner, int hasArrow, int arrowHasHead);
    ~CCommentShape() override;

    int GetType() override;
    // The text box at the absolute position.
    TslRect GetBoundingRect() override;
    // The comment when the point lies in the text box (right and bottom
    // edges outside) or on an arrow line.
    CShape* HitTest(int x, int y) override;
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;
    // Without parent and owner; the same text, flags, data word and arrow
    // points, and a copy of an own font.
    CShape* Clone(CShape* parent, CShape* owner) override;
    // The two arrow-end handles while the arrow is on, built on first ask.
    int GetChildCount() override;
    CShape* GetChildAt(int index) override;
    CShape* HitTestChild(int x, int y) override;
    // Moving the anchor, directly or by mirroring and turning, is reported.
    void SetPosition(int x, int y) override;
    void KeepTurnState(CTurnRecord& record) override;
    void Offset(int dx, int dy) override;

    virtual const std::string& GetText();
    // A different text (byte for byte) reports the owner's change (event 4).
    virtual void SetText(const std::string& text);
    // The own font, or the settings' label font.
    virtual CFontDesc* GetFont();
    // Takes the font over and releases the previous own font. Handing back
    // the font in use (own or the settings') changes nothing; the settings'
    // label font is never taken over, only used.
    virtual void SetFont(CFontDesc* font);
    virtual void SetHasArrow(int flag);
    virtual void SetArrowHasHead(int flag);
    virtual int GetArrowHasHead();
    // Relative to the anchor; an arrow built already takes the new points.
    virtual void SetArrowPoints(int startX, int startY, int tipX, int tipY);
    virtual void GetArrowPoints(TslPoint* start, TslPoint* tip);
    virtual int GetArrowLineCount();
    // 0 the shaft, 1 and 2 the head strokes; null without an arrow or out of
    // range. Builds the arrow when it is missing.
    virtual CLineShape* GetArrowLine(int index);
    // The absolute top-left corner of the text box.
    virtual TslPoint GetTextOrigin();
    virtual int GetHasArrow();
    // Builds the arrow, or after an end of the shaft moved takes the shaft's
    // ends as the arrow points and sets the head strokes along it, then puts
    // the handles on the shaft's ends.
    virtual void RebuildArrow();

    // Measures the text box with the font on the screen, in world units.
    void MeasureText();
    // Makes the two end handles over the shaft; nothing without one.
    void BuildHandles();
    TslRect GetTextRect() const { return m_textRect; }
    int GetCachedFontSize() const { return m_cachedFontSize; }

private:
    void DestroyHandles();
    void SetHeadStrokes();

    CObjectList m_children;
    int32_t m_childrenBuilt = 0;
    TslRect m_textRect;
    std::string m_text;
    CLineShape* m_arrowLines[3] = { nullptr, nullptr, nullptr };
    CFontDesc* m_font = nullptr;
    int32_t m_hasArrow = 0;
    int32_t m_arrowHasHead = 0;
    TslPoint m_arrowStart;
    TslPoint m_arrowTip;
    int32_t m_arrowPointsSet = 0;
    int32_t m_cachedFontSize = 0;
};
