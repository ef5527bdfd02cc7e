#pragma once

#include "FloorPlan/Command/Command.h"

#include <string>

class CMaterial;
class CStairwayShape;

// What the Stairway Properties dialog edits of one stairway.
struct CStairwayProperties {
    int tread = 0;
    int riser = 0;
    int width = 0;
    int steps = 0;
    std::string name;
    std::string additionalInfo;
    // The layout direction code of the stair floor (1 horizontal, 0 vertical).
    int direction = 0;
    CMaterial* material = nullptr;

    static CStairwayProperties Read(CStairwayShape* stairway);
    // Writes every value and lets the stairway report its change.
    void Apply(CStairwayShape* stairway) const;
    bool operator==(const CStairwayProperties&) const = default;
};

// The stairway's properties as the dialog left them: Execute writes the
// "after" values, Undo the "before" ones. The stairway is the model's.
class CEditStairwayCommand : public CCommand {
public:
    CEditStairwayCommand(CStairwayShape* stairway, CStairwayProperties before, CStairwayProperties after);

    void Execute() override { m_after.Apply(m_stairway); }
    void Undo() override { m_before.Apply(m_stairway); }
    std::string GetName() override { return "Stairway Properties"; }
    int IsUndoable() override { return 1; }

private:
    CStairwayShape* m_stairway = nullptr;
    CStairwayProperties m_before;
    CStairwayProperties m_after;
};
