#pragma once

#include "FloorPlan/Command/Command.h"
#include "FloorPlan/Command/HoleRecutter.h"

#include <memory>

// Re-adds one hole to its owner, so that it merges with the holes it now
// overlaps. Owns the "Add Hole" command it made.
class CSingleHoleRecutter : public CHoleRecutter {
public:
    ~CSingleHoleRecutter() override;
    void Apply(CShape* shape) override;
    void UndoCut() override;
    void RedoCut() override;

private:
    std::unique_ptr<CCommand> m_command;
};
