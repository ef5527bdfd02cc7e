#include "FloorPlan/Command/MoveShapesCommand.h"

#include "FloorPlan/Command/CommandSupport.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeTypes.h"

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

void CMoveShapesCommand::ResolveTargets()
{
    std::vector<CShape*> targets;
    auto once = [&targets](CShape* shape) {
        for (CShape* listed : targets) {
            if (listed == shape)
                return;
        }
        targets.push_back(shape);
    };
    for (int i = 0; i < m_shapes.GetCount(); ++i) {
        auto* shape = static_cast<CShape*>(m_shapes.GetAt(i));
        if (shape == nullptr)
            continue;
        CShape* owner = shape->GetOwner();
        if (owner == nullptr)
            once(shape);
        else if (IsListed(owner) != 0)
            continue;
        else if (shape->GetType() != TSL_SHAPE_COMMENT)
            once(owner);
        else
            once(shape);
    }
    m_shapes.RemoveAll();
    for (CShape* target : targets)
        m_shapes.Add(target);
}

void CMoveShapesCommand::MoveTargets(int dx, int dy)
{
    for (int i = 0; i < m_shapes.GetCount(); ++i)
        static_cast<CShape*>(m_shapes.GetAt(i))->Offset(dx, dy);
}

void CMoveShapesCommand::Execute()
{
    if (m_moved == 0)
        return;
    // Worked out on the first run only. From then on the list holds what is
    // really moved, each shape once: a door or wall that moved its room may
    // be destroyed later (a dropped dock-door copy, a wall whose side left
    // the outline), while the room stays for the history to move back.
    if (m_resolved == 0) {
        // A part whose top-level owner is listed as well moves with the owner.
        for (bool pruned = true; pruned;) {
            pruned = false;
            for (int i = 0; i < m_shapes.GetCount(); ++i) {
                auto* shape = static_cast<CShape*>(m_shapes.GetAt(i));
                CShape* owner = shape != nullptr ? shape->GetOwner() : nullptr;
                if (owner != nullptr && owner != shape && IsListed(owner) != 0
                    && owner->GetOwner() == nullptr) {
                    m_shapes.RemoveAt(i);
                    pruned = true;
                    break;
                }
            }
        }
        ResolveTargets();
        m_resolved = 1;
    }
    MoveTargets(m_dx, m_dy);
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
    MoveTargets(-m_dx, -m_dy);
    if (m_dockDoorFlag == 1)
        RunDockDoorStep();
}
