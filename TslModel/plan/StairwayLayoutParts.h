#pragma once

// What the roll strip layout asks of a stairway that owns a plan region:
// strips follow the steps, so many steps per strip. The stairway implements
// it next to its shape protocol; a stairway that does not is laid out like
// any region (with no T-seams).
class CStairwayLayoutParts {
public:
    // Steps laid from one strip of roll; 0 for strips that ignore the steps.
    virtual int GetStepsPerBreak() = 0;
    // Stores the count, clears the region's seams and cuts and lays it out
    // again.
    virtual void SetStepsPerBreak(int steps) = 0;
    // Run plus rise of one step (world units).
    virtual int GetStepDepth() = 0;
    // The direction code of the stairway's floor.
    virtual int GetStairFloorDirection() = 0;
    // The width of the floor's outline (world units).
    virtual int GetStairFloorWidth() = 0;

protected:
    ~CStairwayLayoutParts() = default;
};
