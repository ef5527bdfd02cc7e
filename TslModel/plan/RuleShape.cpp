#include "TslModel/plan/RuleShape.h"
#include "TslModel/shapes/TurnRecord.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/handles/RuleEndHandle.h"
#include "TslModel/shapes/ShapeBounds.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"

#include <cmath>
#include <new>

void ExtendRect(TslRect& rect, int x, int y)
{
    if (x < rect.left)
        rect.left = x;
    if (x > rect.right)
        rect.right = x;
    if (y < rect.top)
        rect.top = y;
    if (y > rect.bottom)
        rect.bottom = y;
}

CRuleShape::CRuleShape(CShape* parent, CShape* owner, int x1, int y1, int x2, int y2)
    : CShape(parent, owner)
{
    CShape::SetPosition(x1, y1);
    BuildLines(x1, y1, x2, y2);
    BuildHandles();
}

CRuleShape::~CRuleShape()
{
    DestroyChildren(m_children);
    for (CLineShape*& line : m_lines) {
        DestroyChild(line);
        line = nullptr;
    }
}

int CRuleShape::GetType()
{
    return TSL_SHAPE_RULE;
}

void CRuleShape::GetOutlinePoints(TslPoint* points, int capacity, int* count)
{
    if (count != nullptr)
        *count = 2;
    if (points == nullptr || capacity < 2 || m_lines[0] == nullptr)
        return;
    points[0] = m_lines[0]->GetHead();
    points[1] = m_lines[0]->GetTail();
}

TslRect CRuleShape::GetBoundingRect()
{
    if (m_lines[0] == nullptr)
        return {};
    const TslPoint start = m_lines[0]->GetHead();
    const TslPoint end = m_lines[0]->GetTail();
    TslRect rect { end.x, end.y, end.x, end.y };
    ExtendRect(rect, start.x, start.y);
    for (int i = 1; i < 5; ++i) {
        if (m_lines[i] == nullptr)
            continue;
        const TslPoint h = m_lines[i]->GetHead();
        const TslPoint t = m_lines[i]->GetTail();
        ExtendRect(rect, h.x, h.y);
        ExtendRect(rect, t.x, t.y);
    }
    return rect;
}

CShape* CRuleShape::HitTest(int x, int y)
{
    for (CLineShape* line : m_lines) {
        if (line == nullptr)
            continue;
        if (CShape* hit = line->HitTest(x, y))
            return hit;
    }
    return nullptr;
}

CShape* CRuleShape::Clone(CShape* parent, CShape* owner)
{
    TslPoint start;
    TslPoint end;
    GetEnds(&start, &end);
    return GetShapeFactory()->CreateRule(start.x, start.y, end.x, end.y, parent, owner);
}

void CRuleShape::Rotate(double angle, int cx, int cy)
{
    CShape::Rotate(angle, cx, cy);
    const TslPoint at = GetAbsolutePosition();
    for (CLineShape* line : m_lines)
        if (line != nullptr)
            line->Rotate(angle, at.x, at.y);
}

void CRuleShape::KeepTurnState(CTurnRecord& record)
{
    CShape::KeepTurnState(record);
    for (CLineShape* line : m_lines)
        if (line != nullptr)
            line->KeepTurnState(record);
    if (record.IsRestoring())
        ReportShapeChangedIfHubAlive(this);
}

void CRuleShape::SetPosition(int x, int y)
{
    CShape::SetPosition(x, y);
    ReportShapeChangedIfHubAlive(this);
}

void CRuleShape::Offset(int dx, int dy)
{
    CShape::Offset(dx, dy);
    ReportShapeChangedIfHubAlive(this);
}

void CRuleShape::NotifyChanged()
{
    RebuildLines();
    ReportShapeChangedIfHubAlive(this);
}

int CRuleShape::GetChildCount()
{
    return m_children.GetCount();
}

CShape* CRuleShape::GetChildAt(int index)
{
    return static_cast<CShape*>(m_children.GetAt(index));
}

CShape* CRuleShape::HitTestChild(int x, int y)
{
    return FirstShapeHitAt(m_children, m_children.GetCount(), x, y);
}

void CRuleShape::SetEnds(int x1, int y1, int x2, int y2)
{
    if (m_lines[0] != nullptr) {
        m_lines[0]->SetHead(x1, y1);
        m_lines[0]->SetTail(x2, y2);
    }
    RebuildLines();
    ReportShapeChangedIfHubAlive(this);
}

void CRuleShape::GetEnds(TslPoint* start, TslPoint* end)
{
    const TslPoint head = m_lines[0] != nullptr ? m_lines[0]->GetHead() : TslPoint {};
    const TslPoint tail = m_lines[0] != nullptr ? m_lines[0]->GetTail() : TslPoint {};
    if (start != nullptr)
        *start = head;
    if (end != nullptr)
        *end = tail;
}

void CRuleShape::RebuildLines()
{
    if (m_lines[0] == nullptr)
        return;
    const TslPoint start = m_lines[0]->GetHead();
    const TslPoint end = m_lines[0]->GetTail();
    BuildLines(start.x, start.y, end.x, end.y);
}

int CRuleShape::GetLineCount()
{
    return 5;
}

CLineShape* CRuleShape::GetLineAt(int index)
{
    if (index < 0 || index >= 5)
        return nullptr;
    return m_lines[index];
}

std::string CRuleShape::GetText()
{
    CSystemSetting* settings = GetSystemSetting();
    std::string text;
    GetUnitService()->FormatLength(
        text, GetLength(), settings->GetMeasurementSystem(), settings->GetMeasurementUnit());
    return text;
}

int CRuleShape::GetLength()
{
    if (m_lines[0] == nullptr)
        return 0;
    return RoundHalfAway(std::fabs(m_lines[0]->GetLength()));
}

void CRuleShape::BuildLines(int x1, int y1, int x2, int y2)
{
    const double a = GetVectorAngle(x1, y1, x2, y2);
    TslPoint end { x2, y2 };
    RotatePointsByAngle(x1, y1, -a, &end, 1);
    const int u = end.x;
    const int v = end.y;
    const int dx = kStrokeAlong;
    const int dy = kStrokeAcross;
    TslPoint ends[10] = {
        { x1, y1 },
        { u, v },
        { x1, y1 },
        { x1 + dx, y1 - dy },
        { x1, y1 },
        { x1 + dx, y1 + dy },
        { u, v },
        { u - dx, v - dy },
        { u, v },
        { u - dx, v + dy },
    };
    RotatePointsByAngle(x1, y1, a, ends, 10);
    for (int i = 0; i < 5; ++i) {
        const TslPoint& h = ends[2 * i];
        const TslPoint& t = ends[2 * i + 1];
        if (m_lines[i] == nullptr) {
            m_lines[i] = GetShapeFactory()->CreateLine(h.x, h.y, t.x, t.y, 0.0, this, this);
        } else {
            m_lines[i]->SetHead(h.x, h.y);
            m_lines[i]->SetTail(t.x, t.y);
        }
    }
}

void CRuleShape::BuildHandles()
{
    CLineShape* line = m_lines[0];
    if (line == nullptr)
        return;
    CObjectList sides;
    sides.Add(line);
    const TslPoint head = line->GetHead();
    const TslPoint tail = line->GetTail();
    auto* atHead = new (std::nothrow) CRuleEndHandle(&sides, head.x, head.y, 0, this, this);
    if (atHead != nullptr)
        atHead->SetData(0);
    m_children.Add(atHead);
    auto* atTail = new (std::nothrow) CRuleEndHandle(&sides, tail.x, tail.y, 0, this, this);
    if (atTail != nullptr) {
        atTail->SetPosition(tail.x, tail.y);
        atTail->SetData(1);
    }
    m_children.Add(atTail);
}
