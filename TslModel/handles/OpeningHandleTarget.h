#pragma once

class CLineShape;
class CPolygonShape;
class CShape;

// What the end handles of a door or window need of the opening they stand
// on; the door and window shapes implement it. Everything answered is the
// opening's own (borrowed by the handles).
class COpeningHandleTarget {
public:
    // The door or window itself.
    virtual CShape* GetOpeningShape() = 0;
    // The plan outline; its side 2 carries the opening's two ends.
    virtual CPolygonShape* GetOpeningOutline() = 0;
    // End marker 0 or 1 (the opening's children 0 and 1); null otherwise.
    virtual CShape* GetEndMarker(int index) = 0;
    virtual void SetOpeningWidth(int width) = 0;
    // The room's outline side under the wall that holds the opening (the
    // room's side-of-wall lookup), or null.
    virtual CLineShape* GetWallSide() = 0;
    // The wall cuts its face and layers for its openings again.
    virtual void UpdateWallOpenings() = 0;

protected:
    ~COpeningHandleTarget() = default;
};
