#include "FloorPlan/Command/DeleteHoleCommand.h"

#include "FloorPlan/Command/HoleOwners.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/shapes/HoleCutter.h"
#include "TslModel/shapes/Shape.h"

#include <new>

CCommand* CDeleteHoleCommand::Create(CShapeSet* arguments)
{
    if (arguments == nullptr)
        return nullptr;
    return new (std::nothrow) CDeleteHoleCommand(reinterpret_cast<CShape*>(arguments->GetAt(0)));
}

CDeleteHoleCommand::CDeleteHoleCommand(CShape* hole)
    : m_hole(hole)
    , m_succeeded(hole != nullptr ? 1 : 0)
{
}

CDeleteHoleCommand::~CDeleteHoleCommand()
{
    if (m_hole != nullptr && m_inModel == 0)
        m_hole->Destroy();
}

void CDeleteHoleCommand::Execute()
{
    if (m_hole == nullptr)
        return;
    m_owner = m_hole->GetParent();
    if (IsHoleOwner(m_owner) == 0) {
        m_succeeded = 0;
        return;
    }
    m_succeeded = RemoveHoleFrom(m_owner, m_hole);
    if (m_succeeded != 0)
        m_inModel = 0;
    RefreshHoleOwner(m_owner);
}

void CDeleteHoleCommand::Undo()
{
    if (m_succeeded == 0 || m_owner == nullptr)
        return;
    CObjectList holes;
    for (CShape* h : GetOwnerHoles(m_owner))
        holes.Add(h);
    if (OverlapsAnyShape(&holes, m_hole, nullptr)) {
        m_succeeded = 0;
        return;
    }
    if (AddHoleTo(m_owner, m_hole) != 0)
        m_inModel = 1;
    RefreshHoleOwner(m_owner);
}
