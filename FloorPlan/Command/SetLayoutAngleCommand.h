#pragma once

#include "FloorPlan/Command/Command.h"

#include <vector>

class CShape;

// One layout angle, in degrees, for the listed shapes (what the Set Layout
// Direction dialog applies): rooms of the room kinds, ceilings and wall
// layers take it as a free angle; other shapes are left alone. Undo gives
// each changed shape its own direction mode and angle back. The shapes are
// the model's; the command only remembers values.
class CSetLayoutAngleCommand : public CCommand {
public:
    CSetLayoutAngleCommand(std::vector<CShape*> shapes, double angleDegrees);

    void Execute() override;
    void Undo() override;
    std::string GetName() override { return "Set Layout Direction"; }
    int IsUndoable() override { return 1; }

private:
    struct Previous {
        CShape* shape = nullptr;
        int direction = 1;
        double angle = 0.0;
    };
    std::vector<CShape*> m_shapes;
    std::vector<Previous> m_previous;
    double m_angleDegrees = 0.0;
};

// Runs the command on the selected shapes of the current layer as one undo
// step; nothing when none of them takes a layout angle.
void RunSetLayoutAngle(double angleDegrees);
