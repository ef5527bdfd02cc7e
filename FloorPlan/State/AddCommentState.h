#pragma once

#include "FloorPlan/State/DrawState.h"

#include <string>

class CFontDesc;

// Places a comment with one click: its text, font and arrow come from the
// "Comment Settings" dialog, the text follows the pointer, and the click
// adds the comment with its top-left corner there as one "Add Shapes" step.
class CAddCommentState : public CDrawState {
public:
    ~CAddCommentState() override;

    void Draw(CMemDC* dc) override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Enter() override;
    void Exit() override;

    int IsActive() const { return m_active; }

private:
    void ReleaseFont();

    std::string m_text;
    int m_x = 0;
    int m_y = 0;
    int m_active = 0;
    // Owned until the new comment takes it over.
    CFontDesc* m_font = nullptr;
    int m_showArrow = 0;
};

CAddCommentState* GetAddCommentState();
