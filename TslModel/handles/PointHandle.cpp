#include "TslModel/handles/PointHandle.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <cmath>

namespace {

bool IsSlanted(CLineShape* side)
{
    const TslPoint h = side->GetHead();
    const TslPoint t = side->GetTail();
    return h.x != t.x && h.y != t.y;
}

bool Same(const TslPoint& a, const TslPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

void MoveHead(CLineShape* line, int dx, int dy)
{
    const TslPoint h = line->GetHead();
    line->SetHead(h.x + dx, h.y + dy);
}

void MoveTail(CLineShape* line, int dx, int dy)
{
    const TslPoint t = line->GetTail();
    line->SetTail(t.x + dx, t.y + dy);
}

} // namespace

CPointHandle::CPointHandle() = default;

CPointHandle::CPointHandle(CObjectList* sides, int x, int y, int mode, CShape* owner, CShape* parent)
    : CEditHandle(parent, owner)
    , m_mode(mode)
{
    if (sides != nullptr)
        sides->CopyTo(&m_sides);
    SetPosition(x, y);
    RecordMovedEnds();
    BuildCopies();
    ComputeStyle();
}

CPointHandle::~CPointHandle()
{
    DestroyCopies();
}

void CPointHandle::RecordMovedEnds()
{
    const TslPoint anchor = GetAbsolutePosition();
    const TslPoint at { anchor.x + m_anchorDx, anchor.y + m_anchorDy };
    for (int i = 0; i < m_sides.GetCount(); ++i) {
        CLineShape* side = GetAffectedSide(i);
        if (side == nullptr)
            continue;
        if (Same(side->GetHead(), at) || Same(side->GetMidPoint(), at)) {
            m_movedSides.push_back(i);
            m_movedFlags.push_back(1);
        } else if (Same(side->GetTail(), at)) {
            m_movedSides.push_back(i);
            m_movedFlags.push_back(0);
        }
    }
}

void CPointHandle::BuildCopies()
{
    for (int i = 0; i < m_sides.GetCount(); ++i) {
        CLineShape* side = GetAffectedSide(i);
        CLineShape* copy = nullptr;
        if (side != nullptr) {
            const TslPoint h = side->GetHead();
            const TslPoint t = side->GetTail();
            copy = GetShapeFactory()->CreateLine(
                h.x, h.y, t.x, t.y, side->GetArcHeight(), side->GetOwner(), side->GetParent());
        }
        // A missing copy keeps its place so that indexes stay parallel.
        m_copies.Add(copy);
    }
}

void CPointHandle::DestroyCopies()
{
    DestroyChildren(m_copies);
}

void CPointHandle::ComputeStyle()
{
    m_style = 5;
    if (m_sides.GetCount() < 3)
        return;
    for (int i = 0; i < 3; ++i) {
        CLineShape* side = GetAffectedSide(i);
        if (side == nullptr || IsSlanted(side)) {
            m_style = 0;
            return;
        }
    }
}

CLineShape* CPointHandle::GetAffectedSide(int index)
{
    return static_cast<CLineShape*>(m_sides.GetAt(index));
}

CLineShape* CPointHandle::GetWorkingCopy(int index)
{
    return static_cast<CLineShape*>(m_copies.GetAt(index));
}

int CPointHandle::GetType()
{
    return TSL_SHAPE_POINTHANDLE;
}

CShape* CPointHandle::HitTest(int x, int y)
{
    ResetFeedback();
    ComputeStyle();
    TslPoint marker[4];
    GetMarker(marker);
    return IsInPolygon(marker, 4, x, y) ? this : nullptr;
}

void CPointHandle::GetOutlinePoints(TslPoint* points, int capacity, int* count)
{
    const TslPoint anchor = GetAnchorPoint();
    switch (m_mode) {
    case kCornerMode:
        WriteSquare(anchor, PixelsToWorld(3), points, capacity, count);
        break;
    case kSideMode:
        WriteDiamond(anchor, PixelsToWorld(4), points, capacity, count);
        break;
    default:
        if (count != nullptr)
            *count = 4;
        break;
    }
}

int CPointHandle::GetHandleStyle()
{
    return m_style;
}

TslPoint CPointHandle::Constrain(int x, int y)
{
    TslPoint p { x, y };
    if (m_mode == kSideMode) {
        CLineShape* side = GetAffectedSide(1);
        if (m_style == 5 && m_sides.GetCount() >= 3 && side != nullptr) {
            const TslPoint anchor = GetAnchorPoint();
            const TslPoint h = side->GetHead();
            const TslPoint t = side->GetTail();
            if (h.x == t.x)
                p.y = anchor.y;
            else if (h.y == t.y)
                p.x = anchor.x;
        }
    } else if (m_mode == kEndMode && m_sides.GetCount() == 1 && GetAffectedSide(0) != nullptr
        && !m_movedFlags.empty()) {
        CLineShape* side = GetAffectedSide(0);
        const TslPoint fixed = m_movedFlags[0] == 1 ? side->GetTail() : side->GetHead();
        // The moved end keeps the side's length and points at the pointer,
        // on either side of the fixed end.
        const double length = GetDistance(side->GetHead(), side->GetTail());
        const double a = GetVectorAngle(fixed.x, fixed.y, x, y);
        p.x = fixed.x + TruncateToInt(length * std::cos(a));
        p.y = fixed.y + TruncateToInt(length * std::sin(a));
    }
    return p;
}

TslPoint CPointHandle::Drag(int x, int y)
{
    ResetFeedback();
    const TslPoint p = Constrain(x, y);
    if (m_mode == kSideMode) {
        for (size_t k = 0; k < m_movedSides.size(); ++k) {
            if (m_movedFlags[k] != 1)
                continue;
            const int i = m_movedSides[k];
            CLineShape* copy = GetWorkingCopy(i);
            if (copy == nullptr)
                continue;
            const TslPoint mid = copy->GetMidPoint();
            const int dx = p.x - mid.x;
            const int dy = p.y - mid.y;
            MoveHead(copy, dx, dy);
            MoveTail(copy, dx, dy);
            if (CLineShape* before = GetWorkingCopy(i - 1))
                MoveTail(before, dx, dy);
            if (CLineShape* after = GetWorkingCopy(i + 1))
                MoveHead(after, dx, dy);
        }
        return p;
    }
    for (size_t k = 0; k < m_movedSides.size(); ++k) {
        CLineShape* copy = GetWorkingCopy(m_movedSides[k]);
        if (copy == nullptr)
            continue;
        if (m_movedFlags[k] == 1)
            copy->SetHead(p.x, p.y);
        else
            copy->SetTail(p.x, p.y);
    }
    return p;
}

int CPointHandle::GetFeedbackCount()
{
    return m_copies.GetCount();
}

CShape* CPointHandle::GetFeedbackLine(int index)
{
    return GetWorkingCopy(index);
}

TslPoint CPointHandle::EndDrag(int x, int y)
{
    const TslPoint anchor = GetAnchorPoint();
    SetPosition(anchor.x, anchor.y);
    ResetFeedback();
    std::vector<std::intptr_t> args;
    if (m_mode == kSideMode) {
        const TslPoint p = Constrain(x, y);
        for (size_t k = 0; k < m_movedSides.size(); ++k) {
            if (m_movedFlags[k] != 1)
                continue;
            const int i = m_movedSides[k];
            CLineShape* side = GetAffectedSide(i);
            if (side == nullptr)
                continue;
            const TslPoint mid = side->GetMidPoint();
            args.push_back(p.x - mid.x);
            args.push_back(p.y - mid.y);
            args.push_back(CommandArg(side));
            args.push_back(CommandArg(GetAffectedSide(i - 1)));
            args.push_back(CommandArg(GetAffectedSide(i + 1)));
        }
        RunCommand("Move Side", args);
        return p;
    }
    const TslPoint p = m_mode == kEndMode ? Constrain(x, y) : TslPoint { x, y };
    args.push_back(p.x);
    args.push_back(p.y);
    for (size_t k = 0; k < m_movedSides.size(); ++k) {
        args.push_back(m_movedFlags[k]);
        args.push_back(CommandArg(GetAffectedSide(m_movedSides[k])));
    }
    RunCommand("Move Point", args);
    return p;
}

void CPointHandle::ResetFeedback()
{
    for (int i = 0; i < m_copies.GetCount(); ++i) {
        CLineShape* copy = GetWorkingCopy(i);
        CLineShape* side = GetAffectedSide(i);
        if (copy != nullptr && side != nullptr)
            copy->CopyFrom(side);
    }
}

TslPoint CPointHandle::GetAnchorPoint()
{
    if (m_mode == kEndMode) {
        // The end of the single side that the handle was placed on; without
        // one, where the handle stands.
        CLineShape* only = GetAffectedSide(0);
        if (only == nullptr || m_movedFlags.empty())
            return GetAbsolutePosition();
        return m_movedFlags[0] == 1 ? only->GetHead() : only->GetTail();
    }
    CLineShape* side = GetAffectedSide(1);
    if (side == nullptr)
        return {};
    if (m_mode == kCornerMode)
        return side->GetHead();
    if (m_mode == kSideMode)
        return side->GetMidPoint();
    return {};
}

void CPointHandle::Resync()
{
    const TslPoint p = GetAnchorPoint();
    SetPosition(p.x, p.y);
    CLineShape* copy = GetWorkingCopy(0);
    CLineShape* side = GetAffectedSide(0);
    if (copy != nullptr && side != nullptr)
        copy->CopyFrom(side);
}
