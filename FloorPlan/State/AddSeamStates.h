#pragma once

#include "FloorPlan/State/DrawState.h"
#include "FloorPlan/State/StateCursor.h"

class CPlanRegionShape;

// Adds a length seam through the clicked point of a laid-out region, then
// hands back to the select state; a click beside every region adds nothing.
// Not undoable: an added seam marks the project modified.
class CAddLengthSeamState : public CDrawState {
public:
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Exit() override;

protected:
    // Adds the seam of this tool's kind; the region answers whether it did.
    virtual int AddSeam(CPlanRegionShape* region, int x, int y);
    virtual TslStateCursor GetCursorShape() const;

    CStateCursor m_cursor;
};

// The same with a T-seam across the strip under the point.
class CAddTSeamState : public CAddLengthSeamState {
public:
    void OnMouseMove(unsigned flags, int x, int y) override;

protected:
    int AddSeam(CPlanRegionShape* region, int x, int y) override;
    TslStateCursor GetCursorShape() const override;
};

CAddLengthSeamState* GetAddLengthSeamState();
CAddTSeamState* GetAddTSeamState();
