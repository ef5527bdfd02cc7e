#pragma once

class CMemDC;
class CPaintStyle;
class CRuleShape;

// Draws a dimension line: its five lines with the style's pen and its
// length text, top-left corner at the middle of its ends. Left out of a
// printed layout whose print items leave out the seam diagram. Stateless;
// one process-wide instance (GetRulePainter).
class CRulePainter {
public:
    CRulePainter() = default;
    CRulePainter(const CRulePainter&) = delete;
    CRulePainter& operator=(const CRulePainter&) = delete;
    virtual ~CRulePainter() = default;

    // Nothing for a null canvas, rule or style.
    virtual void Draw(CMemDC* dc, CRuleShape* rule, CPaintStyle* style);
};

CRulePainter* GetRulePainter();
