#include "FloorPlan/Command/SingleHoleRecutter.h"

#include "FloorPlan/Command/AddHoleCommand.h"
#include "FloorPlan/Command/HoleOwners.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeTypes.h"

CSingleHoleRecutter::~CSingleHoleRecutter() = default;

void CSingleHoleRecutter::Apply(CShape* shape)
{
    CShape* hole = FindHoleOrFloor(shape);
    if (hole == nullptr || hole->GetType() != TSL_SHAPE_HOLE)
        return;
    CShape* owner = hole->GetParent();
    if (owner == nullptr || RemoveHoleFrom(owner, hole) == 0)
        return;
    CShapeSet arguments;
    arguments.Add(reinterpret_cast<std::intptr_t>(owner));
    arguments.Add(reinterpret_cast<std::intptr_t>(hole));
    // The earlier command gives up its hole first: it is this one's now.
    m_command.reset(CAddHoleCommand::Create(&arguments));
    if (m_command)
        m_command->Execute();
}

void CSingleHoleRecutter::UndoCut()
{
    if (m_command)
        m_command->Undo();
}

void CSingleHoleRecutter::RedoCut()
{
    if (m_command)
        m_command->Execute();
}
