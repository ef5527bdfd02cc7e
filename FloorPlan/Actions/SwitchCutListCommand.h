#pragma once

#include "FloorPlan/Command/Command.h"
#include "core/WorldTypes.h"

class CShapeSet;

// "Switch CutList": a click on a material of the legend's material line
// shows that material's layout (estimating it first when the cache has
// none). A click elsewhere, or on the material shown, changes nothing. Not
// undoable.
class CSwitchCutListCommand : public CCommand {
public:
    // Value 0: the address of the clicked world point.
    static CCommand* Create(CShapeSet* arguments);

    explicit CSwitchCutListCommand(const TslPoint& point)
        : m_point(point)
    {
    }
    void Execute() override;
    void Undo() override { }
    std::string GetName() override { return "Switch CutList"; }
    int IsUndoable() override { return 0; }

    // Enters this command and "Switch CutList Data" in the command manager.
    static void Register();

private:
    TslPoint m_point {};
};
