#include "FloorPlan/Command/DeleteCeilingCommand.h"

#include "TslModel/plan/CeilingShape.h"
#include "TslModel/document/ModelManager.h"

#include <vector>

CDeleteCeilingCommand::CDeleteCeilingCommand(CShape* ceiling)
    : m_ceiling(ceiling)
{
}

CDeleteCeilingCommand::~CDeleteCeilingCommand()
{
    // Undo empties the list, so these are holes the model no longer holds.
    for (int i = 0; i < m_removedHoles.GetCount(); ++i)
        static_cast<CShape*>(m_removedHoles.GetAt(i))->Destroy();
}

void CDeleteCeilingCommand::Execute()
{
    auto* ceiling = dynamic_cast<CCeilingShape*>(m_ceiling);
    if (ceiling == nullptr)
        return;
    GetModelManager()->Deselect(ceiling);
    // A ceiling already out of use is left alone both ways, so that undo
    // never puts in use a ceiling that was not.
    if (m_active != 0 || ceiling->GetUsed() == 0)
        return;
    m_active = 1;
    ceiling->SetUsed(0);
    // Taking a hole off shortens the ceiling's list, so walk a copy of it.
    std::vector<CShape*> holes;
    for (int i = 0; i < ceiling->GetHoleCount(); ++i)
        holes.push_back(ceiling->GetHoleAt(i));
    for (CShape* hole : holes) {
        if (hole != nullptr && ceiling->KeepsHole(hole) == 0 && ceiling->RemoveHole(hole) != 0)
            m_removedHoles.Add(hole);
    }
}

void CDeleteCeilingCommand::Undo()
{
    auto* ceiling = dynamic_cast<CCeilingShape*>(m_ceiling);
    if (ceiling == nullptr || m_active == 0)
        return;
    m_active = 0;
    ceiling->SetUsed(1);
    ceiling->NotifyChanged();
    // The ceiling may answer 1 for a hole it did not take (one that would now
    // split it); such a hole stays with the command, which frees it, rather
    // than belonging to no one.
    CObjectList refused;
    for (int i = 0; i < m_removedHoles.GetCount(); ++i) {
        auto* hole = static_cast<CShape*>(m_removedHoles.GetAt(i));
        ceiling->AddHole(hole);
        bool taken = false;
        for (int h = 0; h < ceiling->GetHoleCount() && !taken; ++h)
            taken = ceiling->GetHoleAt(h) == hole;
        if (!taken)
            refused.Add(hole);
    }
    m_removedHoles.RemoveAll();
    refused.CopyTo(&m_removedHoles);
}
