#include "TslModel/WallShape.h"

#include "TslModel/LineShape.h"
#include "TslModel/ShapeTypes.h"

#include <algorithm>

CWallShape::CWallShape(int height, int thickness, CShape* parent, CShape* owner, CLineShape* side)
    : CWallShapeBase(parent, owner)
    , m_height(height)
    , m_thickness(thickness)
    , m_side(side)
{
}

CWallShape::~CWallShape() = default;

int CWallShape::GetType()
{
    return TSL_SHAPE_WALL;
}

TslRect CWallShape::GetBoundingRect()
{
    if (m_side == nullptr)
        return {};
    const TslPoint h = m_side->GetHead();
    const TslPoint t = m_side->GetTail();
    return { std::min(h.x, t.x), std::min(h.y, t.y), std::max(h.x, t.x), std::max(h.y, t.y) };
}

int CWallShape::GetHeight()
{
    return m_height;
}

void CWallShape::SetHeight(int height)
{
    m_height = height;
}

int CWallShape::GetThickness()
{
    return m_thickness;
}

void CWallShape::SetThickness(int thickness)
{
    m_thickness = thickness;
}

int CWallShape::GetUsed()
{
    return m_used;
}

void CWallShape::SetUsed(int used)
{
    m_used = used;
}

int CWallShape::GetVisible()
{
    return m_visible;
}

void CWallShape::SetVisible(int visible)
{
    m_visible = visible;
}

int CWallShape::IsBaseShown()
{
    return m_used;
}

void CWallShape::UpdateWallSection()
{
}

void CWallShape::UpdateDoors()
{
}
