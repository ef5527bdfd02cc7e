#include "FloorPlan/State/HandleDragState.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/Painter/PainterSupport.h"
#include "FloorPlan/State/StateCursor.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/handles/EditHandle.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "projectfile/ProjectState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kSideOutlineCapacity = 64;
constexpr int kCirclePointCount = 24;
constexpr int kCircleKind = -2;
constexpr int kChainKind = 13;
// The angle text stays within this distance of the corner it describes.
constexpr double kAngleTextReach = 12000.0;
constexpr TslColorRef kRed = TslRgb(255, 0, 0);

int Sign(long long value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

std::string FormatShown(int length, int plain)
{
    CSystemSetting* settings = GetSystemSetting();
    std::string text;
    return GetUnitService()->FormatLength(
        text, length, settings->GetMeasurementSystem(), settings->GetMeasurementUnit(), 0, plain);
}

// The length the label of a length shows, read back from its text.
int ShownLength(int length)
{
    int shown = 0;
    const std::string text = FormatShown(length, 1);
    if (text.empty() || !GetUnitService()->ParseLength(text, shown)) {
        return length;
    }
    return shown;
}

CLineShape* SideOf(CEditHandle* handle, int index)
{
    return dynamic_cast<CLineShape*>(handle->GetFeedbackLine(index));
}

// The point at the shown length from the reference, on the way to the point.
TslPoint AtShownDistance(const TslPoint& reference, TslPoint point)
{
    const int length = TruncateToInt(GetDistance(reference, point));
    const int back = length - ShownLength(length);
    if (back == 0) {
        return point;
    }
    if (point.x == reference.x) {
        point.y -= Sign(static_cast<long long>(point.y) - reference.y) * back;
        return point;
    }
    double sine = 0.0;
    double cosine = 1.0;
    if (!GetUnitVector(reference, point, sine, cosine)) {
        return point;
    }
    RotatePoints(reference.x, reference.y, -sine, cosine, &point, 1);
    point.x -= Sign(static_cast<long long>(point.x) - reference.x) * back;
    RotatePoints(reference.x, reference.y, sine, cosine, &point, 1);
    return point;
}

// A side that runs along one axis keeps doing so: the released end goes to
// the shown length from the end that stays, along the side.
TslPoint RoundAxisSide(TslPoint p, const TslPoint& s, const TslPoint& e, bool vertical, int shown)
{
    const auto along = [vertical](TslPoint& q) -> int& { return vertical ? q.y : q.x; };
    const auto across = [vertical](TslPoint& q) -> int& { return vertical ? q.x : q.y; };
    TslPoint head = s;
    TslPoint fixed = along(p) == along(head) ? e : s;
    across(p) = across(fixed);
    if (along(p) != along(fixed)) {
        along(p) = along(fixed) + Sign(static_cast<long long>(along(p)) - along(fixed)) * shown;
    }
    return p;
}

TslPoint RoundSingleSide(CEditHandle* handle, TslPoint p)
{
    CShape* owner = handle->GetParent();
    if (owner != nullptr && (owner->GetType() == TSL_SHAPE_COMMENT || owner->GetType() == TSL_SHAPE_RULE)) {
        return p;
    }
    CLineShape* side = SideOf(handle, 0);
    if (side == nullptr) {
        return p;
    }
    const TslPoint s = side->GetHead();
    const TslPoint e = side->GetTail();
    const int shown = ShownLength(TruncateToInt(GetDistance(s, e)));
    if (s.x == e.x || s.y == e.y) {
        return RoundAxisSide(p, s, e, s.x == e.x, shown);
    }
    if (p == s) {
        return p;
    }
    double sine = 0.0;
    double cosine = 1.0;
    if (!GetUnitVector(s, p, sine, cosine)) {
        return p;
    }
    RotatePoints(s.x, s.y, -sine, cosine, &p, 1);
    p.x = s.x + Sign(static_cast<long long>(p.x) - s.x) * shown;
    RotatePoints(s.x, s.y, sine, cosine, &p, 1);
    return p;
}

// The corner between two sides, placed so that both sides get their shown
// lengths while the far ends stay.
TslPoint RoundCorner(CEditHandle* handle, TslPoint p)
{
    CLineShape* first = SideOf(handle, 0);
    if (first == nullptr) {
        return p;
    }
    const TslPoint s0 = first->GetHead();
    const TslPoint corner = first->GetTail();
    const int a = ShownLength(TruncateToInt(GetDistance(s0, corner)));
    CLineShape* second = SideOf(handle, 1);
    if (second == nullptr) {
        return p;
    }
    const TslPoint e1 = second->GetTail();
    const int b = ShownLength(TruncateToInt(GetDistance(corner, e1)));
    const int c = TruncateToInt(GetDistance(s0, e1));
    const double da = a;
    const double db = b;
    const double dc = c;
    if (!(dc < da + db && da < db + dc && db < da + dc) || a == 0 || c == 0) {
        return p;
    }
    const double cosAlpha = std::fabs(da * da + dc * dc - db * db) / (2.0 * da * dc);
    double sine = 0.0;
    double cosine = 1.0;
    if (!GetUnitVector(s0, e1, sine, cosine)) {
        return p;
    }
    TslPoint own = corner;
    RotatePoints(s0.x, s0.y, -sine, cosine, &own, 1);
    const int sx = Sign(static_cast<long long>(own.x) - s0.x);
    const int sy = Sign(static_cast<long long>(own.y) - s0.y);
    TslPoint placed { static_cast<int>(s0.x + sx * da * cosAlpha),
        static_cast<int>(s0.y + sy * da * std::sin(std::acos(std::fmin(1.0, cosAlpha)))) };
    RotatePoints(s0.x, s0.y, sine, cosine, &placed, 1);
    return placed;
}

TslPoint RoundAcross(CEditHandle* handle, TslPoint p)
{
    CLineShape* side = SideOf(handle, 0);
    if (side == nullptr) {
        return p;
    }
    const TslPoint s = side->GetHead();
    const TslPoint e = side->GetTail();
    const int length = TruncateToInt(GetDistance(s, e));
    const int back = length - ShownLength(length);
    if (s.y == e.y) {
        p.x -= Sign(static_cast<long long>(e.x) - s.x) * back;
    } else if (s.x == e.x) {
        p.y -= Sign(static_cast<long long>(e.y) - s.y) * back;
    }
    return p;
}

} // namespace

int IsHandleDraggable(CEditHandle* handle)
{
    return handle != nullptr && handle->GetHandleStyle() != 0 ? 1 : 0;
}

TslPoint CHandleDragState::RoundRelease(CEditHandle* handle, TslPoint point)
{
    if (handle == nullptr) {
        return point;
    }
    const int kind = handle->GetFeedbackCount();
    switch (kind) {
    case 1:
        return RoundSingleSide(handle, point);
    case 2:
        return RoundCorner(handle, point);
    case 3:
        return RoundAcross(handle, point);
    case kCircleKind: {
        CShape* parent = handle->GetParent();
        return parent != nullptr ? AtShownDistance(GetRectCentre(parent->GetBoundingRect()), point) : point;
    }
    case kChainKind: {
        CLineShape* first = SideOf(handle, 0);
        if (first == nullptr) {
            return point;
        }
        const TslPoint start = first->GetHead();
        CLineShape* last = SideOf(handle, kind - 1);
        return last != nullptr ? AtShownDistance(GetMiddle(start, last->GetTail()), point) : point;
    }
    default:
        return point;
    }
}

void CHandleDragState::Enter()
{
    m_circle.assign(kCirclePointCount, TslPoint {});
    m_shown.clear();
}

void CHandleDragState::Exit()
{
    m_shape = nullptr;
    m_handle = nullptr;
    m_circle.clear();
}

void CHandleDragState::OnLButtonDown(unsigned, int x, int y)
{
    m_shape = nullptr;
    m_handle = nullptr;
    CModelManager* model = GetModelManager();
    for (int i = 0; i < model->GetSelectionCount() && m_handle == nullptr; ++i) {
        CShape* shape = model->GetSelectedAt(i);
        if (shape == nullptr) {
            continue;
        }
        if (shape->GetType() == TSL_SHAPE_WALLLAYER && shape->GetParent() != nullptr) {
            shape = shape->GetParent();
        }
        auto* handle = dynamic_cast<CEditHandle*>(shape->HitTestChild(x, y));
        if (handle == nullptr) {
            continue;
        }
        const int type = shape->GetType();
        if (type == TSL_SHAPE_WALL) {
            m_shape = shape;
            m_handle = handle;
        } else if (IsHandleDraggable(handle) != 0) {
            m_shape = shape;
            m_handle = handle;
            if (type != TSL_SHAPE_CEILING) {
                m_current = { x, y };
            }
        }
    }
    if (m_handle == nullptr) {
        GetStateDrawMgr()->FinishState();
        return;
    }
    m_handle->ResetFeedback();
}

void CHandleDragState::OnMouseMove(unsigned flags, int x, int y)
{
    CStateCursor::SetViewCursor(QCursor(Qt::SizeAllCursor));
    if (m_handle != nullptr) {
        m_current = m_handle->Drag(x, y);
    }
    CDrawState::OnMouseMove(flags, x, y);
}

void CHandleDragState::OnLButtonUp(unsigned, int x, int y)
{
    if (m_handle != nullptr) {
        m_handle->Drag(x, y);
        const TslPoint rounded = RoundRelease(m_handle, { x, y });
        CEditHandle* handle = m_handle;
        m_handle = nullptr;
        handle->EndDrag(rounded.x, rounded.y);
        SetProjectModified(1);
    }
    GetStateDrawMgr()->FinishState();
}

void CHandleDragState::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key != VK_ESCAPE) {
        return;
    }
    if (m_handle != nullptr) {
        const TslPoint centre = GetRectCentre(m_handle->GetBoundingRect());
        m_handle->Drag(centre.x, centre.y);
    }
    GetStateDrawMgr()->SetEditMode(kEditModeNormal);
    GetStateDrawMgr()->FinishState();
}

void CHandleDragState::DrawLengthLabel(CMemDC* dc, const TslPoint& a, const TslPoint& b, int plain)
{
    const int length = TruncateToInt(GetDistance(a, b));
    if (length == 0) {
        return;
    }
    const std::string text = FormatShown(length, plain);
    m_shown.push_back(text);
    const TslPoint at = GetMiddle(a, b);
    const int mode = dc->SetBkMode(TRANSPARENT);
    const QFont font = dc->SelectFont(PainterFont(GetSystemSetting()->GetDimensionFont()));
    dc->DrawWorldText(at.x, at.y, text);
    dc->SelectFont(font);
    dc->SetBkMode(mode);
}

void CHandleDragState::DrawAngle(CMemDC* dc)
{
    CLineShape* first = SideOf(m_handle, 0);
    CLineShape* second = SideOf(m_handle, 1);
    if (first == nullptr || second == nullptr) {
        return;
    }
    const TslPoint s1 = first->GetHead();
    const TslPoint e1 = first->GetTail();
    const TslPoint s2 = second->GetHead();
    const TslPoint e2 = second->GetTail();
    TslPoint v;
    TslPoint a;
    TslPoint b;
    if (e1 == s2) {
        v = e1, a = s1, b = e2;
    } else if (e1 == e2) {
        v = e1, a = s1, b = s2;
    } else {
        v = s1, a = e1, b = s2 == v ? e2 : s2;
    }
    const auto length = [](const TslPoint& p, const TslPoint& q) {
        return std::hypot(static_cast<double>(q.x) - p.x, static_cast<double>(q.y) - p.y);
    };
    const double va = length(v, a);
    const double vb = length(v, b);
    const double ab = length(a, b);
    double angle = 0.0;
    if (va != 0.0 && vb != 0.0) {
        const double cosine = std::fmax(-1.0, std::fmin(1.0, (va * va + vb * vb - ab * ab) / (2.0 * va * vb)));
        angle = std::acos(cosine) * 180.0 / CShape::Pi();
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.0f Degree", angle);
    m_shown.emplace_back(text);
    TslPoint at = GetMiddle(a, b);
    while (length(v, at) > kAngleTextReach) {
        at = GetMiddle(v, at);
    }
    const int mode = dc->SetBkMode(TRANSPARENT);
    const QFont font = dc->SelectFont(PainterFont(GetSystemSetting()->GetDimensionFont()));
    dc->DrawWorldText(at.x, at.y, text);
    dc->SelectFont(font);
    dc->SetBkMode(mode);
}

void CHandleDragState::DrawCircle(CMemDC* dc)
{
    CShape* parent = m_handle->GetParent();
    if (parent == nullptr || m_current == TslPoint {}) {
        return;
    }
    const TslPoint centre = GetRectCentre(parent->GetBoundingRect());
    if (m_current == centre) {
        return;
    }
    const double radius
        = std::hypot(static_cast<double>(m_current.x) - centre.x, static_cast<double>(m_current.y) - centre.y);
    m_circle.resize(kCirclePointCount);
    for (int i = 0; i < kCirclePointCount; ++i) {
        const double turn = 2.0 * i * CShape::Pi() / kCirclePointCount;
        m_circle[static_cast<std::size_t>(i)] = { centre.x + static_cast<int>(radius * std::cos(turn)),
            centre.y + static_cast<int>(radius * std::sin(turn)) };
    }
    std::vector<TslPoint> closed = m_circle;
    closed.push_back(m_circle.front());
    dc->DrawWorldPolyline(closed.data(), static_cast<int>(closed.size()));
    const TslPoint spoke[] = { centre, m_current };
    dc->DrawWorldPolyline(spoke, 2);
    DrawLengthLabel(dc, centre, m_current, 1);
}

void CHandleDragState::DrawChain(CMemDC* dc, int count)
{
    TslPoint start;
    TslPoint end;
    TslPoint middle;
    std::vector<TslPoint> points(kSideOutlineCapacity);
    for (int i = 0; i < count; ++i) {
        // An arc handle hands out one line at a time: read it before the next.
        CLineShape* side = SideOf(m_handle, i);
        if (side == nullptr) {
            continue;
        }
        int n = 0;
        side->GetOutlinePoints(points.data(), kSideOutlineCapacity, &n);
        dc->DrawWorldPolyline(points.data(), std::min(n, kSideOutlineCapacity));
        if (i == 0) {
            start = side->GetHead();
        }
        if (i == count - 1) {
            end = side->GetTail();
        }
        if (i == count / 2) {
            middle = count % 2 == 0 ? side->GetHead() : side->GetMidPoint();
        }
    }
    const TslPoint from = GetMiddle(start, end);
    const TslPoint line[] = { from, middle };
    dc->DrawWorldPolyline(line, 2);
    DrawLengthLabel(dc, from, middle, 1);
}

void CHandleDragState::Draw(CMemDC* dc)
{
    m_shown.clear();
    if (m_handle == nullptr) {
        return;
    }
    const CPen previous = dc->SelectPen(CPen(PS_SOLID, 2, kRed));
    const int kind = m_handle->GetFeedbackCount();
    if (kind == kCircleKind) {
        DrawCircle(dc);
    } else if (kind >= 1 && kind <= 3) {
        CShape* owner = m_handle->GetParent();
        const int plain = kind == 1 && owner != nullptr && owner->GetType() == TSL_SHAPE_RULE ? 0 : 1;
        std::vector<TslPoint> points(kSideOutlineCapacity);
        for (int i = 0; i < kind; ++i) {
            CLineShape* side = SideOf(m_handle, i);
            if (side == nullptr) {
                continue;
            }
            int n = 0;
            side->GetOutlinePoints(points.data(), kSideOutlineCapacity, &n);
            n = std::min(n, kSideOutlineCapacity);
            dc->DrawWorldPolyline(points.data(), n);
            if (kind == 1 && n >= 2) {
                DrawLengthLabel(dc, points[0], points[1], plain);
            } else if (kind != 1) {
                DrawLengthLabel(dc, side->GetHead(), side->GetTail(), plain);
            }
        }
        if (kind == 2) {
            DrawAngle(dc);
        }
    } else if (kind > 3) {
        DrawChain(dc, kind);
    }
    dc->SelectPen(previous);
}

CHandleDragState* GetHandleDragState()
{
    static CHandleDragState state;
    return &state;
}
