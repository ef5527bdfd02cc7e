#pragma once

#include "FloorPlan/Command/Command.h"
#include "FloorPlan/Command/SideSnapshot.h"

#include <memory>
#include <vector>

class CHoleRecutter;
class CLineShape;
class CShapeSet;

// "Move Side": shifts whole outline sides by an offset each, dragging the
// adjacent ends of their neighbours along. It refuses to touch a side that
// another edit has changed since this command last did (and stops there,
// clearing its valid flag). Owns its lists, never the sides.
class CMoveSideCommand : public CCommand {
public:
    // Groups of five per moved side: dx, dy, moved side, previous side, next
    // side.
    static CCommand* Create(CShapeSet* arguments);

    CMoveSideCommand();
    ~CMoveSideCommand() override;

    void AddSide(int dx, int dy, CLineShape* side, CLineShape* previous, CLineShape* next);
    void Execute() override;
    void Undo() override;
    std::string GetName() override { return "Move Side"; }
    int IsUndoable() override { return 1; }
    int IsValid() const { return m_valid; }

private:
    struct CMoved {
        CLineShape* side = nullptr;
        CLineShape* previous = nullptr;
        CLineShape* next = nullptr;
        double arcHeights[3] {};
        int dx = 0;
        int dy = 0;
    };
    bool Unchanged(const CMoved& m) const;
    void Shift(CMoved& m, int dx, int dy, bool restoreNeighbourArcs);

    std::vector<CMoved> m_sides;
    int m_valid = 1;
    CSideSnapshot m_snapshot;
    std::unique_ptr<CHoleRecutter> m_recutter;

    void RefreshWalls();
};
