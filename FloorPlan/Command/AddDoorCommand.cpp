#include "FloorPlan/Command/AddDoorCommand.h"

#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/walls/WallShapeBase.h"

#include <new>

CCommand* CAddDoorCommand::Create(CShapeSet* arguments)
{
    if (arguments == nullptr)
        return nullptr;
    return new (std::nothrow) CAddDoorCommand(
        reinterpret_cast<CShape*>(arguments->GetAt(0)), reinterpret_cast<CShape*>(arguments->GetAt(1)));
}

CAddDoorCommand::CAddDoorCommand(CShape* host, CShape* opening)
    : m_host(host)
    , m_opening(opening)
{
}

CAddDoorCommand::~CAddDoorCommand()
{
    if (m_ownsOpening != 0 && m_opening != nullptr)
        m_opening->Destroy();
}

void CAddDoorCommand::Execute()
{
    auto* wall = dynamic_cast<CWallShapeBase*>(m_host);
    auto* door = dynamic_cast<CDoorShape*>(m_opening);
    if (wall == nullptr || door == nullptr) {
        m_ownsOpening = m_opening != nullptr ? 1 : 0;
        return;
    }
    wall->AddDoor(door, nullptr);
    m_ownsOpening = 0;
}
