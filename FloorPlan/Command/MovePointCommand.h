#pragma once

#include "FloorPlan/Command/Command.h"
#include "FloorPlan/Command/SideSnapshot.h"
#include "core/WorldTypes.h"

#include <memory>
#include <vector>

class CHoleRecutter;
class CShape;
class CLineShape;
class CShapeSet;

// "Move Point": moves a corner shared by several outline sides (the end of
// one, the start of the next, or a rule's end) to a new point. Undo puts the
// corner and the sides' arc heights back as they were when the command was
// made. Owns its lists, never the sides.
class CMovePointCommand : public CCommand {
public:
    // Value 0: new x; 1: new y; then pairs from index 2: end flag (0: the
    // point is the side's end, otherwise its start), side.
    static CCommand* Create(CShapeSet* arguments);

    CMovePointCommand(int x, int y);
    ~CMovePointCommand() override;
    void AddSide(CLineShape* side, int endFlag);
    void Execute() override;
    void Undo() override;
    std::string GetName() override { return "Move Point"; }
    int IsUndoable() override { return m_valid; }

private:
    struct CSide {
        CLineShape* side = nullptr;
        double arcHeight = 0.0;
        int endFlag = 0;
    };
    std::vector<CSide> m_sides;
    TslPoint m_new {};
    TslPoint m_old {};
    int m_valid = 1;
    CSideSnapshot m_snapshot;
    std::unique_ptr<CHoleRecutter> m_recutter;

    void RefreshWalls();
    void RefreshOwner(CShape* owner);
};
