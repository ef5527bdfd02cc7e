#include "TslModel/plan/walls/WallSectionShape.h"
#include "TslModel/shapes/TurnRecord.h"

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/geometry/ArcGeometry.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/geometry/PolygonGeometry.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/ShapeFactory.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxSidePoints = 20;
constexpr int kMaxHitPoints = 500;
constexpr int kMaxMeasurePoints = 1024;

int WidthOrDefault(int width)
{
    return width == 0 ? CWallSectionShape::kDefaultWidth : width;
}

// The sides of a polygon or a wall section, in ring order.
std::vector<CLineShape*> SidesOf(CShape* outline)
{
    std::vector<CLineShape*> sides;
    if (auto* polygon = dynamic_cast<CPolygonShape*>(outline)) {
        for (int i = 0; i < polygon->GetSideCount(); ++i)
            sides.push_back(polygon->GetSideAt(i));
    } else if (auto* section = dynamic_cast<CWallSectionShape*>(outline)) {
        for (int i = 0; i < section->GetSideCount(); ++i)
            sides.push_back(section->GetSide(i));
    }
    return sides;
}

} // namespace

CWallSectionShape::CWallSectionShape(CShape* source, CShape* wall, int width, CShape* parent, CShape* owner)
    : CShape(parent, owner)
    , m_wall(wall)
    , m_width(WidthOrDefault(width))
{
    if (source != nullptr) {
        const TslPoint at = source->GetAbsolutePosition();
        CShape::SetPosition(at.x, at.y);
    }
    CopySidesOf(source);
}

CWallSectionShape::CWallSectionShape(const TslSide* sides, int count, const TslPoint& at, CShape* wall,
    int width, CShape* parent, CShape* owner)
    : CShape(parent, owner)
    , m_wall(wall)
    , m_width(WidthOrDefault(width))
{
    CShape::SetPosition(at.x, at.y);
    // Where the section stands is asked once, not again for every side.
    const TslPoint placed = CShape::GetAbsolutePosition();
    for (int i = 0; i < count; ++i)
        m_sides.Add(new CLineShape(sides[i], placed, this, m_owner));
}

CWallSectionShape::CWallSectionShape(CWallSectionShape& source, CShape* parent, CShape* owner)
    : CShape(source, parent, owner)
    , m_wall(source.m_wall)
    , m_width(source.m_width)
{
    CopySidesOf(&source);
}

CWallSectionShape::~CWallSectionShape()
{
    DestroyChildren(m_sides);
}

void CWallSectionShape::CopySidesOf(CShape* source)
{
    for (CLineShape* side : SidesOf(source)) {
        if (side != nullptr)
            m_sides.Add(new CLineShape(*side, this, m_owner));
    }
}

int CWallSectionShape::OnNotify(CShape* subject, int event)
{
    if (event == 4 && subject != nullptr && subject->GetType() == 3)
        GetChangeNotifier()->Notify(this, 4, 1);
    return 1;
}

int CWallSectionShape::IsTransient()
{
    return 0;
}

int CWallSectionShape::GetType()
{
    return 6;
}

void CWallSectionShape::GetOutlinePoints(TslPoint* points, int capacity, int* count)
{
    int total = 0;
    for (int i = 0; i < m_sides.GetCount(); ++i) {
        auto* side = static_cast<CLineShape*>(m_sides.GetAt(i));
        if (side == nullptr)
            continue;
        TslPoint sidePoints[kMaxSidePoints];
        int n = 0;
        side->GetOutlinePoints(sidePoints, kMaxSidePoints, &n);
        n = std::min(n, kMaxSidePoints);
        // The last point of a side is the next side's first.
        for (int k = 0; k + 1 < n; ++k) {
            if (points != nullptr && total < capacity)
                points[total] = sidePoints[k];
            ++total;
        }
    }
    *count = total;
}

std::vector<TslPoint> CWallSectionShape::Points(int limit)
{
    std::vector<TslPoint> pts(static_cast<size_t>(limit));
    int n = 0;
    GetOutlinePoints(pts.data(), limit, &n);
    pts.resize(static_cast<size_t>(std::min(n, limit)));
    return pts;
}

TslRect CWallSectionShape::GetBoundingRect()
{
    const std::vector<TslPoint> pts = Points(kMaxHitPoints);
    if (pts.size() < 3)
        return {};
    return BoundsOfPoints(pts.data(), static_cast<int>(pts.size()));
}

CShape* CWallSectionShape::HitTest(int x, int y)
{
    const std::vector<TslPoint> pts = Points(kMaxHitPoints);
    if (pts.size() < 3)
        return nullptr;
    return IsPointInPolygon(pts.data(), static_cast<int>(pts.size()), x, y) != 0 ? this : nullptr;
}

CShape* CWallSectionShape::Clone(CShape* parent, CShape* owner)
{
    CObjectList sides;
    for (int i = 0; i < m_sides.GetCount(); ++i)
        sides.Add(m_sides.GetAt(i));
    const TslPoint at = GetAbsolutePosition();
    return GetShapeFactory()->CreatePolygon(at.x, at.y, &sides, owner, parent, 1);
}

void CWallSectionShape::MirrorX(int, int)
{
}

void CWallSectionShape::MirrorY(int, int)
{
}

void CWallSectionShape::Rotate(double angle, int cx, int cy)
{
    TslPoint at = GetAbsolutePosition();
    RotatePointsByAngle(cx, cy, angle, &at, 1);
    CShape::SetPosition(at.x, at.y);
    at = GetAbsolutePosition();
    for (int i = 0; i < m_sides.GetCount(); ++i) {
        if (auto* side = static_cast<CLineShape*>(m_sides.GetAt(i)))
            side->Rotate(angle, at.x, at.y);
    }
}

void CWallSectionShape::KeepTurnState(CTurnRecord& record)
{
    CShape::KeepTurnState(record);
    for (int i = 0; i < m_sides.GetCount(); ++i) {
        if (auto* side = static_cast<CLineShape*>(m_sides.GetAt(i)))
            side->KeepTurnState(record);
    }
}

void CWallSectionShape::NotifyChanged()
{
}

int CWallSectionShape::GetSideCount()
{
    return m_sides.GetCount();
}

CLineShape* CWallSectionShape::GetSide(int index)
{
    return static_cast<CLineShape*>(m_sides.GetAt(index));
}

int CWallSectionShape::InsertSideAfterSide(CLineShape* existing, CLineShape* side)
{
    return InsertSideAt(m_sides.Find(existing), side);
}

int CWallSectionShape::InsertSideAt(int index, CLineShape* side)
{
    return InsertSideInRing(m_sides, index, side);
}

CLineShape* CWallSectionShape::GetPreviousSide(CLineShape* side)
{
    const int i = m_sides.Find(side);
    if (i < 0)
        return nullptr;
    const int n = m_sides.GetCount();
    return static_cast<CLineShape*>(m_sides.GetAt((i + n - 1) % n));
}

CLineShape* CWallSectionShape::GetNextSide(CLineShape* side)
{
    const int i = m_sides.Find(side);
    if (i < 0)
        return nullptr;
    return static_cast<CLineShape*>(m_sides.GetAt((i + 1) % m_sides.GetCount()));
}

CLineShape* CWallSectionShape::RemoveSideAt(int index)
{
    if (index < 0 || index >= m_sides.GetCount())
        return nullptr;
    return static_cast<CLineShape*>(m_sides.RemoveAt(index));
}

void CWallSectionShape::RemoveSide(CLineShape* side)
{
    m_sides.Remove(side);
}

int CWallSectionShape::GetPointCount()
{
    return m_sides.GetCount();
}

TslPoint CWallSectionShape::GetPoint(int index)
{
    auto* side = static_cast<CLineShape*>(m_sides.GetAt(index));
    return side != nullptr ? side->GetHead() : TslPoint {};
}

void CWallSectionShape::SetPoint(int x, int y, int index)
{
    const int n = m_sides.GetCount();
    if (index < 0 || index > n || n == 0)
        return;
    if (auto* side = static_cast<CLineShape*>(m_sides.GetAt(index)))
        side->SetHead(x, y);
    auto* before = static_cast<CLineShape*>(m_sides.GetAt(index == 0 ? n - 1 : index - 1));
    if (before != nullptr)
        before->SetTail(x, y);
}

void CWallSectionShape::CopySides(CShape* outline)
{
    const std::vector<CLineShape*> others = SidesOf(outline);
    const int have = m_sides.GetCount();
    const int want = static_cast<int>(others.size());
    for (int i = 0; i < want; ++i) {
        CLineShape* other = others[static_cast<size_t>(i)];
        if (other == nullptr)
            continue;
        if (i < have) {
            if (auto* side = static_cast<CLineShape*>(m_sides.GetAt(i)))
                side->CopyFrom(other);
        } else {
            m_sides.Add(new CLineShape(*other, this, m_owner));
        }
    }
    // Sides beyond the other outline's are marked off, not freed.
    for (int i = want; i < have; ++i) {
        if (auto* side = static_cast<CLineShape*>(m_sides.GetAt(i)))
            side->SetArcPointMode(1);
    }
}

int CWallSectionShape::CheckOutline()
{
    if (m_sides.GetCount() == 0)
        return 0;
    m_pointList = Points(kMaxMeasurePoints);
    if (GetPolygonOrientation(m_pointList.data(), static_cast<int>(m_pointList.size())) == 0) {
        for (int i = 0; i < m_sides.GetCount(); ++i) {
            if (auto* side = static_cast<CLineShape*>(m_sides.GetAt(i)))
                side->Reset();
        }
        DestroyChildren(m_sides);
    }
    return 1;
}

double CWallSectionShape::GetArea()
{
    const std::vector<TslPoint> pts = Points(kMaxMeasurePoints);
    return GetPolygonArea(pts.data(), static_cast<int>(pts.size()));
}

double CWallSectionShape::GetPerimeter()
{
    const std::vector<TslPoint> pts = Points(kMaxMeasurePoints);
    return GetPolygonPerimeter(pts.data(), static_cast<int>(pts.size()));
}

int CWallSectionShape::GetFirstWord()
{
    return m_firstWord;
}

void CWallSectionShape::SetFirstWord(int value)
{
    m_firstWord = value;
}

void CWallSectionShape::Scale(double factor)
{
    for (int i = 0; i < m_sides.GetCount(); ++i) {
        auto* side = static_cast<CLineShape*>(m_sides.GetAt(i));
        if (side == nullptr)
            continue;
        const TslPoint head = side->GetHead();
        const TslPoint tail = side->GetTail();
        side->SetHead(static_cast<int>(head.x * factor), static_cast<int>(head.y * factor));
        side->SetTail(static_cast<int>(tail.x * factor), static_cast<int>(tail.y * factor));
        if (side->GetArcHeight() != 0.0)
            side->SetArcHeight(side->GetArcHeight() * factor);
    }
}

int CWallSectionShape::GetSecondWord()
{
    return m_secondWord;
}

void CWallSectionShape::SetSecondWord(int value)
{
    m_secondWord = value;
}

CShape* CWallSectionShape::GetWall()
{
    return m_wall;
}

int CWallSectionShape::GetWidth()
{
    return m_width;
}

void CWallSectionShape::SetWidth(int width)
{
    m_width = width;
}

void CWallSectionShape::Reset(CShape* source, CShape* wall, int width)
{
    if (source != nullptr) {
        m_parent = source->GetParent();
        m_owner = source->GetOwner();
        const TslPoint at = source->GetAbsolutePosition();
        CShape::SetPosition(at.x, at.y);
        m_data = source->GetData();
        DestroyChildren(m_sides);
        CopySidesOf(source);
    }
    m_flag = 0;
    m_wall = wall;
    m_width = WidthOrDefault(width);
}

CWallSectionShape* CWallSectionShape::Copy()
{
    CShape* outline = Clone(m_parent, m_owner);
    auto* copy = new CWallSectionShape(outline, m_wall, m_width, m_parent, m_owner);
    if (outline != nullptr)
        outline->Destroy();
    return copy;
}

void CWallSectionShape::SyncSides()
{
    const std::vector<TslPoint> pts = Points(kMaxMeasurePoints);
    const int n = static_cast<int>(pts.size());
    const int sides = m_sides.GetCount();
    if (n == 0 || sides == 0)
        return;
    if (n == sides) {
        for (int i = 0; i < sides - 1; ++i) {
            if (auto* side = static_cast<CLineShape*>(m_sides.GetAt(i))) {
                side->SetHead(pts[static_cast<size_t>(i)].x, pts[static_cast<size_t>(i)].y);
                side->SetTail(pts[static_cast<size_t>(i + 1)].x, pts[static_cast<size_t>(i + 1)].y);
            }
        }
    }
    if (auto* last = static_cast<CLineShape*>(m_sides.GetAt(n - 1))) {
        last->SetHead(pts[static_cast<size_t>(n - 1)].x, pts[static_cast<size_t>(n - 1)].y);
        last->SetTail(pts[0].x, pts[0].y);
    }
}
