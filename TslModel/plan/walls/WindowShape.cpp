#include "TslModel/plan/walls/WindowShape.h"
#include "TslModel/shapes/TurnRecord.h"

#include "TslModel/plan/CommentShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/walls/OpeningFrame.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/ShapeCrossings.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/plan/walls/WallSectionShape.h"
#include "TslModel/plan/walls/WallShapeBase.h"
#include "TslModel/handles/WindowEndHandle.h"

#include "core/ObjectList.h"

#include <cmath>

namespace {

constexpr int kJambWidth = 508;
constexpr int kStopHalf = 254;
constexpr int kFootprintReach = 400;

TslPoint TurnedAbout(const TslPoint& p, const TslPoint& about, double a)
{
    TslPoint q = p;
    const double dx = q.x - about.x;
    const double dy = q.y - about.y;
    return { about.x + static_cast<int>(std::lround(dx * std::cos(a) - dy * std::sin(a))),
        about.y + static_cast<int>(std::lround(dx * std::sin(a) + dy * std::cos(a))) };
}

} // namespace

CWindowShape::CWindowShape(int x, int y, int depth, int width, int height, int distanceToFloor, int distance,
    int style, CShape* wall, CShape* owner)
    : CShape(wall, owner)
    , m_width(width)
    , m_height(height)
    , m_distance(distance)
    , m_depth(depth)
    , m_distanceToFloor(distanceToFloor)
    , m_style(style)
    , m_anchor { x, y }
{
    CShape::SetPosition(x, y);
    m_label = GetShapeFactory()->CreateComment(0, 0, m_name, 0, 0, this, owner);
    if (auto* w = dynamic_cast<CWallShapeBase*>(wall)) {
        if (m_depth == 0) {
            if (CWallSectionShape* section = w->GetWallSection())
                m_depth = section->GetWidth();
        }
        if (m_depth < w->GetThickness())
            m_depth = w->GetThickness();
    }
    if (m_style == kFrench)
        m_distanceToFloor = 0;
    if (wall != nullptr) {
        BuildSymbol();
        CreateHandles();
    }
    CenterLabel();
}

CWindowShape::~CWindowShape()
{
    for (CShape*& handle : m_handles) {
        DestroyChild(handle);
        handle = nullptr;
    }
    DestroySymbol();
    DestroyChild(m_planOutline);
    DestroyChild(m_wallOpening);
    DestroyChild(m_label);
}

int CWindowShape::OnNotify(CShape*, int)
{
    return 1;
}

int CWindowShape::IsTransient()
{
    return 0;
}

int CWindowShape::GetType()
{
    return 11;
}

TslRect CWindowShape::GetBoundingRect()
{
    TslPoint pts[4];
    int count = 0;
    GetOutlinePoints(pts, 4, &count);
    if (count <= 0)
        return {};
    TslRect r { pts[0].x, pts[0].y, pts[0].x, pts[0].y };
    for (int i = 1; i < count && i < 4; ++i) {
        r.left = std::min(r.left, pts[i].x);
        r.top = std::min(r.top, pts[i].y);
        r.right = std::max(r.right, pts[i].x);
        r.bottom = std::max(r.bottom, pts[i].y);
    }
    return r;
}

CShape* CWindowShape::HitTest(int x, int y)
{
    if (m_planOutline != nullptr && m_planOutline->HitTest(x, y) != nullptr)
        return this;
    return nullptr;
}

void CWindowShape::GetOutlinePoints(TslPoint* points, int capacity, int* count)
{
    if (m_planOutline == nullptr) {
        *count = 0;
        return;
    }
    m_planOutline->GetOutlinePoints(points, capacity, count);
}

CShape* CWindowShape::Clone(CShape* parent, CShape* owner)
{
    const TslPoint at = GetAbsolutePosition();
    auto* copy = GetShapeFactory()->CreateWindow(
        at.x, at.y, m_depth, m_width, m_height, m_distanceToFloor, m_distance, m_style, parent, owner);
    if (copy == nullptr)
        return nullptr;
    copy->SetName(GetName());
    copy->m_lineItems = m_lineItems;
    return copy;
}

TslPoint CWindowShape::FarFootprintCorner()
{
    // The polygon keeps its corners in its own turning order, which a
    // mirror reverses: find the corner by the direction the symbol was laid
    // along instead, at the far end and on the side away from the wall.
    if (m_planOutline == nullptr)
        return GetAbsolutePosition();
    TslPoint corners[4];
    int count = 0;
    m_planOutline->GetOutlinePoints(corners, 4, &count);
    if (count == 4) {
        COpeningFrame frame;
        frame.angle = m_symbolAngle;
        const TslPoint along = frame.ToWorld({ 1000, 0 });
        const TslPoint across = frame.ToWorld({ 0, 1000 });
        const double cx = (corners[0].x + corners[1].x + corners[2].x + corners[3].x) / 4.0;
        const double cy = (corners[0].y + corners[1].y + corners[2].y + corners[3].y) / 4.0;
        for (const TslPoint& p : corners) {
            const double dx = p.x - cx;
            const double dy = p.y - cy;
            if (dx * along.x + dy * along.y > 0.0 && dx * across.x + dy * across.y > 0.0)
                return p;
        }
    }
    return m_planOutline->GetPointAt(1);
}

void CWindowShape::MirrorX(int x, int y)
{
    // The far corner's image is where the mirrored window starts along its
    // side.
    TslPoint start = FarFootprintCorner();
    start.x = 2 * x - start.x;
    TslPoint at = GetAbsolutePosition();
    at.x = 2 * x - at.x;
    (void)y;
    CShape::SetPosition(at.x, at.y);
    for (CPolygonShape* p : { m_jambs[0], m_jambs[1], m_planOutline }) {
        if (p != nullptr)
            p->MirrorX(at.x, at.y);
    }
    if (m_planOutline != nullptr)
        CShape::SetPosition(start.x, start.y);
}

void CWindowShape::MirrorY(int x, int y)
{
    TslPoint start = FarFootprintCorner();
    start.y = 2 * y - start.y;
    TslPoint at = GetAbsolutePosition();
    at.y = 2 * y - at.y;
    (void)x;
    CShape::SetPosition(at.x, at.y);
    for (CPolygonShape* p : { m_jambs[0], m_jambs[1], m_planOutline }) {
        if (p != nullptr)
            p->MirrorY(at.x, at.y);
    }
    if (m_planOutline != nullptr)
        CShape::SetPosition(start.x, start.y);
}

void CWindowShape::Rotate(double angle, int cx, int cy)
{
    TslPoint at = TurnedAbout(GetAbsolutePosition(), { cx, cy }, angle);
    CShape::SetPosition(at.x, at.y);
    at = GetAbsolutePosition();
    for (CShape* s : { static_cast<CShape*>(m_jambs[0]), static_cast<CShape*>(m_jambs[1]),
             static_cast<CShape*>(m_glassLine), static_cast<CShape*>(m_planOutline),
             static_cast<CShape*>(m_wallOpening) }) {
        if (s != nullptr)
            s->Rotate(angle, at.x, at.y);
    }
    m_symbolAngle += angle;
}

void CWindowShape::KeepTurnState(CTurnRecord& record)
{
    CShape::KeepTurnState(record);
    record.Keep(this, GetType(), m_symbolAngle);
    for (CShape* s : { static_cast<CShape*>(m_jambs[0]), static_cast<CShape*>(m_jambs[1]),
             static_cast<CShape*>(m_glassLine), static_cast<CShape*>(m_planOutline),
             static_cast<CShape*>(m_wallOpening) }) {
        if (s != nullptr)
            s->KeepTurnState(record);
    }
}

void CWindowShape::NotifyChanged()
{
    if (m_parent == nullptr)
        return;
    BuildSymbol();
    CreateHandles();
}

int CWindowShape::GetChildCount()
{
    return m_handles[0] != nullptr ? 2 : 0;
}

CShape* CWindowShape::GetChildAt(int index)
{
    if (index < 0 || index >= GetChildCount())
        return nullptr;
    return m_handles[index];
}

CShape* CWindowShape::HitTestChild(int x, int y)
{
    for (CShape* handle : m_handles) {
        if (handle != nullptr && handle->HitTest(x, y) != nullptr)
            return handle;
    }
    return nullptr;
}

void CWindowShape::CreateHandles()
{
    if (m_handles[0] != nullptr)
        return;
    m_handles[0] = new CWindowEndHandle(this, 1);
    m_handles[1] = new CWindowEndHandle(this, 0);
}

CShape* CWindowShape::GetEndMarker(int index)
{
    return index == 0 || index == 1 ? m_handles[index] : nullptr;
}

CLineShape* CWindowShape::GetWallSide()
{
    auto* wall = dynamic_cast<CWallShapeBase*>(m_parent);
    return wall != nullptr ? wall->GetBaseSide() : nullptr;
}

void CWindowShape::UpdateWallOpenings()
{
    if (auto* wall = dynamic_cast<CWallShapeBase*>(m_parent))
        wall->UpdateOpenings();
}

void CWindowShape::UpdateLayout()
{
    CenterLabel();
}

CObjectList* CWindowShape::GetLineItems()
{
    return m_lineItems;
}

void CWindowShape::SetLineItems(CObjectList* items)
{
    m_lineItems = items;
}

int CWindowShape::GetWidth()
{
    return m_width;
}

int CWindowShape::GetDepth()
{
    return m_depth;
}

int CWindowShape::GetHeight()
{
    return m_height;
}

int CWindowShape::GetDistance()
{
    return m_distance;
}

int CWindowShape::GetDistanceToFloor()
{
    return m_distanceToFloor;
}

void CWindowShape::SetWidth(int width)
{
    m_width = width;
    Refresh();
}

void CWindowShape::SetHeight(int height)
{
    m_height = height;
    Refresh();
}

void CWindowShape::SetDistance(int distance)
{
    m_distance = distance;
    Refresh();
}

void CWindowShape::SetDepth(int depth)
{
    m_depth = depth;
    Refresh();
}

void CWindowShape::SetDistanceToFloor(int distance)
{
    m_distanceToFloor = distance;
    Refresh();
}

void CWindowShape::Refresh()
{
    NotifyChanged();
    if (m_parent != nullptr)
        m_parent->NotifyChanged();
}

CPolygonShape* CWindowShape::GetWallOpening()
{
    return m_wallOpening;
}

int CWindowShape::GetOpeningCount()
{
    return 1;
}

CLineShape* CWindowShape::GetGlassLine()
{
    return m_glassLine;
}

int CWindowShape::GetFramePartCount()
{
    return 2;
}

CPolygonShape* CWindowShape::GetFramePart(int index)
{
    if (index < 0 || index > 1)
        return nullptr;
    return m_jambs[index];
}

int CWindowShape::GetStyle()
{
    return m_style;
}

void CWindowShape::SetStyle(int style)
{
    m_style = style;
    if (m_style == kFrench)
        m_distanceToFloor = 0;
}

std::string CWindowShape::GetName()
{
    return m_label != nullptr ? m_label->GetText() : m_name;
}

void CWindowShape::SetName(const std::string& name)
{
    if (m_label != nullptr)
        m_label->SetText(name);
    m_name = name;
}

CCommentShape* CWindowShape::GetLabel()
{
    return m_label;
}

CShape* CWindowShape::GetOpeningLabel()
{
    return m_label;
}

int CWindowShape::GetOpeningStyle()
{
    return m_style == kFrench ? 1 : 0;
}

CLineItem* CWindowShape::GetOpeningLineItem()
{
    return m_lineItems != nullptr ? static_cast<CLineItem*>(m_lineItems->GetAt(0)) : nullptr;
}

void CWindowShape::DestroySymbol()
{
    DestroyChild(m_glassLine);
    m_glassLine = nullptr;
    for (CPolygonShape*& jamb : m_jambs) {
        DestroyChild(jamb);
        jamb = nullptr;
    }
}

void CWindowShape::BuildSymbol()
{
    DestroySymbol();
    auto* wall = dynamic_cast<CWallShapeBase*>(m_parent);
    CLineShape* side = wall != nullptr ? wall->GetBaseSide() : nullptr;
    if (side == nullptr)
        return;
    TslPoint a = side->GetHead();
    TslPoint b = side->GetTail();
    int s = MakeOpeningFrame(a, b).OffsetAlong(GetAbsolutePosition());
    if (side->GetArcHeight() != 0.0) {
        // On an arc the symbol stands on the straight piece under the window.
        CLineShape* piece = GetShapeFactory()->CreateLine(a.x, a.y, b.x, b.y, 0.0, nullptr, nullptr);
        if (piece != nullptr) {
            CutSideAtChordOffsets(side, piece, s, s + m_width);
            a = piece->GetHead();
            b = piece->GetTail();
            DestroyChild(piece);
            s = 0;
        }
    }
    const COpeningFrame frame = MakeOpeningFrame(a, b);
    m_symbolAngle = frame.angle;
    const int w = m_width;
    const int t = m_depth;
    const int e = s + w;
    const int h = t / 2;

    m_jambs[0] = frame.MakePolygon(
        { { s - kJambWidth, 0 }, { s, 0 }, { s, kStopHalf - h }, { s + kJambWidth, kStopHalf - h },
            { s + kJambWidth, -h }, { s + kJambWidth, -kStopHalf - h }, { s, -kStopHalf - h }, { s, -t },
            { s - kJambWidth, -t }, { s - kJambWidth, 0 } },
        m_owner, this);
    m_jambs[1] = frame.MakePolygon(
        { { e + kJambWidth, 0 }, { e, 0 }, { e, kStopHalf - h }, { e - kJambWidth, kStopHalf - h },
            { e - kJambWidth, -h }, { e - kJambWidth, -kStopHalf - h }, { e, -kStopHalf - h }, { e, -t },
            { e + kJambWidth, -t }, { e + kJambWidth, 0 } },
        m_owner, this);
    m_glassLine = frame.MakeLine({ s + kJambWidth, -h }, { e - kJambWidth, -h }, 0.0, this, this);

    DestroyChild(m_planOutline);
    m_planOutline = frame.MakePolygon({ { s, kFootprintReach }, { e, kFootprintReach },
                                          { e, -kFootprintReach - t }, { s, -kFootprintReach - t } },
        m_owner, this);

    // The elevation rectangle in the face: s..e along the side, from the
    // window's height above the floor up by its height, beyond the wall's
    // thickness where the face starts.
    const int d = m_distanceToFloor + t;
    DestroyChild(m_wallOpening);
    m_wallOpening = frame.MakePolygon(
        { { s, -d }, { e, -d }, { e, -d - m_height }, { s, -d - m_height } }, m_owner, this);
    CenterLabel();
}

void CWindowShape::CenterLabel()
{
    if (m_label == nullptr)
        return;
    const TslRect r = GetBoundingRect();
    m_label->SetPosition((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}
