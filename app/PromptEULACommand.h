#pragma once

#include "FloorPlan/Command/Command.h"

class CShapeSet;

// "PromptEULA": shows the software license. Nothing is changed, so nothing
// is kept for undo.
class CPromptEULACommand : public CCommand {
public:
    static CCommand* Create(CShapeSet* arguments);
    // Adds the command to the command manager's table.
    static void Register();

    void Execute() override;
    void Undo() override { }
    std::string GetName() override { return "PromptEULA"; }
    int IsUndoable() override { return 0; }
};
