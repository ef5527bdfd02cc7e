#pragma once

#include "FloorPlan/Command/Command.h"

#include <memory>

class CShape;
class CShapeSet;
class CSingleHoleRecutter;

// "Move Hole": moves a hole by an offset and adds it to its owner again, so
// that it merges with the holes it now overlaps; undo separates them again
// and puts the hole back. The hole is borrowed; the re-cutter is owned.
class CMoveHoleCommand : public CCommand {
public:
    // Value 0: the hole; 1: address of the offset (TslPoint).
    static CCommand* Create(CShapeSet* arguments);

    CMoveHoleCommand(CShape* hole, int dx, int dy);
    ~CMoveHoleCommand() override;
    void Execute() override;
    void Undo() override;
    std::string GetName() override { return "Move Hole"; }
    int IsUndoable() override { return m_valid; }

private:
    CShape* m_hole = nullptr;
    int m_dx = 0;
    int m_dy = 0;
    int m_valid = 1;
    int m_undone = 0;
    std::unique_ptr<CSingleHoleRecutter> m_recutter;
};
