#include "FloorPlan/Command/MoveCircleHandleCommand.h"

#include "FloorPlan/Command/HoleOwners.h"
#include "FloorPlan/Command/HoleRecutter.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <cmath>
#include <new>

CCommand* CMoveCircleHandleCommand::Create(CShapeSet* arguments)
{
    if (arguments == nullptr)
        return nullptr;
    const auto* centre = reinterpret_cast<const TslPoint*>(arguments->GetAt(0));
    const auto* oldHeight = reinterpret_cast<const double*>(arguments->GetAt(1));
    const auto* radius = reinterpret_cast<const int*>(arguments->GetAt(2));
    auto* circle = reinterpret_cast<CPolygonShape*>(arguments->GetAt(3));
    // Only a ring of four sides is a circle this command can resize.
    if (centre == nullptr || oldHeight == nullptr || radius == nullptr || circle == nullptr
        || circle->GetSideCount() != 4)
        return nullptr;
    return new (std::nothrow) CMoveCircleHandleCommand(*centre, *oldHeight, *radius, circle);
}

CMoveCircleHandleCommand::CMoveCircleHandleCommand(
    TslPoint centre, double oldArcHeight, int radius, CPolygonShape* circle)
    : m_centre(centre)
    , m_oldArcHeight(oldArcHeight)
    , m_radius(radius)
{
    for (int i = 0; i < 4; ++i) {
        m_sides[i] = circle->GetSideAt(i);
        m_oldCorners[i] = m_sides[i]->GetHead();
    }
}

CMoveCircleHandleCommand::~CMoveCircleHandleCommand() = default;

void CMoveCircleHandleCommand::PlaceSides(const TslPoint corners[4], double arcHeight)
{
    for (int i = 0; i < 4; ++i) {
        const TslPoint from = corners[i];
        const TslPoint to = corners[(i + 1) % 4];
        m_sides[i]->SetHead(from.x, from.y);
        m_sides[i]->SetTail(to.x, to.y);
        m_sides[i]->SetArcHeight(arcHeight);
    }
    if (CShape* owner = m_sides[0]->GetOwner())
        owner->NotifyChanged();
}

void CMoveCircleHandleCommand::Execute()
{
    const double s = std::sin(std::asin(1.0) * 0.5);
    const int d = static_cast<int>(s * m_radius);
    const double height = (s - 1.0) * m_radius;
    const int cx = m_centre.x;
    const int cy = m_centre.y;
    const TslPoint corners[4]
        = { { cx - d, cy - d }, { cx + d, cy - d }, { cx + d, cy + d }, { cx - d, cy + d } };
    PlaceSides(corners, height);
    CShape* polygon = m_sides[0]->GetParent();
    CShape* above = polygon != nullptr ? polygon->GetParent() : nullptr;
    if (above == nullptr)
        return;
    if (above->GetType() == TSL_SHAPE_HOLE)
        ApplyFreshRecutter(m_recutter, above, above);
    else
        ApplyFreshRecutter(m_recutter, FindHoleOrFloor(m_sides[0]), m_sides[0]);
}

void CMoveCircleHandleCommand::Undo()
{
    if (m_recutter)
        m_recutter->UndoCut();
    PlaceSides(m_oldCorners, m_oldArcHeight);
    if (m_recutter)
        m_recutter->RedoCut();
}
