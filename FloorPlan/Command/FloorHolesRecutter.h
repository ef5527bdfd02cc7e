#pragma once

#include "FloorPlan/Command/Command.h"
#include "FloorPlan/Command/HoleRecutter.h"

#include <memory>
#include <vector>

// Takes every hole out of a floor and adds each again against the floor's
// new outline. Owns the "Add Hole" commands it made.
class CFloorHolesRecutter : public CHoleRecutter {
public:
    ~CFloorHolesRecutter() override;
    void Apply(CShape* shape) override;
    void UndoCut() override;
    void RedoCut() override;
    void RefreshWalls(CLineShape** sides, int count) override;

private:
    std::vector<std::unique_ptr<CCommand>> m_commands;
};
