#pragma once

class CShape;

// The measures the project file stores and the Areas and Perimeters dialog
// shows for the parts of a room: actual areas (hundredths of a square
// millimetre), perimeters less openings and seam lengths (tenths of a
// millimetre). Every answer is computed afresh from the shapes, reached
// through the role interfaces of TslModel/document/ModelParts.h; a null argument, or a
// shape that does not play the role, answers 0. One object for the program
// (GetAreaCalculator); no state; user-interface thread only.
class CAreaCalculator {
public:
    CAreaCalculator() = default;
    CAreaCalculator(const CAreaCalculator&) = delete;
    CAreaCalculator& operator=(const CAreaCalculator&) = delete;
    virtual ~CAreaCalculator() = default;

    virtual double GetCeilingArea(CShape* ceiling);
    // The absolute value of the sum over every plan region of every layer.
    virtual double GetWallArea(CShape* wall);
    virtual double GetBorderArea(CShape* border);
    virtual double GetFloorArea(CShape* floor);
    // Always 0.
    virtual int GetBorderPerimeter(CShape* border);
    virtual int GetWallPerimeter(CShape* wall);
    virtual int GetCeilingPerimeter(CShape* ceiling);
    // The floor outline's perimeter less doors, French windows (rooms only)
    // and the sides whose walls are not in use.
    virtual int GetFloorPerimeter(CShape* floor);
    virtual int GetSeamLength(CShape* planRegion);
    virtual int GetBorderSeamLength(CShape* border);
    virtual int GetCeilingSeamLength(CShape* ceiling);
    virtual int GetWallSeamLength(CShape* wall);
    virtual int GetFloorSeamLength(CShape* floor);
};

CAreaCalculator* GetAreaCalculator();
