#include "FloorPlan/State/FreeDrawState.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/Paint/ViewMapper.h"
#include "FloorPlan/Painter/TextStyleScope.h"
#include "FloorPlan/SizeEntryEdit.h"
#include "FloorPlan/State/SegmentLabel.h"
#include "FloorPlan/State/StateCursor.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "TslModel/geometry/ArcGeometry.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Two corners this close on both axes are one corner.
constexpr int kSameCorner = 1200;
// A rubber band shorter than this is no side.
constexpr int kShortestSide = 200;
constexpr int kRoomData = 26;
// Alignment guides reach corners this close to the pointer's line.
constexpr int kGuideReach = 3000;
constexpr unsigned kShift = 4;
constexpr unsigned kControl = 8;
// A caller that hands the key code in place of the flags.
constexpr unsigned kControlKeyFlags = 17;
constexpr unsigned kArcKey = 'R';
constexpr unsigned VK_RETURN = 13;
// Points of an arc side drawn as a polyline.
constexpr int kSidePoints = 30;


bool Near(const TslPoint& a, const TslPoint& b)
{
    return std::abs(a.x - b.x) <= kSameCorner && std::abs(a.y - b.y) <= kSameCorner;
}

long long Cross(const TslPoint& o, const TslPoint& a, const TslPoint& b)
{
    return static_cast<long long>(a.x - o.x) * (b.y - o.y) - static_cast<long long>(a.y - o.y) * (b.x - o.x);
}

bool OnSegment(const TslPoint& p, const TslPoint& a, const TslPoint& b)
{
    return Cross(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x)
        && std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

// The new side (a, b) against an old side (c, d): collinear overlap beyond a
// point, or a crossing inside either side, refuses it; meeting end to end
// does not.
bool Conflicts(const TslPoint& a, const TslPoint& b, const TslPoint& c, const TslPoint& d)
{
    const long long d1 = Cross(c, d, a);
    const long long d2 = Cross(c, d, b);
    const long long d3 = Cross(a, b, c);
    const long long d4 = Cross(a, b, d);
    if (d1 == 0 && d2 == 0) {
        // On one line: compare the extents along it.
        const bool alongX = std::abs(b.x - a.x) >= std::abs(b.y - a.y) && (a.x != b.x || c.x != d.x);
        const long long lo1 = alongX ? std::min(a.x, b.x) : std::min(a.y, b.y);
        const long long hi1 = alongX ? std::max(a.x, b.x) : std::max(a.y, b.y);
        const long long lo2 = alongX ? std::min(c.x, d.x) : std::min(c.y, d.y);
        const long long hi2 = alongX ? std::max(c.x, d.x) : std::max(c.y, d.y);
        return std::min(hi1, hi2) - std::max(lo1, lo2) > 0;
    }
    const bool properNew = (d1 > 0) != (d2 > 0) && d1 != 0 && d2 != 0;
    const bool properOld = (d3 > 0) != (d4 > 0) && d3 != 0 && d4 != 0;
    if (properNew && properOld) {
        return true;
    }
    // The old side's end lies strictly inside the new side.
    if ((d3 == 0 && OnSegment(c, a, b) && !(c == a) && !(c == b))
        || (d4 == 0 && OnSegment(d, a, b) && !(d == a) && !(d == b))) {
        return true;
    }
    // The new side's far end lies strictly inside the old side.
    return d2 == 0 && OnSegment(b, c, d) && !(b == c) && !(b == d);
}

bool HasControl(unsigned flags)
{
    return (flags & kControl) != 0 || flags == kControlKeyFlags;
}

double Angle(const TslPoint& at, const TslPoint& a, const TslPoint& b)
{
    const double ax = static_cast<double>(a.x) - at.x;
    const double ay = static_cast<double>(a.y) - at.y;
    const double bx = static_cast<double>(b.x) - at.x;
    const double by = static_cast<double>(b.y) - at.y;
    return std::fabs(std::atan2(ax * by - ay * bx, ax * bx + ay * by));
}

// The arc height of the chord from a to b on the circle through a, b and
// p: the arc through p when throughP, else the other one. theta is the
// angle under which the chord is seen from p.
double ArcHeightOn(const TslPoint& a, const TslPoint& b, const TslPoint& p, bool throughP)
{
    const double chord = std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
    const double theta = Angle(p, a, b);
    if (chord <= 0.0 || theta <= 0.0) {
        return 0.0;
    }
    const double height = throughP ? chord / 2.0 / std::tan(theta / 2.0) : chord / 2.0 * std::tan(theta / 2.0);
    // A positive height bulges to the left of the chord (the +y side of its
    // own frame).
    const bool pLeft = Cross(a, b, p) > 0;
    return pLeft == throughP ? height : -height;
}

CSizeEntryEdit* FrameSizeEntry()
{
    // Shared by the plain and the hole tool; the frame's status bar owns it
    // once handed over.
    static QPointer<CSizeEntryEdit> entry;
    if (entry == nullptr) {
        entry = new CSizeEntryEdit;
    }
    return entry;
}

int& FreeDrawCounter()
{
    static int counter = 0;
    return counter;
}

} // namespace

CFreeDrawState::~CFreeDrawState()
{
    ClearRecords(m_undo);
    ClearRecords(m_redo);
    DestroyPreviews();
}

void CFreeDrawState::ClearRecords(CObjectList& records)
{
    for (int i = 0; i < records.GetCount(); ++i) {
        auto* record = static_cast<Record*>(records.GetAt(i));
        m_sides.Remove(record->side);
        delete record->side;
        delete record;
    }
    records.RemoveAll();
}

TslPoint CFreeDrawState::Snap(unsigned flags, int x, int y) const
{
    TslPoint point { x, y };
    if ((flags & kShift) == 0) {
        const long long dx = static_cast<long long>(x) - m_anchor.x;
        const long long dy = static_cast<long long>(y) - m_anchor.y;
        if (std::llabs(dx) >= 2 * std::llabs(dy)) {
            point.y = m_anchor.y;
        } else if (2 * std::llabs(dx) <= std::llabs(dy)) {
            point.x = m_anchor.x;
        } else {
            const long long m = std::min(std::llabs(dx), std::llabs(dy));
            point.x = static_cast<int>(m_anchor.x + (dx < 0 ? -m : m));
            point.y = static_cast<int>(m_anchor.y + (dy < 0 ? -m : m));
        }
    }
    if (const_cast<CObjectList&>(m_sides).GetCount() > 1 && Near(point, m_first)) {
        point = m_first;
    }
    return point;
}

TslPoint CFreeDrawState::RoundSide(TslPoint point) const
{
    const double dx = static_cast<double>(point.x) - m_anchor.x;
    const double dy = static_cast<double>(point.y) - m_anchor.y;
    const double distance = std::sqrt(dx * dx + dy * dy);
    if (distance <= 0.0) {
        return point;
    }
    // The side gets the length the display shows for it.
    CUnitService* units = GetUnitService();
    CSystemSetting* settings = GetSystemSetting();
    std::string text;
    units->FormatLength(text, RoundHalfAway(distance), settings->GetMeasurementSystem(),
        settings->GetMeasurementUnit());
    int length = 0;
    if (text.empty() || !units->ParseLength(text, length) || length <= 0) {
        return point;
    }
    if (point.y == m_anchor.y) {
        return { m_anchor.x + (dx < 0 ? -length : length), point.y };
    }
    if (point.x == m_anchor.x) {
        return { point.x, m_anchor.y + (dy < 0 ? -length : length) };
    }
    return { m_anchor.x + RoundHalfAway(length * dx / distance), m_anchor.y + RoundHalfAway(length * dy / distance) };
}

void CFreeDrawState::AddSide(int x, int y)
{
    m_cursor = { x, y };
    CLineShape* side = GetShapeFactory()->CreateLine(m_anchor.x, m_anchor.y, x, y, 0.0, nullptr, nullptr);
    if (side == nullptr) {
        return;
    }
    m_sides.Add(side);
    m_anchor = { x, y };
    m_last = { x, y };
    ClearRecords(m_redo);
    m_undo.AddHead(new Record { side, m_previousStarted });
    m_previousStarted = m_started;
}

int CFreeDrawState::TryCloseOutline()
{
    if (m_sides.GetCount() < 2 || !Near(m_cursor, m_first)) {
        return 0;
    }
    m_cursor = m_first;
    SquareLastSideToFirst();
    return 1;
}

void CFreeDrawState::SquareLastSideToFirst()
{
    if (m_sides.GetCount() == 0) {
        return;
    }
    auto* last = static_cast<CLineShape*>(m_sides.GetAt(m_sides.GetCount() - 1));
    TslPoint end = last->GetTail();
    if (std::abs(end.x - m_first.x) <= kSameCorner) {
        end.x = m_first.x;
    }
    if (std::abs(end.y - m_first.y) <= kSameCorner) {
        end.y = m_first.y;
    }
    last->SetTail(end.x, end.y);
    m_anchor = end;
}

std::vector<TslPoint> CFreeDrawState::BuildOutlinePoints()
{
    std::vector<CLineShape*> sides;
    for (int i = 0; i < m_sides.GetCount(); ++i) {
        auto* side = static_cast<CLineShape*>(m_sides.GetAt(i));
        if (!(side->GetHead() == side->GetTail())) {
            sides.push_back(side);
        }
    }
    std::vector<TslPoint> points;
    if (sides.size() <= 2) {
        return points;
    }
    TslPoint current = sides.front()->GetTail();
    sides.erase(sides.begin());
    while (!sides.empty()) {
        bool found = false;
        for (auto it = sides.begin(); it != sides.end(); ++it) {
            if (Near((*it)->GetHead(), current)) {
                points.push_back(current);
                current = (*it)->GetTail();
            } else if (Near((*it)->GetTail(), current)) {
                points.push_back(current);
                current = (*it)->GetHead();
            } else {
                continue;
            }
            sides.erase(it);
            found = true;
            break;
        }
        if (!found) {
            break;
        }
    }
    points.push_back(current);
    return points;
}

void CFreeDrawState::PassArcHeights(CPolygonShape* outline)
{
    if (outline == nullptr) {
        return;
    }
    for (int i = 0; i < m_sides.GetCount(); ++i) {
        auto* drawn = static_cast<CLineShape*>(m_sides.GetAt(i));
        if (drawn->GetArcHeight() == 0.0) {
            continue;
        }
        for (int j = 0; j < outline->GetSideCount(); ++j) {
            CLineShape* side = outline->GetSideAt(j);
            if (side == nullptr) {
                continue;
            }
            if (side->GetHead() == drawn->GetHead() && side->GetTail() == drawn->GetTail()) {
                side->SetArcHeight(drawn->GetArcHeight());
            } else if (side->GetHead() == drawn->GetTail() && side->GetTail() == drawn->GetHead()) {
                side->SetArcHeight(-drawn->GetArcHeight());
            }
        }
    }
}

void CFreeDrawState::Commit()
{
    std::vector<TslPoint> points = BuildOutlinePoints();
    if (points.size() < 3) {
        return;
    }
    const TslPoint origin = points.front();
    CObjectList outline;
    for (TslPoint& point : points) {
        point.x -= origin.x;
        point.y -= origin.y;
        outline.Add(&point);
    }
    CRoomShape* room = GetShapeFactory()->CreateRoom(origin.x, origin.y, &outline);
    outline.RemoveAll();
    if (room == nullptr) {
        return;
    }
    if (CFloorShape* floor = room->GetFloor(); floor != nullptr && floor->GetFloorRegion() != nullptr) {
        // Its edit handles are made from the straight sides, before the bends.
        floor->BuildPendingHandles();
        PassArcHeights(floor->GetFloorRegion());
        room->UpdateWalls();
    }
    room->SetData(kRoomData);
    room->NotifyChanged();
    char name[256];
    std::snprintf(name, sizeof name, "%s%d", GetSystemSetting()->GetDefFreeDrawLabel().c_str(), ++FreeDrawCounter());
    room->SetName(name);
    AddShapeAsOneStep(room);
}

int CFreeDrawState::AcceptFirstPoint(TslPoint& point)
{
    if (m_sides.GetCount() == 0) {
        m_first = point;
        return 1;
    }
    if (Near(point, m_first)) {
        point = m_first;
        m_first = m_last;
        m_last = point;
        return 1;
    }
    if (Near(point, m_last)) {
        point = m_last;
        return 1;
    }
    return 0;
}

int CFreeDrawState::AcceptNextPoint(int x, int y)
{
    const TslPoint end { x, y };
    if (end == m_anchor) {
        return 0;
    }
    for (int i = 0; i < m_sides.GetCount(); ++i) {
        auto* side = static_cast<CLineShape*>(m_sides.GetAt(i));
        if (side->GetHead() == side->GetTail()) {
            continue;
        }
        if (Conflicts(m_anchor, end, side->GetHead(), side->GetTail())) {
            return 0;
        }
    }
    return 1;
}

void CFreeDrawState::CloseAndFinish()
{
    AddSide(m_first.x, m_first.y);
    Commit();
    GetStateDrawMgr()->FinishState();
}

CLineShape* CFreeDrawState::LastSide()
{
    const int count = m_sides.GetCount();
    return count > 0 ? static_cast<CLineShape*>(m_sides.GetAt(count - 1)) : nullptr;
}

void CFreeDrawState::AppendRecorded(CLineShape* side, CLineShape* replaced)
{
    m_sides.Add(side);
    ClearRecords(m_redo);
    m_undo.AddHead(new Record { side, m_previousStarted, replaced });
    m_previousStarted = m_started;
}

int CFreeDrawState::IsArcKeyHeld(unsigned flags) const
{
    return m_arcKey != 0 || flags == kArcKey ? 1 : 0;
}

void CFreeDrawState::DestroyPreviews()
{
    for (CLineShape** preview : { &m_singleArc, &m_arcPair[0], &m_arcPair[1] }) {
        if (*preview != nullptr) {
            (*preview)->Destroy();
            *preview = nullptr;
        }
    }
}

int CFreeDrawState::GetArcPreviewCount() const
{
    return m_singleArc != nullptr ? 1 : (m_arcPair[0] != nullptr ? 2 : 0);
}

void CFreeDrawState::UpdateArcPreview(TslPoint point)
{
    DestroyPreviews();
    CLineShape* last = LastSide();
    if (last == nullptr) {
        return;
    }
    const TslPoint head = last->GetHead();
    const TslPoint corner = last->GetTail();
    if (point == corner || point == head || Cross(head, corner, point) == 0) {
        return;
    }
    CShapeFactory* factory = GetShapeFactory();
    if (Angle(corner, head, point) >= std::asin(1.0)) {
        // One arc from the last side's start through its end to the pointer.
        m_singleArc = factory->CreateLine(
            head.x, head.y, point.x, point.y, ArcHeightOn(head, point, corner, true), nullptr, nullptr);
    } else {
        // Too sharp for one arc: each half runs round the circle away from
        // the third point.
        m_arcPair[0] = factory->CreateLine(
            head.x, head.y, corner.x, corner.y, ArcHeightOn(head, corner, point, false), nullptr, nullptr);
        m_arcPair[1] = factory->CreateLine(
            corner.x, corner.y, point.x, point.y, ArcHeightOn(corner, point, head, false), nullptr, nullptr);
    }
}

void CFreeDrawState::ReplaceLastSideByArc(TslPoint point)
{
    if (m_sides.GetCount() > 3 && Near(point, m_first)) {
        point = m_first;
    }
    UpdateArcPreview(point);
    CLineShape* last = LastSide();
    if (last == nullptr || GetArcPreviewCount() == 0) {
        DestroyPreviews();
        return;
    }
    m_sides.Remove(last);
    m_previousStarted = m_started;
    if (m_singleArc != nullptr) {
        AppendRecorded(m_singleArc, last);
        m_singleArc = nullptr;
    } else {
        AppendRecorded(m_arcPair[0], last);
        AppendRecorded(m_arcPair[1], nullptr);
        m_arcPair[0] = nullptr;
        m_arcPair[1] = nullptr;
    }
    m_anchor = point;
    m_last = point;
    m_cursor = point;
    if (TryCloseOutline() != 0) {
        Commit();
        GetStateDrawMgr()->FinishState();
    }
}

void CFreeDrawState::CommitRectangle()
{
    // Each side gets the length the display shows for it.
    const int x0 = m_anchor.x;
    const int y0 = m_anchor.y;
    const int x1 = RoundSide({ m_cursor.x, y0 }).x;
    const int y1 = RoundSide({ x0, m_cursor.y }).y;
    const TslPoint corners[] = { { x0, y1 }, { x0, y0 }, { x1, y0 }, { x1, y1 }, { x0, y1 } };
    m_first = corners[0];
    for (int i = 0; i < 4; ++i) {
        CLineShape* side = GetShapeFactory()->CreateLine(
            corners[i].x, corners[i].y, corners[i + 1].x, corners[i + 1].y, 0.0, nullptr, nullptr);
        if (side != nullptr) {
            AppendRecorded(side, nullptr);
        }
    }
    Commit();
}

void CFreeDrawState::OnLButtonDown(unsigned flags, int x, int y)
{
    if (HasControl(flags) && m_sides.GetCount() == 0) {
        m_pointer.TakeOver(QCursor(Qt::CrossCursor));
        if (m_rectangleMode == 0) {
            m_anchor = { x, y };
            m_cursor = { x, y };
            m_rectangleMode = 1;
        }
        return;
    }
    m_pointer.TakeOver(ToolCursor());
    if (IsArcKeyHeld(flags) != 0 && GetArcPreviewCount() != 0) {
        ReplaceLastSideByArc({ x, y });
    } else if (m_started == 0) {
        TslPoint point { x, y };
        if (AcceptFirstPoint(point) == 0) {
            return;
        }
        m_previousStarted = 0;
        m_anchor = point;
        m_cursor = point;
        m_started = 1;
        if (m_sizeEntry != nullptr) {
            m_sizeEntry->SetSegment(point.x, point.y, point.x, point.y);
        }
        AddSide(point.x, point.y);
        if (m_sizeEntry != nullptr) {
            m_sizeEntry->show();
        }
    } else {
        const long long dx = static_cast<long long>(x) - m_anchor.x;
        const long long dy = static_cast<long long>(y) - m_anchor.y;
        if (std::llabs(dx) < kShortestSide && std::llabs(dy) < kShortestSide) {
            return;
        }
        TslPoint point = TypedEntryFlag() != 0 ? TslPoint { x, y } : Snap(flags, x, y);
        if (m_sides.GetCount() > 1 && Near(point, m_first)) {
            point = m_first;
        }
        if (AcceptNextPoint(point.x, point.y) == 0) {
            return;
        }
        m_previousStarted = m_started;
        m_cursor = point;
        if (TryCloseOutline() != 0) {
            CloseAndFinish();
            return;
        }
        // A typed corner already lies at the typed length.
        point = TypedEntryFlag() != 0 ? point : RoundSide(point);
        AddSide(point.x, point.y);
        if (TypedEntryFlag() != 0) {
            // The mouse has not moved: the readout and the size box start
            // from the new corner now, not at the next mouse move.
            m_cursor = Snap(0, m_pointerAt.x, m_pointerAt.y);
            if (m_sizeEntry != nullptr)
                m_sizeEntry->SetSegment(m_anchor.x, m_anchor.y, m_cursor.x, m_cursor.y);
        }
    }
    if (m_sizeEntry != nullptr) {
        m_sizeEntry->setFocus();
    }
}

void CFreeDrawState::OnLButtonUp(unsigned flags, int x, int y)
{
    (void)flags;
    if (m_rectangleMode == 0) {
        return;
    }
    m_cursor = { x, y };
    if (!(m_cursor == m_anchor)) {
        m_pointer.TakeOver(QCursor(Qt::CrossCursor));
        CommitRectangle();
    }
    m_rectangleMode = 0;
    GetStateDrawMgr()->FinishState();
}

void CFreeDrawState::OnLButtonDblClk(unsigned flags, int x, int y)
{
    (void)flags, (void)x, (void)y;
    m_pointer.TakeOver(ToolCursor());
    int drawn = 0;
    for (int i = 0; i < m_sides.GetCount(); ++i) {
        auto* side = static_cast<CLineShape*>(m_sides.GetAt(i));
        drawn += side->GetHead() == side->GetTail() ? 0 : 1;
    }
    if (m_started != 0 && drawn >= 2) {
        SquareLastSideToFirst();
        CloseAndFinish();
    }
}

void CFreeDrawState::OnMouseMove(unsigned flags, int x, int y)
{
    m_pointerAt = { x, y };
    if (HasControl(flags) && m_rectangleMode != 0) {
        m_pointer.TakeOver(QCursor(Qt::CrossCursor));
        m_cursor = { x, y };
    } else if (IsArcKeyHeld(flags) != 0 && m_sides.GetCount() > 1 && m_started != 0) {
        TslPoint point { x, y };
        if (m_sides.GetCount() > 3 && Near(point, m_first)) {
            point = m_first;
        }
        m_cursor = point;
        m_pointer.TakeOver(TslStateCursor::ArcWall);
        UpdateArcPreview(point);
    } else {
        DestroyPreviews();
        m_rectangleMode = 0;
        m_pointer.TakeOver(ToolCursor());
        if (m_started != 0) {
            m_cursor = Snap(flags, x, y);
            if (m_sizeEntry != nullptr) {
                m_sizeEntry->SetSegment(m_anchor.x, m_anchor.y, m_cursor.x, m_cursor.y);
            }
        }
    }
    CDrawState::OnMouseMove(flags, x, y);
}

void CFreeDrawState::OnRButtonDown(unsigned flags, int x, int y)
{
    (void)flags, (void)x, (void)y;
    if (m_sizeEntry != nullptr) {
        m_sizeEntry->SetSegment(m_anchor.x, m_anchor.y, m_anchor.x, m_anchor.y);
    }
    m_started = 0;
}

void CFreeDrawState::OnKeyDown(unsigned key, unsigned repeat, unsigned flags)
{
    (void)repeat, (void)flags;
    if (key == kArcKey) {
        m_arcKey = 1;
    } else if (key == VK_ESCAPE) {
        if (m_sizeEntry != nullptr) {
            m_sizeEntry->clear();
        }
        GetStateDrawMgr()->FinishState();
        CDrawState::OnMouseMove(0, m_cursor.x, m_cursor.y);
    } else if (key == VK_RETURN) {
        if (m_sizeEntry != nullptr && m_sizeEntry->ApplyTypedLength() != 0) {
            m_sizeEntry->clear();
        }
    } else if (m_sizeEntry != nullptr && m_sizeEntry->isVisible()) {
        // Typing in the plan types into the box.
        m_sizeEntry->setFocus();
    }
}

void CFreeDrawState::OnKeyUp(unsigned key, unsigned repeat, unsigned flags)
{
    (void)repeat, (void)flags;
    if (key == kArcKey) {
        m_arcKey = 0;
    }
}

void CFreeDrawState::Enter()
{
    DestroyPreviews();
    m_started = 0;
    m_previousStarted = 0;
    m_rectangleMode = 0;
    m_arcKey = 0;
    const SizeEntryHost& host = GetSizeEntryHost();
    if (m_sizeEntry == nullptr && host) {
        m_sizeEntry = FrameSizeEntry();
    }
    if (m_sizeEntry != nullptr) {
        m_sizeEntry->SetFreeDrawStates(this, nullptr);
        if (host) {
            host(m_sizeEntry);
        }
    }
}

TslStateCursor CFreeDrawState::ToolCursor() const
{
    return TslStateCursor::FreeDraw;
}

void CFreeDrawState::Exit()
{
    m_pointer.Restore();
    ClearRecords(m_redo);
    ClearRecords(m_undo);
    m_sides.RemoveAll();
    m_started = 0;
    m_rectangleMode = 0;
    m_arcKey = 0;
    if (const SizeEntryHost& host = GetSizeEntryHost()) {
        host(nullptr);
    }
    if (m_sizeEntry != nullptr) {
        m_sizeEntry->ClearPane();
    }
    DestroyPreviews();
}

int CFreeDrawState::CanRedoInState()
{
    return m_redo.GetCount() > 0 ? 1 : 0;
}

void CFreeDrawState::UndoInState()
{
    if (m_undo.GetCount() == 0) {
        return;
    }
    auto* record = static_cast<Record*>(m_undo.RemoveAt(0));
    m_redo.AddHead(record);
    m_started = record->previousStarted;
    m_anchor = record->side->GetHead();
    m_sides.Remove(record->side);
    if (record->replaced != nullptr) {
        m_sides.Add(record->replaced);
        m_anchor = record->replaced->GetTail();
    }
}

void CFreeDrawState::RedoInState()
{
    if (m_redo.GetCount() == 0) {
        return;
    }
    auto* record = static_cast<Record*>(m_redo.RemoveAt(0));
    m_undo.AddHead(record);
    m_started = record->previousStarted;
    m_anchor = record->side->GetTail();
    if (record->replaced != nullptr) {
        m_sides.Remove(record->replaced);
    }
    m_sides.Add(record->side);
}

std::string CFreeDrawState::GetReadout() const
{
    const double angle
        = std::atan2(static_cast<double>(m_cursor.y) - m_anchor.y, static_cast<double>(m_cursor.x) - m_anchor.x)
        * 90.0 / std::asin(1.0);
    const int degrees = ((static_cast<int>(angle) + 450) % 360 + 360) % 360;
    char text[128];
    std::snprintf(text, sizeof text, "Length:%s (Degree: %d)", FormatSegmentLength(m_anchor, m_cursor).c_str(), degrees);
    return text;
}

void CFreeDrawState::DrawSide(CMemDC* dc, CLineShape* side, int withLabel)
{
    TslPoint points[kSidePoints];
    int count = 0;
    side->GetOutlinePoints(points, kSidePoints, &count);
    if (count >= 2) {
        dc->Polyline(points, count);
    }
    if (withLabel != 0) {
        DrawSegmentLength(dc, side->GetHead(), side->GetTail(), false);
    }
}

void CFreeDrawState::DrawGuides(CMemDC* dc)
{
    const TslPoint* alongX = nullptr;
    const TslPoint* alongY = nullptr;
    std::vector<TslPoint> ends;
    for (int i = 0; i < m_sides.GetCount(); ++i) {
        auto* side = static_cast<CLineShape*>(m_sides.GetAt(i));
        ends.push_back(side->GetHead());
        ends.push_back(side->GetTail());
    }
    for (const TslPoint& end : ends) {
        if (alongX == nullptr && std::abs(end.y - m_cursor.y) <= kGuideReach) {
            alongX = &end;
        }
        if (alongY == nullptr && std::abs(end.x - m_cursor.x) <= kGuideReach) {
            alongY = &end;
        }
    }
    const CPen previous = dc->SelectPen(CPen(PS_DOT, 1, TslRgb(0, 128, 0)));
    for (const TslPoint* end : { alongX, alongY }) {
        if (end != nullptr) {
            dc->MoveTo(m_cursor.x, m_cursor.y);
            dc->LineTo(end->x, end->y);
        }
    }
    dc->SelectPen(previous);
}

void CFreeDrawState::Draw(CMemDC* dc)
{
    if (dc == nullptr) {
        return;
    }
    QFont labelFont(QStringLiteral("MS Sans Serif"));
    labelFont.setPixelSize(14);
    CTextStyleScope style(dc, labelFont, TslRgb(0, 0, 0), TRANSPARENT);
    if (m_rectangleMode != 0) {
        const CPen previous = dc->SelectPen(CPen(PS_DOT, 1, TslRgb(255, 0, 0)));
        const TslPoint corners[] = { m_anchor, { m_cursor.x, m_anchor.y }, m_cursor, { m_anchor.x, m_cursor.y },
            m_anchor };
        dc->Polyline(corners, 5);
        for (int i = 0; i < 4; ++i) {
            DrawSegmentLength(dc, corners[i], corners[i + 1], false);
        }
        dc->SelectPen(previous);
        return;
    }
    CPen previous = dc->SelectPen(CPen(PS_SOLID, 1, TslRgb(0, 0, 0)));
    for (int i = 0; i < m_sides.GetCount(); ++i) {
        auto* side = static_cast<CLineShape*>(m_sides.GetAt(i));
        if (!(side->GetHead() == side->GetTail())) {
            DrawSide(dc, side, 1);
        }
    }
    dc->SelectPen(CPen(PS_SOLID, 1, TslRgb(255, 0, 0)));
    for (CLineShape* preview : { m_singleArc, m_arcPair[0], m_arcPair[1] }) {
        if (preview != nullptr) {
            DrawSide(dc, preview, 0);
        }
    }
    if (m_started != 0) {
        // The readout sits a little below and right of the pointer.
        const int dx = GetViewMapper()->DeviceToWorldLength(12);
        const int dy = GetViewMapper()->DeviceToWorldLength(4);
        dc->TextOut(m_cursor.x + dx, m_cursor.y + dy, GetReadout());
        if (GetArcPreviewCount() == 0) {
            dc->MoveTo(m_anchor.x, m_anchor.y);
            dc->LineTo(m_cursor.x, m_cursor.y);
        }
        DrawGuides(dc);
    }
    dc->SelectPen(previous);
}

CFreeDrawState* GetFreeDrawState()
{
    static CFreeDrawState state;
    return &state;
}
