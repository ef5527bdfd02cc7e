#include "FloorPlan/Command/RotateShapesCommand.h"

#include "FloorPlan/Command/CommandSupport.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

const double kQuarterTurn = std::asin(1.0);

int IsEditableImage(CShape* shape)
{
    auto* image = dynamic_cast<CModelBackgroundImage*>(shape);
    return image != nullptr && image->GetMovable() != 0 ? 1 : 0;
}

} // namespace

CCommand* CRotateShapesCommand::Create(CShapeSet* arguments)
{
    if (arguments == nullptr)
        return nullptr;
    const int count = arguments->GetCount();
    const auto direction = static_cast<int>(arguments->GetAt(0));
    CObjectList* shapes = count == 1 ? nullptr : reinterpret_cast<CObjectList*>(arguments->GetAt(1));
    double angle = kQuarterTurn;
    if (count == 3) {
        if (const auto* given = reinterpret_cast<const double*>(arguments->GetAt(2)))
            angle = *given;
    }
    return new (std::nothrow) CRotateShapesCommand(shapes, direction, angle);
}

CRotateShapesCommand::CRotateShapesCommand(CObjectList* shapes, int direction, double angle)
    : m_angle(direction != 0 ? angle : -angle)
{
    if (shapes != nullptr) {
        shapes->CopyTo(&m_shapes);
        return;
    }
    for (CShape* selected : GetSelectedShapes()) {
        if (selected->GetType() == TSL_SHAPE_BACKGROUNDIMAGE && IsEditableImage(selected) == 0)
            continue;
        m_shapes.Add(selected);
    }
}

int CRotateShapesCommand::IsRotatable(CShape* shape)
{
    if (shape == nullptr)
        return 0;
    const int type = shape->GetType();
    if (type >= TSL_SHAPE_ROOM && type <= TSL_SHAPE_FREEDRAWROOM)
        return 1;
    if (type == TSL_SHAPE_RULE || type == TSL_SHAPE_BACKGROUNDIMAGE)
        return 1;
    return type == TSL_SHAPE_COMMENT && shape->GetOwner() == nullptr ? 1 : 0;
}

TslPoint CRotateShapesCommand::ComputeCentre()
{
    bool any = false;
    TslRect all {};
    for (int i = 0; i < m_shapes.GetCount(); ++i) {
        auto* shape = static_cast<CShape*>(m_shapes.GetAt(i));
        if (IsRotatable(shape) == 0)
            continue;
        all = any ? UniteRects(all, shape->GetBoundingRect()) : shape->GetBoundingRect();
        any = true;
    }
    if (!any)
        return { 0, 0 };
    return { (all.left + all.right) / 2, (all.top + all.bottom) / 2 };
}

void CRotateShapesCommand::TurnAll(double angle, TslPoint centre)
{
    for (int i = 0; i < m_shapes.GetCount(); ++i) {
        auto* shape = static_cast<CShape*>(m_shapes.GetAt(i));
        if (IsRotatable(shape) == 0)
            continue;
        shape->Rotate(angle, centre.x, centre.y);
        // The room's parts (floor, walls, ceiling) follow through the room's
        // own notification.
        if (shape->GetType() >= TSL_SHAPE_ROOM && shape->GetType() <= TSL_SHAPE_FREEDRAWROOM)
            shape->NotifyChanged();
    }
}

void CRotateShapesCommand::NotifyRooms()
{
    for (int i = 0; i < m_shapes.GetCount(); ++i) {
        auto* shape = static_cast<CShape*>(m_shapes.GetAt(i));
        if (shape != nullptr && shape->GetType() >= TSL_SHAPE_ROOM && shape->GetType() <= TSL_SHAPE_FREEDRAWROOM)
            shape->NotifyChanged();
    }
}

void CRotateShapesCommand::Execute()
{
    // What is not turned is never looked at again: a selected door may be a
    // dock-door copy that a later step destroys while this command is kept.
    for (int i = 0; i < m_shapes.GetCount(); ++i) {
        if (IsRotatable(static_cast<CShape*>(m_shapes.GetAt(i))) == 0) {
            m_shapes.RemoveAt(i);
            --i;
        }
    }
    m_centre = ComputeCentre();
    m_before.Clear();
    for (int i = 0; i < m_shapes.GetCount(); ++i)
        static_cast<CShape*>(m_shapes.GetAt(i))->KeepTurnState(m_before);
    TurnAll(m_angle, m_centre);
    for (int i = 0; i < m_shapes.GetCount(); ++i) {
        auto* shape = static_cast<CShape*>(m_shapes.GetAt(i));
        if (shape != nullptr && shape->GetType() == TSL_SHAPE_BACKGROUNDIMAGE) {
            m_shapes.RemoveAt(i);
            --i;
        }
    }
}

void CRotateShapesCommand::Undo()
{
    m_before.StartRestore();
    for (int i = 0; i < m_shapes.GetCount(); ++i)
        static_cast<CShape*>(m_shapes.GetAt(i))->KeepTurnState(m_before);
    NotifyRooms();
}
