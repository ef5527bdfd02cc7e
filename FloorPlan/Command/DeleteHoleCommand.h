#pragma once

#include "FloorPlan/Command/Command.h"

class CShape;
class CShapeSet;

// "delete hole": takes a hole out of its wall, floor or ceiling. Undo puts it
// back unless another hole now covers the place. Owns the hole while it is
// out of its owner.
class CDeleteHoleCommand : public CCommand {
public:
    // Value 0: the hole.
    static CCommand* Create(CShapeSet* arguments);

    explicit CDeleteHoleCommand(CShape* hole);
    ~CDeleteHoleCommand() override;
    void Execute() override;
    void Undo() override;
    std::string GetName() override { return "delete hole"; }
    int IsUndoable() override { return m_succeeded; }

private:
    CShape* m_hole = nullptr;
    CShape* m_owner = nullptr;
    int m_succeeded = 0;
    int m_inModel = 1;
};
