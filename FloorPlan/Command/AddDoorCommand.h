#pragma once

#include "FloorPlan/Command/Command.h"

class CShape;
class CShapeSet;
class CDoorShape;

// "Add Door": attaches a door made by the door tool to the wall that hosts
// it. Not undoable: the manager runs it and deletes it at once. The host and
// the door are borrowed (the door becomes the wall's).
class CAddDoorCommand : public CCommand {
public:
    // Value 0: the host wall; 1: the door.
    static CCommand* Create(CShapeSet* arguments);

    CAddDoorCommand(CShape* host, CShape* opening);
    ~CAddDoorCommand() override;
    void Execute() override;
    void Undo() override { }
    std::string GetName() override { return ""; }
    int IsUndoable() override { return 0; }

private:
    CShape* m_host = nullptr;
    CShape* m_opening = nullptr;
    // Set when no wall took the opening: nobody else holds it then.
    int m_ownsOpening = 0;
};
