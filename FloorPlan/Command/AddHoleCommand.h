#pragma once

#include "FloorPlan/Command/Command.h"
#include "core/WorldTypes.h"

#include <memory>
#include <vector>

class CHoleCutter;
class CLineShape;
class CPolygonShape;
class CShape;
class CShapeSet;

// "Add Hole": puts a new hole into a wall, floor or ceiling. The new hole
// absorbs the owner's holes it overlaps (their union becomes its outline); on
// a floor a hole that crosses the outline is cut out of it as a notch, and
// the walls along the changed sides are rebuilt. Answers undoable only when
// its last run changed something. Owns the new hole while it is not the
// owner's, the absorbed holes while they are out of the owner, and the sides
// a notch took out (done) or made (undone).
class CAddHoleCommand : public CCommand {
public:
    // Value 0: the owner; 1: the new hole.
    static CCommand* Create(CShapeSet* arguments);

    CAddHoleCommand(CShape* target, CShape* hole);
    ~CAddHoleCommand() override;
    void Execute() override;
    void Undo() override;
    std::string GetName() override { return "Add Hole"; }
    int IsUndoable() override { return m_succeeded; }

private:
    struct CSideCopy {
        CLineShape* side = nullptr;
        TslPoint head {};
        TslPoint tail {};
        double arcHeight = 0.0;
        CShape* parent = nullptr;
        CShape* owner = nullptr;
    };
    bool Merge();
    void PutAbsorbedBack();
    void RestoreHoleOutline();
    void ExecuteOnFloor();
    void UndoOnFloor();
    void RebuildWalls(const std::vector<CSideCopy>& reference);
    std::vector<CSideCopy> RecordSides();
    CPolygonShape* HoleOutline();
    CPolygonShape* FloorOutline();
    void FinishEarlierCut();

    CShape* m_target = nullptr;
    CShape* m_hole = nullptr;
    int m_undone = 0;
    int m_succeeded = 1;
    int m_holeInOwner = 0;
    std::vector<CShape*> m_absorbed;
    // Absorbed holes that an undo refused to put back; freed with the command.
    std::vector<CShape*> m_orphans;
    std::vector<CSideCopy> m_before;
    int m_savedCircle = 0;
    std::vector<CSideCopy> m_after;
    int m_notched = 0;
    // The hole's outline as drawn, for undo and for a merge that fails.
    CPolygonShape* m_savedOutline = nullptr;
    std::unique_ptr<CHoleCutter> m_cutter;
};
