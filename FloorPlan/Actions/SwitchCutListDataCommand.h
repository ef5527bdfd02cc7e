#pragma once

#include "FloorPlan/Command/Command.h"
#include "core/WorldTypes.h"

class CShapeSet;

// "Switch CutList Data": a click on the switch of the legend's cut list
// (while a layout is shown) turns the list between the roll drops and the
// pieces and counts the cuts again. A click elsewhere changes nothing. Not
// undoable.
class CSwitchCutListDataCommand : public CCommand {
public:
    // Value 0: the address of the clicked world point.
    static CCommand* Create(CShapeSet* arguments);

    explicit CSwitchCutListDataCommand(const TslPoint& point)
        : m_point(point)
    {
    }
    void Execute() override;
    void Undo() override { }
    std::string GetName() override { return "Switch CutList Data"; }
    int IsUndoable() override { return 0; }

    // Value 0 of the arguments as the clicked point; null when there is none.
    static const TslPoint* PointArgument(CShapeSet* arguments);
    // Whether the point lies in the rectangle (right and bottom edges out).
    static bool Contains(const TslRect& rect, const TslPoint& point);

private:
    TslPoint m_point {};
};
