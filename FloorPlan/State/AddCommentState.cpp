#include "FloorPlan/State/AddCommentState.h"

#include "FloorPlan/Dialogs/CommentSettingsDlg.h"
#include "FloorPlan/MemDC.h"
#include "FloorPlan/Paint/ViewMapper.h"
#include "FloorPlan/Painter/PainterSupport.h"
#include "FloorPlan/Painter/TextStyleScope.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/FontDesc.h"
#include "core/FontFactory.h"
#include "core/ObjectList.h"
#include "platform/qt/DialogRunner.h"

CAddCommentState::~CAddCommentState()
{
    ReleaseFont();
}

void CAddCommentState::ReleaseFont()
{
    if (m_font != nullptr) {
        GetFontFactory()->ReleaseFont(m_font);
        m_font = nullptr;
    }
}

void CAddCommentState::Enter()
{
    ReleaseFont();
    CCommentSettingsDlg dialog;
    if (RunDialog(dialog) != QDialog::Accepted) {
        GetStateDrawMgr()->FinishState();
        return;
    }
    m_text = dialog.GetText();
    m_font = GetFontFactory()->CreateFont();
    if (m_font != nullptr) {
        m_font->SetFaceName(dialog.GetFaceName());
        m_font->SetPointSize(dialog.GetPointSize());
        m_font->SetColor(dialog.GetColor());
    }
    m_showArrow = dialog.GetShowArrow();
    m_active = 1;
}

void CAddCommentState::Exit()
{
    m_active = 0;
    ReleaseFont();
}

void CAddCommentState::OnMouseMove(unsigned flags, int x, int y)
{
    m_x = x;
    m_y = y;
    CDrawState::OnMouseMove(flags, x, y);
}

void CAddCommentState::OnKeyDown(unsigned key, unsigned repeat, unsigned flags)
{
    (void)repeat, (void)flags;
    if (key == VK_ESCAPE) {
        GetStateDrawMgr()->FinishState();
    }
}

void CAddCommentState::Draw(CMemDC* dc)
{
    if (dc == nullptr || m_active == 0 || m_font == nullptr) {
        return;
    }
    CTextStyleScope style(dc, PainterFont(m_font), m_font->GetColor(), TRANSPARENT);
    TslRect rect { 0, 0, 0, 0 };
    dc->DrawWorldTextRect(m_text, rect, DT_CALCRECT | DT_NOPREFIX);
    rect = { m_x, m_y, m_x + (rect.right - rect.left), m_y + (rect.bottom - rect.top) };
    dc->DrawWorldTextRect(m_text, rect, DT_NOPREFIX);
}

void CAddCommentState::OnLButtonDown(unsigned flags, int x, int y)
{
    (void)flags;
    if (m_active == 0) {
        return;
    }
    m_x = x;
    m_y = y;
    const int arrowLength = GetViewMapper()->DeviceToWorldLength(100);
    CCommentShape* comment = GetShapeFactory()->CreateComment(x, y, m_text, 0, arrowLength, nullptr, nullptr);
    if (comment != nullptr) {
        comment->SetFont(m_font);
        m_font = nullptr;
        comment->SetText(m_text);
        comment->SetHasArrow(m_showArrow);
        AddShapeAsOneStep(comment);
    }
    GetStateDrawMgr()->FinishState();
}

CAddCommentState* GetAddCommentState()
{
    static CAddCommentState state;
    return &state;
}
