#pragma once

#include "FloorPlan/Command/Command.h"

class CShape;
class CShapeSet;
class CWindowShape;

// "Add Window": attaches a window made by the window tool to the wall that hosts
// it. Not undoable: the manager runs it and deletes it at once. The host and
// the window are borrowed (the window becomes the wall's).
class CAddWindowCommand : public CCommand {
public:
    // Value 0: the host wall; 1: the window.
    static CCommand* Create(CShapeSet* arguments);

    CAddWindowCommand(CShape* host, CShape* opening);
    ~CAddWindowCommand() override;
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
