#include "FloorPlan/Command/AddWindowCommand.h"

#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallShapeBase.h"
#include "TslModel/plan/walls/WindowShape.h"

#include <new>

CCommand* CAddWindowCommand::Create(CShapeSet* arguments)
{
    if (arguments == nullptr)
        return nullptr;
    return new (std::nothrow) CAddWindowCommand(
        reinterpret_cast<CShape*>(arguments->GetAt(0)), reinterpret_cast<CShape*>(arguments->GetAt(1)));
}

CAddWindowCommand::CAddWindowCommand(CShape* host, CShape* opening)
    : m_host(host)
    , m_opening(opening)
{
}

CAddWindowCommand::~CAddWindowCommand()
{
    if (m_ownsOpening != 0 && m_opening != nullptr)
        m_opening->Destroy();
}

void CAddWindowCommand::Execute()
{
    auto* wall = dynamic_cast<CWallShapeBase*>(m_host);
    auto* window = dynamic_cast<CWindowShape*>(m_opening);
    if (wall == nullptr || window == nullptr) {
        m_ownsOpening = m_opening != nullptr ? 1 : 0;
        return;
    }
    wall->AddWindow(window);
    m_ownsOpening = 0;
    // The room redraws its floor and walls round the new window at once, and
    // its floor is brought up to date again when next asked for.
    if (CShape* room = m_host->GetOwner()) {
        if (auto* owner = dynamic_cast<CRoomShape*>(room))
            owner->SetFloorUpdatePending(1);
        room->NotifyChanged();
    }
}
