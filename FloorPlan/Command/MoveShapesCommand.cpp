#include "FloorPlan/Command/MoveShapesCommand.h"

#include "FloorPlan/Command/CommandSupport.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/Shape.h"
#include "TslModel/ShapeTypes.h"

#include <new>
#include <vector>

CCommand* CMoveShapesCommand::Create(CShapeSet* arguments)
{
    if (arguments == nullptr)
        return nullptr;
    const auto dx = static_cast<int>(arguments->GetAt(0));
    const auto dy = static_cast<int>(arguments->GetAt(1));
    const auto* flag = reinterpret_cast<const int*>(arguments->GetAt(2));
    return new (std::nothrow) CMoveShapesCommand(nullptr, dx, dy, flag != nullptr ? *flag : 0);
}

CMoveShapesCommand::CMoveShapesCommand(CObjectList* shapes, int dx, int dy, int dockDoorFlag)
    : m_dx(dx)
    , m_dy(dy)
    , m_moved(dx != 0 || dy != 0 ? 1 : 0)
    , m_dockDoorFlag(dockDoorFlag)
{
    if (shapes != nullptr) {
        shapes->CopyTo(&m_shapes);
        return;
    }
    for (CShape* selected : GetSelectedShapes())
        m_shapes.Add(selected);
}

int CMoveShapesCommand::IsListed(CShape* shape)
{
    return shape != nullptr && m_shapes.Find(shape) >= 0 ? 1 : 0;
}

void CMoveShapesCommand::MoveListed(int dx, int dy)
{
    std::vector<CShape*> moved;
    auto moveOnce = [&](CShape* shape) {
        for (CShape* done : moved) {
            if (done == shape)
                return;
        }
        shape->Offset(dx, dy);
        moved.push_back(shape);
    };
    for (int i = 0; i < m_shapes.GetCount(); ++i) {
        auto* shape = static_cast<CShape*>(m_shapes.GetAt(i));
        if (shape == nullptr)
            continue;
        CShape* owner = shape->GetOwner();
        if (owner == nullptr)
            moveOnce(shape);
        else if (IsListed(owner) != 0)
            continue;
        else if (shape->GetType() != TSL_SHAPE_COMMENT)
            moveOnce(owner);
        else
            moveOnce(shape);
    }
}

void CMoveShapesCommand::Execute()
{
    if (m_moved == 0)
        return;
    // A part whose top-level owner is listed as well moves with the owner.
    for (bool pruned = true; pruned;) {
        pruned = false;
        for (int i = 0; i < m_shapes.GetCount(); ++i) {
            auto* shape = static_cast<CShape*>(m_shapes.GetAt(i));
            CShape* owner = shape != nullptr ? shape->GetOwner() : nullptr;
            if (owner != nullptr && owner != shape && IsListed(owner) != 0 && owner->GetOwner() == nullptr) {
                m_shapes.RemoveAt(i);
                pruned = true;
                break;
            }
        }
    }
    MoveListed(m_dx, m_dy);
    // Images are moved here but never moved back.
    for (int i = 0; i < m_shapes.GetCount(); ++i) {
        auto* shape = static_cast<CShape*>(m_shapes.GetAt(i));
        if (shape != nullptr && shape->GetType() == TSL_SHAPE_BACKGROUNDIMAGE) {
            m_shapes.RemoveAt(i);
            --i;
        }
    }
    if (m_dockDoorFlag == 1)
        RunDockDoorStep();
}

void CMoveShapesCommand::Undo()
{
    if (m_moved == 0 || m_shapes.GetCount() == 0)
        return;
    MoveListed(-m_dx, -m_dy);
    if (m_dockDoorFlag == 1)
        RunDockDoorStep();
}
