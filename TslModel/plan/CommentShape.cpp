#include "TslModel/plan/CommentShape.h"
#include "TslModel/shapes/TurnRecord.h"

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/handles/CommentHeadHandle.h"
#include "TslModel/handles/CommentTailHandle.h"
#include "TslModel/handles/EditHandle.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/ShapeBounds.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/FontDesc.h"
#include "core/FontFactory.h"
#include "core/SystemSetting.h"
#include "platform/DeviceContext.h"
#include "platform/GraphicsPlatform.h"

#include <new>

namespace {

// A new arrow starts this far right of the text box at mid-height and
// points 2 m right and 1 m down from there.
constexpr int kArrowGap = 500;
constexpr int kDefaultTipDx = 20000;
constexpr int kDefaultTipDy = 10000;
constexpr int kDefaultShaftLength = 20000;

} // namespace

CCommentShape::CCommentShape(CShape* parent, CShape* owner, int hasArrow, int arrowHasHead)
    : CShape(parent, owner)
    , m_hasArrow(hasArrow)
    , m_arrowHasHead(arrowHasHead)
{
}

CCommentShape::~CCommentShape()
{
    DestroyHandles();
    for (CLineShape*& line : m_arrowLines) {
        DestroyChild(line);
        line = nullptr;
    }
    if (m_font != nullptr)
        GetFontFactory()->ReleaseFont(m_font);
    m_font = nullptr;
}

int CCommentShape::GetType()
{
    return TSL_SHAPE_COMMENT;
}

TslRect CCommentShape::GetBoundingRect()
{
    MeasureText();
    const TslPoint at = GetAbsolutePosition();
    return { at.x + m_textRect.left, at.y + m_textRect.top, at.x + m_textRect.right,
        at.y + m_textRect.bottom };
}

CShape* CCommentShape::HitTest(int x, int y)
{
    const TslRect r = GetBoundingRect();
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
        return this;
    for (int i = 0; i < GetArrowLineCount(); ++i) {
        CLineShape* line = GetArrowLine(i);
        if (line != nullptr && line->HitTest(x, y) != nullptr)
            return this;
    }
    return nullptr;
}

void CCommentShape::GetOutlinePoints(TslPoint*, int, int* count)
{
    if (count != nullptr)
        *count = 0;
}

CShape* CCommentShape::Clone(CShape*, CShape*)
{
    const TslPoint at = GetAbsolutePosition();
    CCommentShape* copy
        = GetShapeFactory()->CreateComment(at.x, at.y, m_text, m_hasArrow, m_arrowHasHead, nullptr, nullptr);
    if (copy == nullptr)
        return nullptr;
    if (m_hasArrow != 0) {
        TslPoint start = m_arrowStart;
        TslPoint tip = m_arrowTip;
        if (m_arrowLines[0] != nullptr) {
            // The shaft is the truth once the arrow is built.
            const TslPoint shaftHead = m_arrowLines[0]->GetHead();
            const TslPoint shaftTail = m_arrowLines[0]->GetTail();
            start = { shaftHead.x - at.x, shaftHead.y - at.y };
            tip = { shaftTail.x - at.x, shaftTail.y - at.y };
        }
        if (m_arrowPointsSet != 0 || m_arrowLines[0] != nullptr)
            copy->SetArrowPoints(start.x, start.y, tip.x, tip.y);
    }
    copy->SetData(GetData());
    if (m_font != nullptr)
        copy->SetFont(GetFontFactory()->CloneFont(m_font));
    return copy;
}

int CCommentShape::GetChildCount()
{
    if (m_hasArrow == 0)
        return 0;
    if (m_childrenBuilt == 0)
        RebuildArrow();
    return m_children.GetCount();
}

CShape* CCommentShape::GetChildAt(int index)
{
    if (index < 0 || index >= GetChildCount())
        return nullptr;
    return static_cast<CShape*>(m_children.GetAt(index));
}

CShape* CCommentShape::HitTestChild(int x, int y)
{
    return FirstShapeHitAt(m_children, GetChildCount(), x, y);
}

const std::string& CCommentShape::GetText()
{
    return m_text;
}

void CCommentShape::SetPosition(int x, int y)
{
    CShape::SetPosition(x, y);
    ReportShapeChangedIfHubAlive(this);
}

void CCommentShape::KeepTurnState(CTurnRecord& record)
{
    CShape::KeepTurnState(record);
    if (record.IsRestoring())
        ReportShapeChangedIfHubAlive(this);
}

void CCommentShape::Offset(int dx, int dy)
{
    CShape::Offset(dx, dy);
    ReportShapeChangedIfHubAlive(this);
}

void CCommentShape::SetText(const std::string& text)
{
    if (text != m_text && GetOwner() != nullptr)
        GetChangeNotifier()->Notify(GetOwner(), 4, 1);
    const bool changed = text != m_text;
    m_text = text;
    if (changed)
        ReportShapeChangedIfHubAlive(this);
}

CFontDesc* CCommentShape::GetFont()
{
    if (m_font != nullptr)
        return m_font;
    return GetSystemSetting()->GetLabelFont();
}

void CCommentShape::SetFont(CFontDesc* font)
{
    // Handing back the font in use must not free it under the caller, and
    // the settings' font is theirs: the comment then simply has none of its
    // own.
    if (font == m_font)
        return;
    if (font != nullptr && font == GetSystemSetting()->GetLabelFont())
        font = nullptr;
    if (m_font != nullptr)
        GetFontFactory()->ReleaseFont(m_font);
    m_font = font;
    ReportShapeChangedIfHubAlive(this);
}

void CCommentShape::SetHasArrow(int flag)
{
    m_hasArrow = flag;
    ReportShapeChangedIfHubAlive(this);
}

void CCommentShape::SetArrowHasHead(int flag)
{
    m_arrowHasHead = flag;
    ReportShapeChangedIfHubAlive(this);
}

int CCommentShape::GetArrowHasHead()
{
    return m_arrowHasHead;
}

void CCommentShape::SetArrowPoints(int startX, int startY, int tipX, int tipY)
{
    m_arrowStart = { startX, startY };
    m_arrowTip = { tipX, tipY };
    m_arrowPointsSet = 1;
    if (m_arrowLines[0] != nullptr) {
        const TslPoint at = GetAbsolutePosition();
        m_arrowLines[0]->SetHead(at.x + startX, at.y + startY);
        m_arrowLines[0]->SetTail(at.x + tipX, at.y + tipY);
        RebuildArrow();
    }
    ReportShapeChangedIfHubAlive(this);
}

void CCommentShape::GetArrowPoints(TslPoint* start, TslPoint* tip)
{
    if (start != nullptr)
        *start = m_arrowStart;
    if (tip != nullptr)
        *tip = m_arrowTip;
}

int CCommentShape::GetArrowLineCount()
{
    return m_hasArrow != 0 ? 3 : 0;
}

CLineShape* CCommentShape::GetArrowLine(int index)
{
    if (index < 0 || index >= GetArrowLineCount())
        return nullptr;
    if (m_arrowLines[0] == nullptr)
        RebuildArrow();
    return m_arrowLines[index];
}

TslPoint CCommentShape::GetTextOrigin()
{
    MeasureText();
    const TslPoint at = GetAbsolutePosition();
    return { at.x + m_textRect.left, at.y + m_textRect.top };
}

int CCommentShape::GetHasArrow()
{
    return m_hasArrow;
}

void CCommentShape::SetHeadStrokes()
{
    CLineShape* shaft = m_arrowLines[0];
    if (shaft == nullptr)
        return;
    const TslPoint head = shaft->GetHead();
    TslPoint tail = shaft->GetTail();
    const double a = GetVectorAngle(head, tail);
    // Along +x from the head, then turned back onto the shaft.
    RotatePointsByAngle(head.x, head.y, -a, &tail, 1);
    TslPoint ends[4] = {
        { tail.x - kHeadBack, tail.y - kHeadSide },
        tail,
        { tail.x - kHeadBack, tail.y + kHeadSide },
        tail,
    };
    RotatePointsByAngle(head.x, head.y, a, ends, 4);
    for (int i = 0; i < 2; ++i) {
        CLineShape* stroke = m_arrowLines[1 + i];
        if (stroke == nullptr)
            continue;
        stroke->SetHead(ends[2 * i].x, ends[2 * i].y);
        stroke->SetTail(ends[2 * i + 1].x, ends[2 * i + 1].y);
    }
}

void CCommentShape::RebuildArrow()
{
    MeasureText();
    const TslPoint at = GetAbsolutePosition();
    if (m_arrowLines[0] != nullptr) {
        // An end of the shaft was moved (a handle): its ends are the arrow
        // now.
        const TslPoint head = m_arrowLines[0]->GetHead();
        const TslPoint tail = m_arrowLines[0]->GetTail();
        m_arrowStart = { head.x - at.x, head.y - at.y };
        m_arrowTip = { tail.x - at.x, tail.y - at.y };
        m_arrowPointsSet = 1;
        SetHeadStrokes();
    } else {
        if (m_arrowPointsSet == 0) {
            const int width = m_textRect.right - m_textRect.left;
            const int height = m_textRect.bottom - m_textRect.top;
            m_arrowStart = { width + kArrowGap, height / 2 };
            m_arrowTip = { m_arrowStart.x + kDefaultTipDx, m_arrowStart.y + kDefaultTipDy };
        }
        const TslPoint s { at.x + m_arrowStart.x, at.y + m_arrowStart.y };
        const TslPoint t { at.x + m_arrowTip.x, at.y + m_arrowTip.y };
        const double angle = GetVectorAngle(s, t);
        int length = TruncateToInt(GetDistance(s, t));
        if (length < 1)
            length = kDefaultShaftLength;
        const TslPoint e { s.x + length, s.y };
        TslPoint ends[6] = {
            s,
            e,
            { e.x - kHeadBack, s.y - kHeadSide },
            e,
            { e.x - kHeadBack, s.y + kHeadSide },
            e,
        };
        RotatePointsByAngle(s.x, s.y, angle, ends, 6);
        CShapeFactory* factory = GetShapeFactory();
        for (int i = 0; i < 3; ++i) {
            m_arrowLines[i] = factory->CreateLine(
                ends[2 * i].x, ends[2 * i].y, ends[2 * i + 1].x, ends[2 * i + 1].y, 0.0, GetOwner(), this);
        }
    }
    if (m_childrenBuilt == 0 || m_children.GetCount() == 0) {
        DestroyHandles();
        BuildHandles();
    } else {
        // The handles stand on the same shaft; one of them may be the very
        // handle whose drag ended here, so they are kept and put back on the
        // shaft's ends rather than destroyed under it.
        for (int i = 0; i < m_children.GetCount(); ++i)
            if (auto* handle = dynamic_cast<CPointHandle*>(static_cast<CShape*>(m_children.GetAt(i))))
                handle->Resync();
    }
    m_childrenBuilt = 1;
}

void CCommentShape::MeasureText()
{
    CFontDesc* font = GetFont();
    m_cachedFontSize = font != nullptr ? font->GetPointSize() : 0;
    m_textRect = {};
    CGraphicsPlatform* graphics = GraphicsPlatformSlot::Get();
    std::unique_ptr<CDeviceContext> screen = graphics != nullptr ? graphics->GetScreenContext() : nullptr;
    if (!screen)
        return;
    CPlatformFont* previous = screen->SelectFont(font != nullptr ? font->GetFont() : nullptr);
    TslRect measured;
    screen->DrawText(m_text, measured, DT_CALCRECT);
    screen->SelectFont(previous);
    m_textRect = { 0, 0, CEditHandle::PixelsToWorld(measured.right - measured.left),
        CEditHandle::PixelsToWorld(measured.bottom - measured.top) };
}

void CCommentShape::BuildHandles()
{
    CLineShape* shaft = m_arrowLines[0];
    if (shaft == nullptr)
        return;
    CObjectList sides;
    sides.Add(shaft);
    const TslPoint head = shaft->GetHead();
    const TslPoint tail = shaft->GetTail();
    m_children.Add(new (std::nothrow) CCommentHeadHandle(&sides, head.x, head.y, this));
    m_children.Add(new (std::nothrow) CCommentTailHandle(&sides, tail.x, tail.y, this));
}

void CCommentShape::DestroyHandles()
{
    DestroyChildren(m_children);
}
