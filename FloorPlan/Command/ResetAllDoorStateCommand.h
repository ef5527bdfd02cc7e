#pragma once

#include "FloorPlan/Command/Command.h"

class CShapeSet;

// "Reset All Door State": gives every door of every room on every floor
// layer the ignore-door-area setting, and has the floors of the rooms drawn
// and estimated again. Doors that already have it are not told. Not
// undoable; its name is empty.
class CResetAllDoorStateCommand : public CCommand {
public:
    // Value 0: the ignore-door-area setting.
    static CCommand* Create(CShapeSet* arguments);

    explicit CResetAllDoorStateCommand(int ignoreArea)
        : m_ignoreArea(ignoreArea)
    {
    }
    void Execute() override;
    void Undo() override { }
    std::string GetName() override { return {}; }
    int IsUndoable() override { return 0; }

private:
    int m_ignoreArea = 0;
};
