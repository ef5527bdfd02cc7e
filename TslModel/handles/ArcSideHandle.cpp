#include "TslModel/handles/ArcSideHandle.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"

namespace {

constexpr int kFeedbackPoints = 20;

// The process-wide feedback line of every arc-side handle.
CLineShape*& FeedbackLine()
{
    static CLineShape* line = nullptr;
    return line;
}

struct FeedbackLineReaper {
    ~FeedbackLineReaper()
    {
        if (FeedbackLine() != nullptr)
            FeedbackLine()->Destroy();
        FeedbackLine() = nullptr;
    }
};

} // namespace

CArcSideHandle::CArcSideHandle(CLineShape* side, CPolygonShape* outline, CShape* owner)
    : m_realSide(side)
{
    SetParent(outline);
    SetOwner(owner);
    m_mode = kSideMode;
    m_style = 5;
    if (side != nullptr) {
        const TslPoint h = side->GetHead();
        const TslPoint t = side->GetTail();
        m_workingSide = GetShapeFactory()->CreateLine(
            h.x, h.y, t.x, t.y, side->GetArcHeight(), side->GetOwner(), side->GetParent());
        const TslPoint mid = side->GetMidPoint();
        SetPosition(mid.x, mid.y);
    }
}

CArcSideHandle::~CArcSideHandle()
{
    DestroyChild(m_workingSide);
    m_workingSide = nullptr;
}

int CArcSideHandle::GetType()
{
    return TSL_SHAPE_ARCSIDEHANDLE;
}

CShape* CArcSideHandle::HitTest(int x, int y)
{
    ResetFeedback();
    TslPoint marker[4];
    GetMarker(marker);
    return IsInPolygon(marker, 4, x, y) ? this : nullptr;
}

void CArcSideHandle::GetOutlinePoints(TslPoint* points, int capacity, int* count)
{
    WriteDiamond(GetAnchorPoint(), PixelsToWorld(4), points, capacity, count);
}

int CArcSideHandle::GetHandleStyle()
{
    return 5;
}

double CArcSideHandle::HeightFor(CLineShape* side, int x, int y)
{
    const TslPoint head = side->GetHead();
    const TslPoint tail = side->GetTail();
    const double a = GetVectorAngle(head, tail);
    TslPoint p { x, y };
    RotatePointsByAngle(head.x, head.y, -a, &p, 1);
    return static_cast<double>(p.y - head.y);
}

TslPoint CArcSideHandle::Drag(int x, int y)
{
    if (m_workingSide == nullptr)
        return { x, y };
    m_workingSide->SetArcHeight(HeightFor(m_workingSide, x, y));
    return m_workingSide->GetMidPoint();
}

int CArcSideHandle::GetFeedbackCount()
{
    if (m_workingSide == nullptr)
        return 0;
    int count = 0;
    m_workingSide->GetOutlinePoints(nullptr, 0, &count);
    return count - 1;
}

CShape* CArcSideHandle::GetFeedbackLine(int index)
{
    static FeedbackLineReaper reaper;
    static TslPoint points[kFeedbackPoints];
    if (FeedbackLine() != nullptr) {
        FeedbackLine()->Destroy();
        FeedbackLine() = nullptr;
    }
    if (m_workingSide == nullptr)
        return nullptr;
    int count = 0;
    m_workingSide->GetOutlinePoints(points, kFeedbackPoints, &count);
    if (count > kFeedbackPoints)
        count = kFeedbackPoints;
    if (index < 0 || index + 1 >= count)
        return nullptr;
    const TslPoint& a = points[index];
    const TslPoint& b = points[index + 1];
    FeedbackLine() = GetShapeFactory()->CreateLine(a.x, a.y, b.x, b.y, 0.0, nullptr, nullptr);
    return FeedbackLine();
}

TslPoint CArcSideHandle::EndDrag(int x, int y)
{
    ResetEditMode();
    if (m_realSide == nullptr)
        return { x, y };
    double height = HeightFor(m_realSide, x, y);
    const TslPoint before = m_realSide->GetMidPoint();
    SetPosition(before.x, before.y);
    RunCommand("Arc Side", { CommandArg(m_realSide), CommandArg(&height) });
    RefreshOwningRegion();
    return before;
}

void CArcSideHandle::ResetFeedback()
{
    if (m_workingSide != nullptr && m_realSide != nullptr)
        m_workingSide->CopyFrom(m_realSide);
}

TslPoint CArcSideHandle::GetAnchorPoint()
{
    if (m_realSide == nullptr)
        return GetAbsolutePosition();
    return m_realSide->GetMidPoint();
}

void CArcSideHandle::Resync()
{
    const TslPoint p = GetAnchorPoint();
    SetPosition(p.x, p.y);
    ResetFeedback();
}
