#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/shapes/TurnRecord.h"

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/handles/DoorEndHandle.h"
#include "TslModel/plan/walls/DoorLink.h"
#include "TslModel/handles/DoorSwingHandle.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/walls/OpeningFrame.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/plan/walls/WallSectionShape.h"
#include "TslModel/plan/walls/WallShapeBase.h"

#include "core/ObjectList.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kJambWidth = 508;
constexpr int kStopHalf = 254;
constexpr int kLeafThickness = 508;

// The swing arc's height: the bulge of a circle of radius r between the open
// leaf tip and the closed position, a the swing angle.
int SwingArcHeight(int r, double a)
{
    return r - std::abs(static_cast<int>(r * std::cos(a / 2.0)));
}

std::vector<TslPoint> JambPoints(int s, int d, int dir)
{
    // dir +1: the block lies before s; -1: mirrored, after s.
    const int b = s - dir * kJambWidth;
    const int f = s + dir * kJambWidth;
    const int half = d / 2;
    return { { b, 0 }, { s, 0 }, { s, kStopHalf - half }, { f, kStopHalf - half }, { f, -kStopHalf - half },
        { s, -kStopHalf - half }, { s, -d }, { b, -d }, { b, 0 } };
}

TslPoint Turned(const TslPoint& p, const TslPoint& about, double a)
{
    const double dx = p.x - about.x;
    const double dy = p.y - about.y;
    const double c = std::cos(a);
    const double sn = std::sin(a);
    return { about.x + static_cast<int>(std::lround(dx * c - dy * sn)),
        about.y + static_cast<int>(std::lround(dx * sn + dy * c)) };
}

} // namespace

CDoorShape::CDoorShape(
    int x, int y, int depth, int width, int height, int spare, int style, CShape* wall, CShape* owner)
    : CShape(wall, owner)
    , m_width(width)
    , m_height(height)
    , m_spare(spare)
    , m_depth(depth)
    , m_style(style)
{
    CShape::SetPosition(x, y);
    m_label = GetShapeFactory()->CreateComment(0, 0, m_name, 0, 0, this, owner);
    if (auto* w = dynamic_cast<CWallShapeBase*>(wall)) {
        // The door's frame fills the wall: a shallower door is deepened and
        // its height, measured from the side, grows by the same amount.
        const int v = w->GetThickness();
        if (m_depth == 0) {
            if (CWallSectionShape* section = w->GetWallSection())
                m_depth = section->GetWidth();
        }
        if (m_depth < v) {
            m_height += v - m_depth;
            m_depth = v;
        }
    }
    m_swingAngle = Pi() * 0.5;
    m_geometryStale = 1;
    BuildGeometry();
    CenterLabel();
    RebuildHandles();
}

CDoorShape::~CDoorShape()
{
    for (CShape*& handle : m_handles) {
        DestroyChild(handle);
        handle = nullptr;
    }
    LeaveLink();
    DestroyGeometry();
    DestroyChild(m_planOutline);
    DestroyChild(m_wallOpening);
    DestroyChild(m_label);
}

void CDoorShape::Destroy()
{
    // Leave the link before the hub forgets us, so the partner never points
    // at a door that is going away.
    LeaveLink();
    CShape::Destroy();
}

void CDoorShape::LeaveLink()
{
    CDoorLink* link = m_link;
    if (link == nullptr)
        return;
    // A door replaced at its end of the link was not told: it holds the
    // link but is no end of it, and must neither free it nor keep it.
    const bool end = link->GetEnd(1) == this || link->GetEnd(0) == this;
    link->Detach(this);
    m_link = nullptr;
    // A link no wall holds any more goes with the last door that leaves it.
    if (end && link->IsFreedByDoors() != 0 && link->IsEmpty() != 0)
        delete link;
}

int CDoorShape::OnNotify(CShape*, int)
{
    return 1;
}

int CDoorShape::IsTransient()
{
    return 0;
}

int CDoorShape::GetType()
{
    return 12;
}

void CDoorShape::SetPosition(int x, int y)
{
    const TslPoint before = GetAbsolutePosition();
    CShape::SetPosition(x, y);
    m_geometryStale = 1;
    if (m_link != nullptr) {
        m_linkUpdatePending = 1;
        m_link->MoveOtherEnd(this, x - before.x, y - before.y);
    }
}

TslRect CDoorShape::GetBoundingRect()
{
    return m_planOutline != nullptr ? m_planOutline->GetBoundingRect() : TslRect {};
}

CShape* CDoorShape::HitTest(int x, int y)
{
    if (m_planOutline != nullptr && m_planOutline->HitTest(x, y) != nullptr)
        return this;
    return nullptr;
}

void CDoorShape::GetOutlinePoints(TslPoint* points, int capacity, int* count)
{
    if (m_planOutline == nullptr) {
        *count = 0;
        return;
    }
    m_planOutline->GetOutlinePoints(points, capacity, count);
}

CShape* CDoorShape::Clone(CShape* parent, CShape* owner)
{
    const TslPoint at = GetAbsolutePosition();
    auto* copy
        = GetShapeFactory()->CreateDoor(at.x, at.y, m_depth, m_width, m_height, m_style, owner, parent);
    if (copy == nullptr)
        return nullptr;
    copy->m_spare = m_spare;
    copy->m_ignoreArea = m_ignoreArea;
    copy->m_leafSide = m_leafSide;
    // The way the leaf opens goes with the leaf side: a copy keeping the
    // new door's swing would open its leaf into the wall.
    copy->m_swingAngle = m_swingAngle;
    copy->SetName(GetName());
    copy->m_lineItems = m_lineItems;
    copy->BuildGeometry();
    copy->RebuildHandles();
    return copy;
}

TslPoint CDoorShape::FarEndOnSide()
{
    // The polygon keeps its corners in its own turning order, which a
    // mirror reverses; the jamb line at the far end says where the opening
    // ends on the side.
    if (m_jambLines[1] != nullptr)
        return m_jambLines[1]->GetHead();
    return m_planOutline != nullptr ? m_planOutline->GetPointAt(1) : GetAbsolutePosition();
}

void CDoorShape::MirrorX(int x, int)
{
    // The far end's image is where the mirrored opening starts along its side.
    TslPoint start = FarEndOnSide();
    start.x = 2 * x - start.x;
    TslPoint at = GetAbsolutePosition();
    at.x = 2 * x - at.x;
    CShape::SetPosition(at.x, at.y);
    for (int i = 2; i < 4; ++i) {
        if (m_polygons[static_cast<size_t>(i)] != nullptr)
            m_polygons[static_cast<size_t>(i)]->MirrorX(at.x, at.y);
    }
    if (m_planOutline != nullptr) {
        m_planOutline->MirrorX(at.x, at.y);
        CShape::SetPosition(start.x, start.y);
    }
    m_geometryStale = 1;
}

void CDoorShape::MirrorY(int, int y)
{
    TslPoint start = FarEndOnSide();
    start.y = 2 * y - start.y;
    TslPoint at = GetAbsolutePosition();
    at.y = 2 * y - at.y;
    CShape::SetPosition(at.x, at.y);
    for (int i = 2; i < 4; ++i) {
        if (m_polygons[static_cast<size_t>(i)] != nullptr)
            m_polygons[static_cast<size_t>(i)]->MirrorY(at.x, at.y);
    }
    if (m_planOutline != nullptr) {
        m_planOutline->MirrorY(at.x, at.y);
        CShape::SetPosition(start.x, start.y);
    }
    m_geometryStale = 1;
}

void CDoorShape::Rotate(double angle, int cx, int cy)
{
    TslPoint at = Turned(GetAbsolutePosition(), { cx, cy }, angle);
    CShape::SetPosition(at.x, at.y);
    at = GetAbsolutePosition();
    for (CPolygonShape* p : m_polygons) {
        if (p != nullptr)
            p->Rotate(angle, at.x, at.y);
    }
    for (CLineShape* l : m_lines) {
        if (l != nullptr)
            l->Rotate(angle, at.x, at.y);
    }
    for (CLineShape* l : m_jambLines) {
        if (l != nullptr)
            l->Rotate(angle, at.x, at.y);
    }
    for (CShape* s : { static_cast<CShape*>(m_planOutline), static_cast<CShape*>(m_wallOpening),
             static_cast<CShape*>(m_label) }) {
        if (s != nullptr)
            s->Rotate(angle, at.x, at.y);
    }
    m_geometryStale = 1;
}

void CDoorShape::KeepTurnState(CTurnRecord& record)
{
    // Back through SetPosition, so that a linked door's other end follows
    // as it followed the turn.
    const TslPoint before = GetAbsolutePosition();
    CShape::KeepTurnState(record);
    if (record.IsRestoring()) {
        const TslPoint after = GetAbsolutePosition();
        m_x += before.x - after.x;
        m_y += before.y - after.y;
        SetPosition(after.x, after.y);
    }
    for (CPolygonShape* p : m_polygons) {
        if (p != nullptr)
            p->KeepTurnState(record);
    }
    for (CLineShape* l : m_lines) {
        if (l != nullptr)
            l->KeepTurnState(record);
    }
    for (CLineShape* l : m_jambLines) {
        if (l != nullptr)
            l->KeepTurnState(record);
    }
    for (CShape* s : { static_cast<CShape*>(m_planOutline), static_cast<CShape*>(m_wallOpening),
             static_cast<CShape*>(m_label) }) {
        if (s != nullptr)
            s->KeepTurnState(record);
    }
    if (record.IsRestoring())
        m_geometryStale = 1;
}

void CDoorShape::NotifyChanged()
{
    BuildGeometry();
    if (m_link != nullptr)
        m_link->SyncOtherEnd(this);
    m_linkUpdatePending = 0;
}

int CDoorShape::GetChildCount()
{
    return static_cast<int>(m_handles.size());
}

CShape* CDoorShape::GetChildAt(int index)
{
    if (index < 0 || index >= GetChildCount())
        return nullptr;
    return m_handles[static_cast<size_t>(index)];
}

CShape* CDoorShape::HitTestChild(int x, int y)
{
    for (CShape* handle : m_handles) {
        if (handle != nullptr && handle->HitTest(x, y) != nullptr)
            return handle;
    }
    return nullptr;
}

CShape* CDoorShape::GetEndMarker(int index)
{
    return index == 0 || index == 1 ? m_handles[static_cast<size_t>(index)] : nullptr;
}

CLineShape* CDoorShape::GetWallSide()
{
    auto* wall = dynamic_cast<CWallShapeBase*>(m_parent);
    return wall != nullptr ? wall->GetBaseSide() : nullptr;
}

void CDoorShape::UpdateWallOpenings()
{
    if (auto* wall = dynamic_cast<CWallShapeBase*>(m_parent))
        wall->UpdateOpenings();
}

CLineShape* CDoorShape::GetJambLine(int index)
{
    return index == 0 || index == 1 ? m_jambLines[static_cast<size_t>(index)] : nullptr;
}

void CDoorShape::SetSwingAngle(double angle)
{
    m_swingAngle = angle;
    Refresh();
}

void CDoorShape::UpdateLayout()
{
    RebuildHandles();
}

void CDoorShape::RebuildHandles()
{
    for (CShape*& handle : m_handles) {
        DestroyChild(handle);
        handle = nullptr;
    }
    m_handles[0] = new CDoorEndHandle(this, 1);
    m_handles[1] = new CDoorEndHandle(this, 0);
    m_handles[2] = new CDoorSwingHandle(this);
}

CObjectList* CDoorShape::GetLineItems()
{
    return m_lineItems;
}

void CDoorShape::SetLineItems(CObjectList* items)
{
    m_lineItems = items;
}

void CDoorShape::Invalidate()
{
    m_geometryStale = 1;
}

void CDoorShape::SetIgnoreArea(int flag)
{
    if (flag == m_ignoreArea)
        return;
    m_ignoreArea = flag;
    // The estimate drops the opening's area while it is ignored.
    GetChangeNotifier()->NotifyNow(this, flag != 0 ? 2 : 1);
    if (m_link != nullptr) {
        CDoorShape* other = m_link->GetEnd(m_link->IsFirstEnd(this) != 0 ? 0 : 1);
        if (other != nullptr && other != this)
            other->SetIgnoreArea(flag);
    }
}

int CDoorShape::GetIgnoreArea()
{
    return m_ignoreArea;
}

uint16_t CDoorShape::GetDoorState()
{
    return static_cast<uint16_t>(m_ignoreArea);
}

void CDoorShape::SetDoorState(uint16_t state)
{
    SetIgnoreArea(state);
}

int CDoorShape::GetWidth()
{
    return m_width;
}

int CDoorShape::GetHeight()
{
    return m_height;
}

int CDoorShape::GetDepth()
{
    return m_depth;
}

void CDoorShape::SetWidth(int width)
{
    GetChangeNotifier()->NotifyNow(this, 2);
    m_width = width;
    Refresh();
    if (m_ignoreArea == 0)
        GetChangeNotifier()->NotifyNow(this, 1);
}

void CDoorShape::SetHeight(int height)
{
    m_height = height;
    Refresh();
}

void CDoorShape::SetDepth(int depth)
{
    GetChangeNotifier()->NotifyNow(this, 2);
    m_depth = depth;
    Refresh();
    if (m_ignoreArea == 0)
        GetChangeNotifier()->NotifyNow(this, 1);
}

void CDoorShape::Refresh()
{
    m_linkUpdatePending = 1;
    m_geometryStale = 1;
    NotifyChanged();
    if (m_parent != nullptr)
        m_parent->NotifyChanged();
}

CPolygonShape* CDoorShape::GetWallOpening()
{
    if (m_wallOpening != nullptr)
        m_wallOpening->SetMarker(1);
    return m_wallOpening;
}

int CDoorShape::GetLeafCount()
{
    switch (m_style) {
    case kCommon:
        return 1;
    case kFrench:
        return 2;
    default:
        return 0;
    }
}

CLineShape* CDoorShape::GetArc(int index)
{
    if (index < 0 || index >= GetLeafCount())
        return nullptr;
    return index == 0 ? m_lines[0] : m_lines[3];
}

int CDoorShape::GetJambCount()
{
    return 2;
}

CPolygonShape* CDoorShape::GetJamb(int index)
{
    if (index < 0 || index >= 3)
        return nullptr;
    return m_polygons[static_cast<size_t>(index)];
}

CPolygonShape* CDoorShape::GetLeaf(int index)
{
    if (index < 0 || index >= GetLeafCount())
        return nullptr;
    return m_polygons[static_cast<size_t>(2 + index)];
}

CLineShape* CDoorShape::GetSwingCircle(int index)
{
    if (index < 0 || index > 1)
        return nullptr;
    return m_lines[static_cast<size_t>(1 + index)];
}

int CDoorShape::GetStyle()
{
    return m_style;
}

void CDoorShape::SetStyle(int style)
{
    m_style = style;
    Refresh();
}

int CDoorShape::GetLeafSide()
{
    return m_leafSide;
}

void CDoorShape::SetLeafSide(int flag)
{
    if (m_style != kCommon)
        return;
    m_leafSide = flag;
    m_swingAngle = Pi() * (flag != 0 ? -0.5 : 0.5);
    NotifyChanged();
}

std::string CDoorShape::GetName()
{
    return m_label != nullptr ? m_label->GetText() : m_name;
}

void CDoorShape::SetName(const std::string& name)
{
    if (m_label != nullptr)
        m_label->SetText(name);
    m_name = name;
}

CCommentShape* CDoorShape::GetLabel()
{
    return m_label;
}

CShape* CDoorShape::GetOpeningLabel()
{
    return m_label;
}

int CDoorShape::GetOpeningStyle()
{
    return 0;
}

CLineItem* CDoorShape::GetOpeningLineItem()
{
    return m_lineItems != nullptr ? static_cast<CLineItem*>(m_lineItems->GetAt(0)) : nullptr;
}

CDoorLink* CDoorShape::GetLink()
{
    return m_link;
}

void CDoorShape::SetLink(CDoorLink* link)
{
    m_link = link;
}

int CDoorShape::IsLinkUpdatePending()
{
    return m_linkUpdatePending;
}

void CDoorShape::DestroyGeometry()
{
    for (CPolygonShape*& p : m_polygons) {
        DestroyChild(p);
        p = nullptr;
    }
    for (CLineShape*& l : m_lines) {
        DestroyChild(l);
        l = nullptr;
    }
    for (CLineShape*& l : m_jambLines) {
        DestroyChild(l);
        l = nullptr;
    }
}

void CDoorShape::BuildGeometry()
{
    auto* wall = dynamic_cast<CWallShapeBase*>(m_parent);
    CLineShape* side = wall != nullptr ? wall->GetBaseSide() : nullptr;
    if (side == nullptr)
        return;
    DestroyGeometry();
    m_geometryStale = 0;

    const TslPoint head = side->GetHead();
    const TslPoint tail = side->GetTail();
    const COpeningFrame frame = MakeOpeningFrame(head, tail);
    // The line shape decides whether it is drawn as an arc; a door on a side
    // drawn straight must not be laid along a chord it does not have.
    const bool arc = side->IsArc();
    const int s = arc ? 0 : frame.OffsetAlong(GetAbsolutePosition());
    const int w = m_width;
    const int d = m_depth;
    const int h = m_height;
    m_offset = s;

    m_polygons[0] = frame.MakePolygon(JambPoints(s, d, 1), m_owner, this);
    m_polygons[1] = frame.MakePolygon(JambPoints(s + w, d, -1), m_owner, this);
    m_jambLines[0] = frame.MakeLine({ s, 0 }, { s, -d }, 0.0, m_owner, this);
    m_jambLines[1] = frame.MakeLine({ s + w, 0 }, { s + w, -d }, 0.0, m_owner, this);

    double a = m_swingAngle;
    if (m_style == kFrench && m_leafSide != 0) {
        a = -a;
        m_swingAngle = a;
        m_leafSide = 0;
    }
    const bool back = a >= Pi();
    const int y0 = back ? -d : 0;
    const int y1 = back ? kLeafThickness - d : -kLeafThickness;

    // A leaf of length len hinged at x, extending towards dir, turned by the
    // swing angle (mirrored for a leaf extending backwards).
    auto leaf = [&](int x, int len, int dir, double angle) {
        const TslPoint hinge { x, y0 };
        std::vector<TslPoint> pts { { x, y0 }, { x + dir * len, y0 }, { x + dir * len, y1 }, { x, y1 } };
        for (TslPoint& p : pts)
            p = Turned(p, hinge, angle);
        return pts;
    };

    if (m_style == kFrench) {
        const int half = w / 2;
        const int mid = s + half;
        int arcHeight = SwingArcHeight(half, a);
        if (back)
            arcHeight = -arcHeight;
        const std::vector<TslPoint> first = leaf(s, half, 1, a);
        const std::vector<TslPoint> second = leaf(s + w, half, -1, -a);
        m_polygons[2] = frame.MakePolygon(first, m_owner, this);
        m_polygons[3] = frame.MakePolygon(second, m_owner, this);
        m_lines[0] = frame.MakeLine(first[1], { mid, y0 }, arcHeight, m_owner, this);
        m_lines[3] = frame.MakeLine({ mid, y0 }, second[1], arcHeight, m_owner, this);
        m_lines[1] = frame.MakeLine({ mid - half, y0 }, { mid + half, y0 }, half - 1, m_owner, this);
        m_lines[2] = frame.MakeLine({ mid - half, y0 }, { mid + half, y0 }, -1 - half, m_owner, this);
    } else {
        const bool fromEnd = m_leafSide != 0;
        const int hingeX = fromEnd ? s + w : s;
        const int farX = fromEnd ? s : s + w;
        int arcHeight = SwingArcHeight(w, a);
        if (back != fromEnd)
            arcHeight = -arcHeight;
        const std::vector<TslPoint> pts = leaf(hingeX, w, fromEnd ? -1 : 1, a);
        m_polygons[2] = frame.MakePolygon(pts, m_owner, this);
        m_lines[0] = frame.MakeLine(pts[1], { farX, y0 }, arcHeight, m_owner, this);
        m_lines[1] = frame.MakeLine({ hingeX - w, y0 }, { hingeX + w, y0 }, w - 1, m_owner, this);
        m_lines[2] = frame.MakeLine({ hingeX - w, y0 }, { hingeX + w, y0 }, -1 - w, m_owner, this);
    }

    DestroyChild(m_planOutline);
    m_planOutline = frame.MakePolygon({ { s, 0 }, { s + w, 0 }, { s + w, -d }, { s, -d } }, m_owner, this);

    const std::vector<TslPoint> opening { { s, -d }, { s + w, -d }, { s + w, -h }, { s, -h } };
    if (m_wallOpening == nullptr) {
        m_wallOpening = frame.MakePolygon(opening, m_owner, this);
    } else {
        CPolygonShape* fresh = frame.MakePolygon(opening, m_owner, this);
        if (fresh != nullptr) {
            m_wallOpening->Assign(fresh);
            DestroyChild(fresh);
        }
    }
    if (m_wallOpening != nullptr)
        m_wallOpening->SetMarker(1);
    CenterLabel();
}

void CDoorShape::CenterLabel()
{
    if (m_label == nullptr)
        return;
    const TslRect r = GetBoundingRect();
    m_label->SetPosition((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}
