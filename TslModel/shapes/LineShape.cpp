#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/TurnRecord.h"

#include "TslModel/geometry/ArcGeometry.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/geometry/SegmentGeometry.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/ViewMapperBase.h"

#include <cmath>

namespace {

// Five device pixels of the plan view in world units; without a view (headless
// use, tests) a pixel counts as one world unit.
int PickTolerance()
{
    CViewMapperBase* mapper = GetInstalledViewMapper();
    return mapper != nullptr ? mapper->DeviceToWorldLength(5) : 5;
}

} // namespace

CLineShape::CLineShape(int headX, int headY, int tailX, int tailY, CShape* parent, CShape* owner,
    double arcHeight, int arcsAllowed)
    : CShape(parent, owner)
    , m_arcHeight(arcHeight)
    , m_arcsAllowed(arcsAllowed != 0)
{
    // The line stands at its head, so its head is (0, 0) and its tail the
    // tail less the head: one walk up the parents (the placement) instead of
    // a second one to read back where the line now stands.
    CShape::SetPosition(headX, headY);
    m_tail = { tailX - headX, tailY - headY };
    if (IsArc())
        RecomputeArcPoints();
}

CLineShape::CLineShape(const TslSide& side, const TslPoint& parentAt, CShape* parent, CShape* owner)
    : CShape(parent, owner)
    , m_arcHeight(side.arcHeight)
{
    m_x = side.head.x - parentAt.x;
    m_y = side.head.y - parentAt.y;
    m_tail = { side.tail.x - side.head.x, side.tail.y - side.head.y };
    if (IsArc())
        RecomputeArcPoints();
}

// A copy stands where the source stands, whatever its new parent: the copy
// keeping the offset, then placed at the source's absolute position.
CLineShape::CLineShape(CLineShape& source, CShape* parent, CShape* owner)
    : CLineShape(source, parent, owner, CSameOffset {})
{
    const TslPoint at = source.GetAbsolutePosition();
    CShape::SetPosition(at.x, at.y);
}

CLineShape::CLineShape(CLineShape& source, CShape* parent, CShape* owner, CSameOffset)
    : CShape(parent, owner)
    , m_head(source.m_head)
    , m_tail(source.m_tail)
    , m_arcHeight(source.m_arcHeight)
    , m_arcsAllowed(source.m_arcsAllowed)
    , m_color(source.m_color)
    , m_width(source.m_width)
    , m_lineType(source.m_lineType)
    , m_arcPointMode(source.m_arcPointMode)
    , m_arcPoints(source.m_arcPoints)
    , m_arcPointCount(source.m_arcPointCount)
{
    m_data = source.GetData();
    m_x = source.m_x;
    m_y = source.m_y;
}

CLineShape::~CLineShape() = default;

int CLineShape::GetType()
{
    return TSL_SHAPE_LINE;
}

bool CLineShape::IsArc() const
{
    return m_arcsAllowed && std::fabs(m_arcHeight) > 0.5;
}

CShape* CLineShape::HitTest(int x, int y)
{
    static TslPoint points[100];
    for (TslPoint& p : points)
        p = {};
    int count = 0;
    GetOutlinePoints(points, 100, &count);
    if (count > 100)
        count = 100;
    const int tolerance = PickTolerance();
    for (int i = 0; i + 1 < count; ++i) {
        if (IsPointNearSegment(points[i], points[i + 1], TslPoint { x, y }, tolerance))
            return this;
    }
    return nullptr;
}

void CLineShape::GetOutlinePoints(TslPoint* points, int capacity, int* count)
{
    const bool arc = IsArc();
    const int needed = arc ? 2 + m_arcPointCount : 2;
    if (count != nullptr)
        *count = needed;
    if (points == nullptr || capacity < needed)
        return;
    const TslPoint at = GetAbsolutePosition();
    points[0] = { at.x + m_head.x, at.y + m_head.y };
    if (arc) {
        for (int i = 0; i < m_arcPointCount; ++i)
            points[1 + i] = { at.x + m_arcPoints[static_cast<size_t>(i)].x,
                at.y + m_arcPoints[static_cast<size_t>(i)].y };
    }
    points[needed - 1] = { at.x + m_tail.x, at.y + m_tail.y };
}

CShape* CLineShape::Clone(CShape* parent, CShape* owner)
{
    const TslPoint head = GetHead();
    const TslPoint tail = GetTail();
    return GetShapeFactory()->CreateLine(head.x, head.y, tail.x, tail.y, GetArcHeight(), owner, parent);
}

void CLineShape::MirrorX(int x, int y)
{
    CShape::MirrorX(x, y);
    m_head.x = -m_head.x;
    m_tail.x = -m_tail.x;
    if (IsArc()) {
        for (TslPoint& p : m_arcPoints)
            p.x = -p.x;
        m_arcHeight = -m_arcHeight;
    }
}

void CLineShape::MirrorY(int x, int y)
{
    CShape::MirrorY(x, y);
    m_head.y = -m_head.y;
    m_tail.y = -m_tail.y;
    if (IsArc()) {
        for (TslPoint& p : m_arcPoints)
            p.y = -p.y;
        m_arcHeight = -m_arcHeight;
    }
}

void CLineShape::Rotate(double angle, int cx, int cy)
{
    CShape::Rotate(angle, cx, cy);
    const TslPoint at = GetAbsolutePosition();
    TslPoint ends[2] = { { at.x + m_head.x, at.y + m_head.y }, { at.x + m_tail.x, at.y + m_tail.y } };
    RotatePointsByAngle(at.x, at.y, angle, ends, 2);
    m_head = { ends[0].x - at.x, ends[0].y - at.y };
    m_tail = { ends[1].x - at.x, ends[1].y - at.y };
    NotifyChanged();
}

void CLineShape::KeepTurnState(CTurnRecord& record)
{
    CShape::KeepTurnState(record);
    record.Keep(this, GetType(), m_head);
    record.Keep(this, GetType(), m_tail);
    if (record.IsRestoring())
        NotifyChanged();
}

void CLineShape::NotifyChanged()
{
    if (IsArc())
        RecomputeArcPoints();
}

TslPoint CLineShape::GetHead()
{
    const TslPoint at = GetAbsolutePosition();
    return { at.x + m_head.x, at.y + m_head.y };
}

TslPoint CLineShape::GetTail()
{
    const TslPoint at = GetAbsolutePosition();
    return { at.x + m_tail.x, at.y + m_tail.y };
}

void CLineShape::GetEnds(TslPoint& head, TslPoint& tail)
{
    const TslPoint at = GetAbsolutePosition();
    head = { at.x + m_head.x, at.y + m_head.y };
    tail = { at.x + m_tail.x, at.y + m_tail.y };
}

TslPoint CLineShape::GetMidPoint()
{
    const TslPoint at = GetAbsolutePosition();
    TslPoint a;
    TslPoint b;
    if (IsArc()) {
        a = m_arcPoints[5];
        b = m_arcPoints[6];
    } else {
        a = m_head;
        b = m_tail;
    }
    // Wide sums: two ends near the range's end add up past it.
    const auto middle = [](int at, int from, int to) {
        return static_cast<int>((2LL * at + from + to) / 2);
    };
    return { middle(at.x, a.x, b.x), middle(at.y, a.y, b.y) };
}

void CLineShape::SetHead(int x, int y)
{
    const TslPoint at = GetAbsolutePosition();
    m_head = { x - at.x, y - at.y };
    ClampArcHeight();
    NotifyChanged();
}

void CLineShape::SetTail(int x, int y)
{
    const TslPoint at = GetAbsolutePosition();
    m_tail = { x - at.x, y - at.y };
    ClampArcHeight();
    NotifyChanged();
}

double CLineShape::GetArcHeight()
{
    return m_arcsAllowed ? m_arcHeight : 0.0;
}

void CLineShape::SetArcHeight(double height)
{
    m_arcHeight = m_arcsAllowed ? height : 0.0;
    ClampArcHeight();
    NotifyChanged();
}

int CLineShape::GetColor()
{
    return m_color;
}

void CLineShape::SetColor(int color)
{
    m_color = color;
}

int CLineShape::GetWidth()
{
    return m_width;
}

void CLineShape::SetWidth(int width)
{
    m_width = width;
}

int CLineShape::GetLineType()
{
    return m_lineType;
}

void CLineShape::SetLineType(int lineType)
{
    m_lineType = lineType;
}

double CLineShape::GetLength()
{
    return GetDistance(m_head.x, m_head.y, m_tail.x, m_tail.y);
}

void CLineShape::Reverse()
{
    const TslPoint head = m_head;
    m_head = m_tail;
    m_tail = head;
    m_arcHeight = -m_arcHeight;
    NotifyChanged();
}

int CLineShape::IsArcAllowed()
{
    return m_arcsAllowed ? 1 : 0;
}

void CLineShape::CopyFrom(CLineShape* other)
{
    if (other == nullptr || other == this)
        return;
    const TslPoint at = other->GetAbsolutePosition();
    SetPosition(at.x, at.y);
    m_head = other->m_head;
    m_tail = other->m_tail;
    m_arcHeight = other->GetArcHeight();
    m_color = other->m_color;
    m_width = other->m_width;
    m_lineType = other->m_lineType;
    NotifyChanged();
}

void CLineShape::CopyFromSide(const TslSide& side)
{
    // A new line stands at its head, with its height as given.
    SetPosition(side.head.x, side.head.y);
    m_head = { 0, 0 };
    m_tail = { side.tail.x - side.head.x, side.tail.y - side.head.y };
    m_arcHeight = side.arcHeight;
    m_color = kNewColor;
    m_width = kNewWidth;
    m_lineType = kNewLineType;
    NotifyChanged();
}

void CLineShape::SetArcPointMode(int mode)
{
    if (mode == m_arcPointMode)
        return;
    m_arcPointMode = mode;
    if (IsArc())
        RecomputeArcPoints();
}

void CLineShape::Reset()
{
    m_head = {};
    m_tail = {};
    m_color = 0;
    m_lineType = 0;
    m_arcPointMode = 1;
    m_arcHeight = 0.0;
    m_width = 1;
    m_arcPoints.fill(TslPoint {});
    m_arcPointCount = kArcPointCount;
}

void CLineShape::ClampArcHeight()
{
    const double half = GetLength() * 0.5;
    if (std::fabs(m_arcHeight) > half)
        m_arcHeight = std::copysign(half, m_arcHeight);
}

void CLineShape::RecomputeArcPoints()
{
    const bool done = m_arcPointMode != 0
        ? ArcTangentPoints(m_head, m_tail, m_arcHeight, m_arcPoints.data(), m_arcPointCount)
        : ArcPoints(m_head, m_tail, m_arcHeight, m_arcPoints.data(), m_arcPointCount);
    if (done)
        return;
    // An arc that has no centre (a positive height above half the chord, kept
    // from construction until the next edit) would otherwise report stale or
    // zero points, which would corrupt every area measured over it: lay the
    // points along the chord so the side counts as straight until it is
    // clamped.
    for (int i = 0; i < m_arcPointCount; ++i) {
        const double t = static_cast<double>(i + 1) / (m_arcPointCount + 1);
        m_arcPoints[static_cast<size_t>(i)]
            = { m_head.x + static_cast<int>(std::trunc((m_tail.x - m_head.x) * t)),
                  m_head.y + static_cast<int>(std::trunc((m_tail.y - m_head.y) * t)) };
    }
}
