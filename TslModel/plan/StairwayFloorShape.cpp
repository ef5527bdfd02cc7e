#include "TslModel/plan/StairwayFloorShape.h"
#include "TslModel/shapes/TurnRecord.h"

#include "TslModel/plan/BorderShape.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"

#include <cmath>

namespace {

CPolygonShape* QuadAt(const TslPoint& origin, const TslPoint corners[4], CShape* parent, CShape* owner)
{
    TslPoint relative[4];
    CObjectList list;
    for (int i = 0; i < 4; ++i) {
        relative[i] = { corners[i].x - origin.x, corners[i].y - origin.y };
        list.Add(&relative[i]);
    }
    return GetShapeFactory()->CreatePolygon(origin.x, origin.y, &list, owner, parent, 0);
}

int32_t Trunc(double v)
{
    return TruncateToInt(v);
}

TslPoint MidPoint(CLineShape* line)
{
    const TslPoint h = line->GetHead();
    const TslPoint t = line->GetTail();
    return { (h.x + t.x) / 2, (h.y + t.y) / 2 };
}

} // namespace

void OffsetLineCopy(CLineShape* source, CLineShape* target, int distance)
{
    if (source == nullptr || target == nullptr)
        return;
    TslPoint pts[2] = { source->GetHead(), source->GetTail() };
    const TslPoint head = pts[0];
    double sine = 0.0;
    double cosine = 1.0;
    if (GetUnitVector(pts[0], pts[1], sine, cosine)) {
        RotatePoints(head.x, head.y, -sine, cosine, pts, 2);
        pts[0].y += distance;
        pts[1].y += distance;
        RotatePoints(head.x, head.y, sine, cosine, pts, 2);
    } else {
        pts[0].y += distance;
        pts[1].y += distance;
    }
    target->SetHead(pts[0].x, pts[0].y);
    target->SetTail(pts[1].x, pts[1].y);
}

CStairwayFloorShape::CStairwayFloorShape(
    int x, int y, int stepHeight, int width, int stepLength, int stairCount, CShape* parent, CShape* owner)
    : CFloorShape(x, y, parent, owner)
    , m_stepLength(stepLength)
    , m_width(width)
    , m_stepHeight(stepHeight)
    , m_stairCount(stairCount)
{
    m_leftSide = GetShapeFactory()->CreateLine(x, y, x, y, 0.0, owner, this);
    m_rightSide = GetShapeFactory()->CreateLine(x, y, x, y, 0.0, owner, this);
    m_leftBorder = new CBorderShape(1, 1, 1, 0, this, owner);
    m_rightBorder = new CBorderShape(1, 1, 1, 0, this, owner);
    m_sizeChanged = 1;
    CStairwayFloorShape::NotifyChanged();
}

CStairwayFloorShape::~CStairwayFloorShape()
{
    DestroyChild(m_leftSide);
    DestroyChild(m_rightSide);
    DestroyChildren(m_stepLines);
    DestroyChild(m_leftBorder);
    DestroyChild(m_rightBorder);
}

double CStairwayFloorShape::GetStairAngle()
{
    auto* room = dynamic_cast<CRoomShape*>(m_owner);
    return room != nullptr ? room->GetAngle() : 0.0;
}

void CStairwayFloorShape::Rotate(double angle, int cx, int cy)
{
    CFloorShape::Rotate(angle, cx, cy);
    const TslPoint at = GetAbsolutePosition();
    m_leftSide->Rotate(angle, at.x, at.y);
    m_rightSide->Rotate(angle, at.x, at.y);
    for (int i = 0; i < m_stepLines.GetCount(); ++i)
        static_cast<CShape*>(m_stepLines.GetAt(i))->Rotate(angle, at.x, at.y);
    // The side borders and the plan region are rebuilt from the side lines.
    m_leftBorder->Rotate(angle, at.x, at.y);
    m_rightBorder->Rotate(angle, at.x, at.y);
}

void CStairwayFloorShape::KeepTurnState(CTurnRecord& record)
{
    CFloorShape::KeepTurnState(record);
    m_leftSide->KeepTurnState(record);
    m_rightSide->KeepTurnState(record);
    for (int i = 0; i < m_stepLines.GetCount(); ++i)
        static_cast<CShape*>(m_stepLines.GetAt(i))->KeepTurnState(record);
    m_leftBorder->KeepTurnState(record);
    m_rightBorder->KeepTurnState(record);
}

void CStairwayFloorShape::NotifyChanged()
{
    if (m_sizeChanged != 0) {
        m_sizeChanged = 0;
        BuildSteps();
        BuildFloorRegion();
    }
    BuildSideBorders();
    BuildPlanRegion();
}

void CStairwayFloorShape::MirrorChildren(int x, int y, int horizontal)
{
    CFloorShape::MirrorChildren(x, y, horizontal);
    CShape* lines[] = { m_leftSide, m_rightSide };
    for (CShape* line : lines) {
        if (horizontal != 0)
            line->MirrorX(x, y);
        else
            line->MirrorY(x, y);
    }
    for (int i = 0; i < m_stepLines.GetCount(); ++i) {
        auto* line = static_cast<CShape*>(m_stepLines.GetAt(i));
        if (horizontal != 0)
            line->MirrorX(x, y);
        else
            line->MirrorY(x, y);
    }
    m_leftSide->Reverse();
    m_rightSide->Reverse();
    CShape* borders[] = { m_leftBorder, m_rightBorder };
    for (CShape* border : borders) {
        if (horizontal != 0)
            border->MirrorX(x, y);
        else
            border->MirrorY(x, y);
    }
}

int CStairwayFloorShape::GetSideCount()
{
    return m_stepLines.GetCount() + 2;
}

CLineShape* CStairwayFloorShape::GetSideAt(int index)
{
    if (index < 0 || index >= GetSideCount())
        return nullptr;
    if (index == 0)
        return m_leftSide;
    if (index == 1)
        return m_rightSide;
    return static_cast<CLineShape*>(m_stepLines.GetAt(index - 2));
}

int CStairwayFloorShape::GetStepHeight()
{
    return m_stepHeight;
}

int CStairwayFloorShape::GetWidth()
{
    return m_width;
}

int CStairwayFloorShape::GetStepLength()
{
    return m_stepLength;
}

int CStairwayFloorShape::GetStairCount()
{
    return m_stairCount;
}

void CStairwayFloorShape::SetStepHeight(int value)
{
    m_sizeChanged = 1;
    m_stepHeight = value;
}

void CStairwayFloorShape::SetWidth(int value)
{
    m_sizeChanged = 1;
    m_width = value;
}

void CStairwayFloorShape::SetStepLength(int value)
{
    m_sizeChanged = 1;
    m_stepLength = value;
}

void CStairwayFloorShape::SetStairCount(int value)
{
    m_sizeChanged = 1;
    m_stairCount = value;
}

void CStairwayFloorShape::MoveSideLines(int da, int db)
{
    const double theta = GetStairAngle();
    const double pi = kTslPi;
    TslPoint l1 = m_leftSide->GetHead();
    TslPoint l2 = m_leftSide->GetTail();
    TslPoint r1 = m_rightSide->GetHead();
    TslPoint r2 = m_rightSide->GetTail();
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    if (l1.x != l2.x && l1.y != l2.y) {
        l1.x -= Trunc(s * da);
        l1.y += Trunc(c * da);
        r1.x += Trunc(c * db);
        r1.y += Trunc(s * db);
        r2.x += Trunc(c * db - s * da);
        r2.y += Trunc(s * db + c * da);
    } else if (std::fabs(theta - pi * 0.5) < 0.001) {
        l1.x -= da;
        r1.y += db;
        r2.y += db;
        r2.x -= da;
    } else if (std::fabs(theta - pi * 1.5) < 0.001) {
        l1.x += da;
        r1.y -= db;
        r2.y -= db;
        r2.x += da;
    } else if (theta < 0.001) {
        l1.y += da;
        r1.x += db;
        r1.y = l2.y;
        r2.x += db;
        r2.y = l1.y;
    } else if (std::fabs(theta - pi) < 0.001) {
        r1.x -= db;
        l1.y -= da;
        r2.x -= db;
        r2.y -= da;
    }
    m_leftSide->SetHead(l1.x, l1.y);
    m_leftSide->SetTail(l2.x, l2.y);
    m_rightSide->SetHead(r1.x, r1.y);
    m_rightSide->SetTail(r2.x, r2.y);
}

void CStairwayFloorShape::ShiftPoints(TslPoint& p, TslPoint& q, int d)
{
    double theta = GetStairAngle();
    const int32_t s = Trunc(std::sin(theta) * d);
    const int32_t c = Trunc(std::cos(theta) * d);
    const TslPoint rh = m_rightSide->GetHead();
    const TslPoint rt = m_rightSide->GetTail();
    if (rh.x != rt.x && rh.y != rt.y) {
        p.x -= s;
        q.x -= s;
        p.y += c;
        q.y += c;
        return;
    }
    const int32_t ax = std::abs(s);
    const int32_t ay = std::abs(c);
    const double pi = kTslPi;
    theta -= 2.0 * pi * std::trunc(theta / (2.0 * pi));
    int sx = 0;
    int sy = 0;
    if (std::fabs(theta) < 0.0005) {
        sx = 1;
        sy = 1;
    } else if (std::fabs(theta - pi * 0.5) < 0.0005) {
        sx = -1;
        sy = 1;
    } else if (std::fabs(theta - pi) < 0.0005) {
        sx = 1;
        sy = -1;
    } else if (std::fabs(theta - pi * 1.5) < 0.0005) {
        sx = 1;
        sy = 1;
    }
    p.x += sx * ax;
    q.x += sx * ax;
    p.y += sy * ay;
    q.y += sy * ay;
}

void CStairwayFloorShape::BuildSteps()
{
    const int run = (m_stepLength + m_stepHeight) * m_stairCount;
    MoveSideLines(run - m_cachedRun, m_width - m_cachedWidth);
    DestroyChildren(m_stepLines);
    TslPoint p = m_leftSide->GetTail();
    TslPoint q = m_rightSide->GetHead();
    auto append = [&]() {
        if (CLineShape* line = GetShapeFactory()->CreateLine(p.x, p.y, q.x, q.y, 0.0, m_owner, this))
            m_stepLines.Add(line);
    };
    append();
    for (int i = 1; i < m_stairCount; ++i) {
        ShiftPoints(p, q, m_stepHeight);
        append();
        ShiftPoints(p, q, m_stepLength);
        append();
    }
    ShiftPoints(p, q, m_stepHeight);
    append();
    m_cachedStepLength = m_stepLength;
    m_cachedStairCount = m_stairCount;
    m_cachedRun = run;
    m_cachedWidth = m_width;
}

void CStairwayFloorShape::BuildFloorRegion()
{
    const TslPoint origin = GetAbsolutePosition();
    const TslPoint corners[4]
        = { m_leftSide->GetHead(), m_leftSide->GetTail(), m_rightSide->GetHead(), m_rightSide->GetTail() };
    CPolygonShape* quad = QuadAt(origin, corners, this, m_owner);
    if (quad == nullptr)
        return;
    if (m_floorRegion == nullptr)
        m_floorRegion = GetShapeFactory()->CreateRegion(quad, m_owner, this);
    else
        m_floorRegion->CopySidesFrom(quad);
    quad->Destroy();
}

CLineShape* CStairwayFloorShape::InnerEdge(CLineShape* side, CLineShape* otherSide, int height)
{
    if (height == 0)
        return side;
    CLineShape* edge = GetShapeFactory()->CreateLine(0, 0, 0, 0, 0.0, m_owner, this);
    if (edge == nullptr)
        return side;
    // The band lies between the side lines: the edge moves towards the
    // other side line, whichever way the side runs.
    OffsetLineCopy(side, edge, height);
    const TslPoint other = MidPoint(otherSide);
    const TslPoint was = MidPoint(side);
    const TslPoint now = MidPoint(edge);
    if (GetDistance(now, other) > GetDistance(was, other))
        OffsetLineCopy(side, edge, -height);
    return edge;
}

void CStairwayFloorShape::BuildSideBorders()
{
    CBorderShape* borders[2] = { m_leftBorder, m_rightBorder };
    CLineShape* sides[2] = { m_leftSide, m_rightSide };
    for (int k = 0; k < 2; ++k) {
        CBorderShape* border = borders[k];
        CLineShape* side = sides[k];
        border->ClearStrips();
        if (border->GetHeight() == 0)
            continue;
        CLineShape* edge = InnerEdge(side, sides[1 - k], border->GetHeight());
        const TslPoint origin = border->GetAbsolutePosition();
        const TslPoint corners[4] = { side->GetHead(), side->GetTail(), edge->GetTail(), edge->GetHead() };
        if (CPolygonShape* quad = QuadAt(origin, corners, border, m_owner)) {
            if (CPlanRegionShape* strip = GetShapeFactory()->CreatePlanRegion(quad, m_owner, border)) {
                strip->SetMaterial(border->GetMaterial());
                border->AddStrip(strip);
            }
            quad->Destroy();
        }
        if (edge != side)
            edge->Destroy();
    }
}

void CStairwayFloorShape::BuildPlanRegion()
{
    CLineShape* left = InnerEdge(m_leftSide, m_rightSide, m_leftBorder->GetHeight());
    CLineShape* right = InnerEdge(m_rightSide, m_leftSide, m_rightBorder->GetHeight());
    const TslPoint origin = m_owner != nullptr ? m_owner->GetAbsolutePosition() : GetAbsolutePosition();
    const TslPoint corners[4] = { left->GetHead(), left->GetTail(), right->GetHead(), right->GetTail() };
    if (CPolygonShape* quad = QuadAt(origin, corners, this, m_owner)) {
        if (m_planRegion == nullptr) {
            m_planRegion = GetShapeFactory()->CreatePlanRegion(quad, m_owner, this);
        } else {
            // The floor region's holes are added again below.
            m_planRegion->RemoveAllHoles();
            m_planRegion->CopySidesFrom(quad);
        }
        quad->Destroy();
    }
    if (left != m_leftSide)
        left->Destroy();
    if (right != m_rightSide)
        right->Destroy();
    if (m_planRegion == nullptr)
        return;
    m_planRegion->SetMaterial(m_material);
    if (m_floorRegion != nullptr)
        for (int i = 0; i < m_floorRegion->GetHoleCount(); ++i)
            if (CPolygonShape* hole = GetShapeOutline(m_floorRegion->GetHoleAt(i)))
                m_planRegion->AddHole(GetShapeFactory()->CopyPolygon(hole, m_planRegion, m_owner));
}
