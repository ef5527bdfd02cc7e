#pragma once

class CModelManager;
class CShape;

// Multiplies every element of the floor plan by a factor when the user
// corrects the scale of the drawing: per layer the rooms of every kind (floor
// outlines, borders, holes, label, walls with their sections, layers, doors
// and windows, ceiling), the stairways (likewise, and their height, length
// and width), the comments and the rules. Coordinates are truncated toward
// zero. Room groups and background images are not touched. Made on the stack
// for one call; it works on the given model (GetModelManager() by default).
class CBlueprintRescaler {
public:
    explicit CBlueprintRescaler(CModelManager* model = nullptr);
    virtual ~CBlueprintRescaler() = default;

    // 1 when the plan was rescaled; 0, changing nothing, while an estimate is
    // shown (the view flags' estimate state).
    int Rescale(double factor);

private:
    void ScaleRoom(CShape* room, double factor);
    void ScaleFloor(CShape* floor, double factor);
    void ScaleWall(CShape* wall, double factor);

    CModelManager* m_model = nullptr;
};

// A coordinate times the factor, truncated toward zero and held within the
// 32-bit range.
int ScaleCoordinate(int value, double factor);
