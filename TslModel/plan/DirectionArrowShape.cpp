#include "TslModel/plan/DirectionArrowShape.h"
#include "TslModel/shapes/TurnRecord.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <algorithm>
#include <new>
#include <vector>

CDirectionArrowShape::CDirectionArrowShape(int direction, CShape* parent)
    : CShape(parent, nullptr)
{
    // The arrow sits at (0, 0) relative to its parent; the lines are made at
    // their points relative to the arrow.
    const TslPoint at = GetAbsolutePosition();
    static constexpr int kPoints[3][4] = {
        { 0, 800, 3200, 800 },
        { 2300, 0, 3200, 800 },
        { 2300, 1600, 3200, 800 },
    };
    for (int i = 0; i < 3; ++i) {
        const int* p = kPoints[i];
        m_lines[i] = GetShapeFactory()->CreateLine(
            at.x + p[0], at.y + p[1], at.x + p[2], at.y + p[3], 0.0, nullptr, this);
    }
    SetDirection(direction);
}

CDirectionArrowShape::~CDirectionArrowShape()
{
    for (CLineShape*& line : m_lines) {
        DestroyChild(line);
        line = nullptr;
    }
}

double CDirectionArrowShape::GetDirectionAngle(int direction)
{
    const double pi = Pi();
    switch (direction) {
    case 0:
        return -pi / 2.0;
    case 2:
        return pi / 4.0;
    case 3:
        return pi / 2.0;
    case 4:
        return 3.0 * pi / 4.0;
    case 5:
        return pi;
    case 6:
        return -3.0 * pi / 4.0;
    case 7:
        return -pi / 4.0;
    default:
        return 0.0;
    }
}

int CDirectionArrowShape::OnNotify(CShape*, int)
{
    return 1;
}

int CDirectionArrowShape::IsTransient()
{
    return 0;
}

int CDirectionArrowShape::GetType()
{
    return TSL_SHAPE_DIRECTIONARROW;
}

TslRect CDirectionArrowShape::GetBoundingRect()
{
    std::vector<TslPoint> ends;
    for (CLineShape* line : m_lines) {
        if (line == nullptr)
            continue;
        ends.push_back(line->GetHead());
        ends.push_back(line->GetTail());
    }
    return BoundsOfPoints(ends.data(), static_cast<int>(ends.size()));
}

CShape* CDirectionArrowShape::HitTest(int x, int y)
{
    for (CLineShape* line : m_lines) {
        if (line != nullptr && line->HitTest(x, y) != nullptr)
            return this;
    }
    return nullptr;
}

void CDirectionArrowShape::GetOutlinePoints(TslPoint*, int, int* count)
{
    if (count != nullptr)
        *count = 0;
}

CShape* CDirectionArrowShape::Clone(CShape*, CShape*)
{
    return nullptr;
}

void CDirectionArrowShape::MirrorX(int x, int y)
{
    CShape::MirrorX(x, y);
    const TslPoint at = GetAbsolutePosition();
    for (CLineShape* line : m_lines) {
        if (line != nullptr)
            line->MirrorX(at.x, at.y);
    }
}

void CDirectionArrowShape::MirrorY(int x, int y)
{
    CShape::MirrorY(x, y);
    const TslPoint at = GetAbsolutePosition();
    for (CLineShape* line : m_lines) {
        if (line != nullptr)
            line->MirrorY(at.x, at.y);
    }
}

void CDirectionArrowShape::Rotate(double angle, int cx, int cy)
{
    // The lines ride along with the arrow's position; turning each about
    // the arrow's new place completes a rigid turn about (cx, cy).
    CShape::Rotate(angle, cx, cy);
    const TslPoint at = GetAbsolutePosition();
    for (CLineShape* line : m_lines) {
        if (line != nullptr)
            line->Rotate(angle, at.x, at.y);
    }
}

void CDirectionArrowShape::KeepTurnState(CTurnRecord& record)
{
    CShape::KeepTurnState(record);
    for (CLineShape* line : m_lines) {
        if (line != nullptr)
            line->KeepTurnState(record);
    }
}

void CDirectionArrowShape::NotifyChanged()
{
}

int CDirectionArrowShape::GetDirection()
{
    return m_direction;
}

void CDirectionArrowShape::SetDirection(int direction)
{
    if (direction == m_direction)
        return;
    if (m_lines[0] != nullptr) {
        const TslPoint centre = m_lines[0]->GetMidPoint();
        Rotate(GetDirectionAngle(m_direction), centre.x, centre.y);
        Rotate(-GetDirectionAngle(direction), centre.x, centre.y);
    }
    m_direction = direction;
}

int CDirectionArrowShape::GetLineCount()
{
    return 3;
}

CLineShape* CDirectionArrowShape::GetLine(int index)
{
    if (index < 0 || index >= 3)
        return nullptr;
    return m_lines[index];
}

CDirectionArrowShape* CDirectionArrowShape::Duplicate()
{
    auto* copy = new (std::nothrow) CDirectionArrowShape(m_direction, m_parent);
    if (copy == nullptr)
        return nullptr;
    copy->m_data = m_data;
    copy->m_x = m_x;
    copy->m_y = m_y;
    copy->m_owner = m_owner;
    return copy;
}
