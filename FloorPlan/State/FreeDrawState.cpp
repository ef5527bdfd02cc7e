#include "FloorPlan/State/FreeDrawState.h"

#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/MemDC.h"
#include "FloorPlan/SizeEntryEdit.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "FloorPlan/State/VirtualKeys.h"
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
constexpr unsigned kShift = 4;
constexpr unsigned VK_RETURN = 13;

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

void CFreeDrawState::OnLButtonDown(unsigned flags, int x, int y)
{
    if (m_started == 0) {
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
    }
    if (m_sizeEntry != nullptr) {
        m_sizeEntry->setFocus();
    }
}

void CFreeDrawState::OnLButtonDblClk(unsigned flags, int x, int y)
{
    (void)flags, (void)x, (void)y;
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
    if (m_started != 0) {
        m_cursor = Snap(flags, x, y);
        if (m_sizeEntry != nullptr) {
            m_sizeEntry->SetSegment(m_anchor.x, m_anchor.y, m_cursor.x, m_cursor.y);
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
    if (key == VK_ESCAPE) {
        if (m_sizeEntry != nullptr) {
            m_sizeEntry->clear();
        }
        GetStateDrawMgr()->FinishState();
        CDrawState::OnMouseMove(0, m_cursor.x, m_cursor.y);
    } else if (key == VK_RETURN) {
        if (m_sizeEntry != nullptr && m_sizeEntry->ApplyTypedLength() != 0) {
            m_sizeEntry->clear();
        }
    }
}

void CFreeDrawState::Enter()
{
    m_started = 0;
    m_previousStarted = 0;
    if (m_sizeEntry != nullptr) {
        m_sizeEntry->SetFreeDrawStates(this, nullptr);
    }
}

void CFreeDrawState::Exit()
{
    ClearRecords(m_redo);
    ClearRecords(m_undo);
    m_sides.RemoveAll();
    m_started = 0;
    if (m_sizeEntry != nullptr) {
        m_sizeEntry->hide();
    }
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
    m_sides.Add(record->side);
}

void CFreeDrawState::Draw(CMemDC* dc)
{
    if (dc == nullptr) {
        return;
    }
    CPen previous = dc->SelectPen(CPen(PS_SOLID, 1, TslRgb(0, 0, 0)));
    for (int i = 0; i < m_sides.GetCount(); ++i) {
        auto* side = static_cast<CLineShape*>(m_sides.GetAt(i));
        if (!(side->GetHead() == side->GetTail())) {
            dc->MoveTo(side->GetHead().x, side->GetHead().y);
            dc->LineTo(side->GetTail().x, side->GetTail().y);
        }
    }
    if (m_started != 0) {
        dc->SelectPen(CPen(PS_SOLID, 1, TslRgb(255, 0, 0)));
        dc->MoveTo(m_anchor.x, m_anchor.y);
        dc->LineTo(m_cursor.x, m_cursor.y);
    }
    dc->SelectPen(previous);
}

CFreeDrawState* GetFreeDrawState()
{
    static CFreeDrawState state;
    return &state;
}
