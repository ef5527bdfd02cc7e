#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/TurnRecord.h"

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/geometry/ArcGeometry.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/geometry/PolygonGeometry.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/PointBuffer.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace {

constexpr int kMaxSidePoints = 20;
constexpr int kMaxHitPoints = 500;
constexpr int kMaxMeasurePoints = 1024;

} // namespace

CPolygonShape::CPolygonShape(int x, int y, CObjectList* corners, CShape* parent, CShape* owner)
    : CShape(parent, owner)
{
    CShape::SetPosition(x, y);
    const int count = corners != nullptr ? corners->GetCount() : 0;
    std::vector<TslPoint> given;
    given.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (const auto* p = static_cast<const TslPoint*>(corners->GetAt(i)))
            given.push_back(*p);
    }
    if (GetPolygonOrientation(given.data(), static_cast<int>(given.size())) == 0)
        std::reverse(given.begin(), given.end());
    m_corners = std::move(given);
    BuildSidesFromCorners();
    m_cornerFlags.assign(m_corners.size(), 1);
}

CPolygonShape::CPolygonShape(int x, int y, CObjectList* sides, CShape* parent, CShape* owner, int)
    : CShape(parent, owner)
{
    CShape::SetPosition(x, y);
    CShape* sideOwner = m_owner != nullptr ? m_owner : this;
    const int count = sides != nullptr ? sides->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        auto* given = static_cast<CLineShape*>(sides->GetAt(i));
        if (given == nullptr)
            continue;
        TslPoint head;
        TslPoint tail;
        given->GetEnds(head, tail);
        AppendSide(GetShapeFactory()->CreateLine(
            head.x, head.y, tail.x, tail.y, given->GetArcHeight(), sideOwner, this));
    }
}

CPolygonShape::CPolygonShape(int x, int y, const TslSide* sides, int count, CShape* parent, CShape* owner)
    : CShape(parent, owner)
{
    CShape::SetPosition(x, y);
    CShape* sideOwner = m_owner != nullptr ? m_owner : this;
    // Walls, bands and regions are made of these by the thousand, each side
    // placed on the polygon: where the polygon stands is asked once, not
    // through its parents again for every side.
    const TslPoint at = CShape::GetAbsolutePosition();
    for (int i = 0; i < count; ++i)
        AppendSide(new (std::nothrow) CLineShape(sides[i], at, this, sideOwner));
}

CPolygonShape::CPolygonShape(CPolygonShape& source, CShape* parent, CShape* owner)
    : CShape(source, parent, owner)
    , m_circle(source.IsCircle())
{
    CShape* sideOwner = m_owner != nullptr ? m_owner : this;
    // The copy stands where the source stands, so a side standing on the
    // source keeps its offset: a wall layer's regions and a ceiling's are
    // copies of polygons, made side by side, and each side would otherwise
    // walk up both polygons' parents.
    const int count = source.GetSideCount();
    for (int i = 0; i < count; ++i) {
        CLineShape* side = source.GetSideAt(i);
        if (side == nullptr)
            continue;
        if (side->GetParent() == &source)
            AppendSide(new CLineShape(*side, this, sideOwner, CLineShape::CSameOffset {}));
        else
            AppendSide(new CLineShape(*side, this, sideOwner));
    }
}

CPolygonShape::~CPolygonShape()
{
    m_corners.clear();
    DestroyChildren(m_sides);
    m_cornerFlags.clear();
}

void CPolygonShape::AppendSide(CLineShape* side)
{
    if (side != nullptr)
        m_sides.Add(side);
}

void CPolygonShape::BuildSidesFromCorners()
{
    const TslPoint at = GetAbsolutePosition();
    const size_t n = m_corners.size();
    for (size_t i = 0; i < n; ++i) {
        const TslPoint& a = m_corners[i];
        const TslPoint& b = m_corners[(i + 1) % n];
        const TslSide side { { at.x + a.x, at.y + a.y }, { at.x + b.x, at.y + b.y }, 0.0 };
        AppendSide(new (std::nothrow) CLineShape(side, at, this, m_owner));
    }
}

int CPolygonShape::OnNotify(CShape*, int event)
{
    if (event == 4 && GetType() == TSL_SHAPE_POLYGON)
        GetChangeNotifier()->Notify(this, 4, 1);
    return 1;
}

int CPolygonShape::GetType()
{
    return TSL_SHAPE_POLYGON;
}

TslRect CPolygonShape::GetBoundingRect()
{
    static TslPoint points[kMaxHitPoints];
    int count = 0;
    GetOutlinePoints(points, kMaxHitPoints, &count);
    count = std::min(count, kMaxHitPoints);
    TslRect rect;
    if (count < 3)
        return rect;
    rect = { points[0].x, points[0].y, points[0].x, points[0].y };
    for (int i = 1; i < count; ++i) {
        rect.left = std::min(rect.left, points[i].x);
        rect.right = std::max(rect.right, points[i].x);
        rect.top = std::min(rect.top, points[i].y);
        rect.bottom = std::max(rect.bottom, points[i].y);
    }
    return rect;
}

CShape* CPolygonShape::HitTest(int x, int y)
{
    static TslPoint points[kMaxHitPoints];
    int count = 0;
    GetOutlinePoints(points, kMaxHitPoints, &count);
    count = std::min(count, kMaxHitPoints);
    return IsPointInPolygon(points, count, x, y) != 0 ? this : nullptr;
}

void CPolygonShape::GetOutlinePoints(TslPoint* points, int capacity, int* count)
{
    TslPoint sidePoints[kMaxSidePoints];
    int total = 0;
    const int sides = m_sides.GetCount();
    // The sides stand on this polygon as a rule: its position is found once
    // for all their heads rather than by a walk up the parents for each.
    bool placed = false;
    TslPoint at;
    for (int i = 0; i < sides; ++i) {
        auto* side = static_cast<CLineShape*>(m_sides.GetAt(i));
        if (side == nullptr)
            continue;
        // Of a plain straight side's two points only the head is taken: its
        // tail is the next side's head.
        if (typeid(*side) == typeid(CLineShape) && !side->IsArc()) {
            if (points != nullptr && total < capacity) {
                if (!placed) {
                    at = GetAbsolutePosition();
                    placed = true;
                }
                points[total] = side->HeadOn(this, at);
            }
            ++total;
            continue;
        }
        int n = 0;
        side->GetOutlinePoints(sidePoints, kMaxSidePoints, &n);
        n = std::min(n, kMaxSidePoints);
        for (int k = 0; k + 1 < n; ++k) {
            if (points != nullptr && total < capacity)
                points[total] = sidePoints[k];
            ++total;
        }
    }
    if (count != nullptr)
        *count = total;
}

CShape* CPolygonShape::Clone(CShape* parent, CShape* owner)
{
    return new (std::nothrow) CPolygonShape(*this, parent, owner);
}

void CPolygonShape::MirrorX(int x, int y)
{
    CShape::MirrorX(x, y);
    const TslPoint at = GetAbsolutePosition();
    for (int i = 0; i < m_sides.GetCount(); ++i) {
        if (auto* side = static_cast<CLineShape*>(m_sides.GetAt(i)))
            side->MirrorX(at.x, at.y);
    }
    NormalizeOrientation();
}

void CPolygonShape::MirrorY(int x, int y)
{
    CShape::MirrorY(x, y);
    const TslPoint at = GetAbsolutePosition();
    for (int i = 0; i < m_sides.GetCount(); ++i) {
        if (auto* side = static_cast<CLineShape*>(m_sides.GetAt(i)))
            side->MirrorY(at.x, at.y);
    }
    NormalizeOrientation();
}

void CPolygonShape::Rotate(double angle, int cx, int cy)
{
    CShape::Rotate(angle, cx, cy);
    const TslPoint at = GetAbsolutePosition();
    for (int i = 0; i < m_sides.GetCount(); ++i) {
        if (auto* side = static_cast<CLineShape*>(m_sides.GetAt(i)))
            side->Rotate(angle, at.x, at.y);
    }
}

void CPolygonShape::KeepTurnState(CTurnRecord& record)
{
    CShape::KeepTurnState(record);
    for (int i = 0; i < m_sides.GetCount(); ++i) {
        if (auto* side = static_cast<CLineShape*>(m_sides.GetAt(i)))
            side->KeepTurnState(record);
    }
}

void CPolygonShape::NotifyChanged()
{
    if (m_corners.empty() || m_corners.size() > 200)
        return;
    if (std::any_of(m_cornerFlags.begin(), m_cornerFlags.end(), [](int32_t flag) { return flag == 0; })
        || m_cornerFlags.size() != m_corners.size())
        return;
    const int n = m_sides.GetCount();
    if (n == 0)
        return;
    const TslPoint at = GetAbsolutePosition();
    // The corner records are taken at construction; sides moved since (a
    // dragged corner, a turn, a mirror) would be thrown back onto them and the
    // user's edit lost. So the records follow the sides' heads first, and the
    // re-derivation only closes the ring (each tail onto the next head).
    m_corners.resize(static_cast<size_t>(n));
    m_cornerFlags.assign(static_cast<size_t>(n), 1);
    for (int i = 0; i < n; ++i) {
        const TslPoint head = GetPointAt(i);
        m_corners[static_cast<size_t>(i)] = { head.x - at.x, head.y - at.y };
    }
    for (int i = 0; i < n; ++i) {
        auto* side = static_cast<CLineShape*>(m_sides.GetAt(i));
        if (side == nullptr)
            continue;
        const TslPoint& a = m_corners[static_cast<size_t>(i)];
        const TslPoint& b = m_corners[static_cast<size_t>((i + 1) % n)];
        side->SetHead(at.x + a.x, at.y + a.y);
        side->SetTail(at.x + b.x, at.y + b.y);
    }
}

int CPolygonShape::GetSideCount()
{
    return m_sides.GetCount();
}

CLineShape* CPolygonShape::GetSideAt(int index)
{
    return static_cast<CLineShape*>(m_sides.GetAt(index));
}

int CPolygonShape::InsertSideAfter(CLineShape* existing, CLineShape* side)
{
    return InsertSideAt(m_sides.Find(existing), side);
}

int CPolygonShape::InsertSideAt(int index, CLineShape* side)
{
    return InsertSideInRing(m_sides, index, side);
}

CLineShape* CPolygonShape::GetPrevSide(CLineShape* side)
{
    const int index = m_sides.Find(side);
    if (index < 0 || side == nullptr)
        return nullptr;
    const int count = m_sides.GetCount();
    return static_cast<CLineShape*>(m_sides.GetAt(index == 0 ? count - 1 : index - 1));
}

CLineShape* CPolygonShape::GetNextSide(CLineShape* side)
{
    const int index = m_sides.Find(side);
    if (index < 0 || side == nullptr)
        return nullptr;
    const int count = m_sides.GetCount();
    return static_cast<CLineShape*>(m_sides.GetAt(index == count - 1 ? 0 : index + 1));
}

CLineShape* CPolygonShape::RemoveSideAt(int index)
{
    return static_cast<CLineShape*>(m_sides.RemoveAt(index));
}

int CPolygonShape::RemoveSide(CLineShape* side)
{
    if (side == nullptr)
        return 0;
    return m_sides.Remove(side);
}

int CPolygonShape::GetPointCount()
{
    return m_sides.GetCount();
}

TslPoint CPolygonShape::GetPointAt(int index)
{
    CLineShape* side = GetSideAt(index);
    return side != nullptr ? side->GetHead() : TslPoint {};
}

void CPolygonShape::SetPointAt(int x, int y, int index)
{
    const int count = m_sides.GetCount();
    if (index < 0 || index >= count)
        return;
    if (CLineShape* side = GetSideAt(index))
        side->SetHead(x, y);
    if (CLineShape* before = GetSideAt(index == 0 ? count - 1 : index - 1))
        before->SetTail(x, y);
}

void CPolygonShape::CopySidesFrom(CPolygonShape* other)
{
    if (other == nullptr || other == this)
        return;
    const int m = other->GetSideCount();
    const int n = m_sides.GetCount();
    const int common = std::min(m, n);
    for (int i = 0; i < common; ++i) {
        CLineShape* mine = GetSideAt(i);
        CLineShape* theirs = other->GetSideAt(i);
        if (mine != nullptr && theirs != nullptr)
            mine->CopyFrom(theirs);
    }
    for (int i = n; i < m; ++i) {
        if (CLineShape* theirs = other->GetSideAt(i))
            AppendSide(new CLineShape(*theirs, this, m_owner));
    }
    for (int i = m; i < n; ++i)
        DestroyChild(static_cast<CShape*>(m_sides.RemoveAt(m)));
}

void CPolygonShape::CopySidesFromValues(const TslSide* sides, int count)
{
    const int n = m_sides.GetCount();
    const int common = std::min(count, n);
    for (int i = 0; i < common; ++i) {
        if (CLineShape* mine = GetSideAt(i))
            mine->CopyFromSide(sides[i]);
    }
    // A new side as the copy of a new line of the side's values would be.
    for (int i = n; i < count; ++i) {
        const TslSide& side = sides[i];
        AppendSide(new CLineShape(
            side.head.x, side.head.y, side.tail.x, side.tail.y, this, m_owner, side.arcHeight, 1));
    }
    for (int i = count; i < n; ++i)
        DestroyChild(static_cast<CShape*>(m_sides.RemoveAt(count)));
}

int CPolygonShape::NormalizeOrientation()
{
    // The turning sense is judged on the outline as it now is (corner i is
    // the head of side i). The construction-time corner records are neither
    // mirrored nor turned and are missing for copies, so judging by them left
    // a mirrored room turning the wrong way and reversed every copy.
    const int n = m_sides.GetCount();
    std::vector<TslPoint> corners(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        corners[static_cast<size_t>(i)] = GetPointAt(i);
    if (n >= 3 && GetPolygonOrientation(corners.data(), n) == 0) {
        for (int i = 0; i < n; ++i) {
            if (CLineShape* side = GetSideAt(i))
                side->Reverse();
        }
        m_sides.Reverse();
    }
    return 1;
}

double CPolygonShape::GetArea()
{
    int needed = kMaxMeasurePoints;
    TslPoint* points = GetPointBuffer()->GetPoints(&needed);
    int count = 0;
    GetOutlinePoints(points, kMaxMeasurePoints, &count);
    return GetPolygonArea(points, std::min(count, kMaxMeasurePoints));
}

double CPolygonShape::GetPerimeter()
{
    int needed = kMaxMeasurePoints;
    TslPoint* points = GetPointBuffer()->GetPoints(&needed);
    int count = 0;
    GetOutlinePoints(points, kMaxMeasurePoints, &count);
    return GetPolygonPerimeter(points, std::min(count, kMaxMeasurePoints));
}

int CPolygonShape::GetMarker()
{
    return m_marker;
}

void CPolygonShape::SetMarker(int marker)
{
    m_marker = marker;
}

void CPolygonShape::Scale(double factor)
{
    for (int i = 0; i < m_sides.GetCount(); ++i) {
        CLineShape* side = GetSideAt(i);
        if (side == nullptr)
            continue;
        // Read before the ends move: moving an end clamps the height to the
        // intermediate chord, which would shrink an arc twice.
        const double height = side->GetArcHeight();
        TslPoint head;
        TslPoint tail;
        side->GetEnds(head, tail);
        side->SetHead(
            static_cast<int>(std::trunc(head.x * factor)), static_cast<int>(std::trunc(head.y * factor)));
        side->SetTail(
            static_cast<int>(std::trunc(tail.x * factor)), static_cast<int>(std::trunc(tail.y * factor)));
        if (height != 0.0)
            side->SetArcHeight(height * factor);
    }
}

int CPolygonShape::IsCircle()
{
    return m_circle;
}

void CPolygonShape::SetCircle(int circle)
{
    m_circle = circle;
}

void CPolygonShape::Assign(CPolygonShape* other)
{
    CopySidesFrom(other);
}

int InsertSideInRing(CObjectList& sides, int index, CLineShape* side)
{
    if (side == nullptr)
        return 0;
    const int count = sides.GetCount();
    int k = 0;
    if (count == 0) {
        sides.Add(side);
        return 1;
    }
    if (index <= -1) {
        sides.InsertAt(side, 0);
        k = 0;
    } else if (index >= count - 1) {
        sides.Add(side);
        k = count;
    } else {
        sides.InsertAt(side, index + 1);
        k = index + 1;
    }
    const int n = count + 1;
    auto* before = static_cast<CLineShape*>(sides.GetAt((n + k - 1) % n));
    auto* after = static_cast<CLineShape*>(sides.GetAt((k + 1) % n));
    if (before != nullptr && before != side) {
        const TslPoint head = side->GetHead();
        before->SetTail(head.x, head.y);
    }
    if (after != nullptr && after != side) {
        const TslPoint tail = side->GetTail();
        after->SetHead(tail.x, tail.y);
    }
    return 1;
}
