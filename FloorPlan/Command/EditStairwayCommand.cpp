#include "FloorPlan/Command/EditStairwayCommand.h"

#include "TslModel/plan/StairwayFloorShape.h"
#include "TslModel/plan/StairwayShape.h"

CStairwayProperties CStairwayProperties::Read(CStairwayShape* stairway)
{
    CStairwayProperties values;
    if (stairway == nullptr)
        return values;
    values.tread = stairway->GetLength();
    values.riser = stairway->GetHeight();
    values.width = stairway->GetWidth();
    values.steps = stairway->GetStairs();
    values.name = stairway->GetName();
    values.additionalInfo = stairway->GetAdditionMessage();
    if (CStairwayFloorShape* floor = stairway->GetStairFloor()) {
        values.direction = floor->GetDirection();
        values.material = floor->GetMaterial();
    }
    return values;
}

void CStairwayProperties::Apply(CStairwayShape* stairway) const
{
    if (stairway == nullptr)
        return;
    if (CStairwayFloorShape* floor = stairway->GetStairFloor()) {
        floor->SetStepHeight(riser);
        floor->SetStepLength(tread);
        floor->SetStairCount(steps);
        floor->SetWidth(width);
        floor->SetDirection(direction);
        floor->SetMaterial(material);
    }
    stairway->Rename(name);
    stairway->SetAdditionMessage(additionalInfo);
    stairway->NotifyChanged();
}

CEditStairwayCommand::CEditStairwayCommand(
    CStairwayShape* stairway, CStairwayProperties before, CStairwayProperties after)
    : m_stairway(stairway)
    , m_before(std::move(before))
    , m_after(std::move(after))
{
}
