#include "FloorPlan/Command/HoleOwners.h"

#include "FloorPlan/Command/FloorHolesRecutter.h"
#include "FloorPlan/Command/SingleHoleRecutter.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/HoleShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/plan/walls/WallShapeBase.h"

CShape* FindHoleOrFloor(CShape* shape)
{
    for (CShape* up = shape; up != nullptr; up = up->GetParent()) {
        const int type = up->GetType();
        if (type == TSL_SHAPE_HOLE || type == TSL_SHAPE_FLOOR)
            return up;
    }
    return nullptr;
}

CShape* FindFloorOf(CShape* shape)
{
    CShape* found = FindHoleOrFloor(shape);
    return found != nullptr && found->GetType() == TSL_SHAPE_FLOOR ? found : nullptr;
}

int IsHoleOwner(CShape* owner)
{
    return dynamic_cast<CWallShapeBase*>(owner) != nullptr || dynamic_cast<CFloorShape*>(owner) != nullptr
            || dynamic_cast<CCeilingShape*>(owner) != nullptr
        ? 1
        : 0;
}

std::vector<CShape*> GetOwnerHoles(CShape* owner)
{
    std::vector<CShape*> holes;
    if (auto* wall = dynamic_cast<CWallShapeBase*>(owner)) {
        for (int i = 0; i < wall->GetHoleCount(); ++i)
            holes.push_back(wall->GetHoleAt(i));
    } else if (auto* floor = dynamic_cast<CFloorShape*>(owner)) {
        for (int i = 0; i < floor->GetHoleCount(); ++i)
            holes.push_back(floor->GetHoleAt(i));
    } else if (auto* ceiling = dynamic_cast<CCeilingShape*>(owner)) {
        for (int i = 0; i < ceiling->GetHoleCount(); ++i)
            holes.push_back(ceiling->GetHoleAt(i));
    }
    return holes;
}

int AddHoleTo(CShape* owner, CShape* hole)
{
    if (auto* wall = dynamic_cast<CWallShapeBase*>(owner)) {
        auto* typed = dynamic_cast<CHoleShape*>(hole);
        return typed != nullptr ? wall->AddHole(typed) : 0;
    }
    if (auto* floor = dynamic_cast<CFloorShape*>(owner))
        return floor->AddHole(hole);
    if (auto* ceiling = dynamic_cast<CCeilingShape*>(owner))
        return ceiling->AddHole(hole);
    return 0;
}

int RemoveHoleFrom(CShape* owner, CShape* hole)
{
    if (auto* wall = dynamic_cast<CWallShapeBase*>(owner)) {
        auto* typed = dynamic_cast<CHoleShape*>(hole);
        return typed != nullptr ? wall->RemoveHole(typed) : 0;
    }
    if (auto* floor = dynamic_cast<CFloorShape*>(owner))
        return floor->RemoveHole(hole);
    if (auto* ceiling = dynamic_cast<CCeilingShape*>(owner))
        return ceiling->RemoveHole(hole);
    return 0;
}

void RefreshHoleOwner(CShape* owner)
{
    if (auto* floor = dynamic_cast<CFloorShape*>(owner))
        floor->Refresh();
    else if (auto* ceiling = dynamic_cast<CCeilingShape*>(owner))
        ceiling->RebuildHoles();
    else if (owner != nullptr)
        owner->NotifyChanged();
}

void ApplyFreshRecutter(std::unique_ptr<CHoleRecutter>& slot, CShape* found, CShape* applyTo)
{
    std::unique_ptr<CHoleRecutter> fresh;
    if (found != nullptr && found->GetType() == TSL_SHAPE_HOLE)
        fresh = std::make_unique<CSingleHoleRecutter>();
    else if (found != nullptr && found->GetType() == TSL_SHAPE_FLOOR)
        fresh = std::make_unique<CFloorHolesRecutter>();
    if (fresh)
        fresh->Apply(applyTo);
    slot = std::move(fresh);
}
