#include "FloorPlan/Command/DeleteCeilingCommand.h"

#include "TslModel/CeilingShape.h"
#include "TslModel/ModelManager.h"

CDeleteCeilingCommand::CDeleteCeilingCommand(CShape* ceiling)
    : m_ceiling(ceiling)
{
}

void CDeleteCeilingCommand::Execute()
{
    if (auto* ceiling = dynamic_cast<CCeilingShape*>(m_ceiling)) {
        ceiling->SetUsed(0);
        GetModelManager()->Deselect(ceiling);
    }
}

void CDeleteCeilingCommand::Undo()
{
    if (auto* ceiling = dynamic_cast<CCeilingShape*>(m_ceiling)) {
        ceiling->SetUsed(1);
        ceiling->NotifyChanged();
    }
}
