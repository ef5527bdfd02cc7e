#pragma once

#include "FloorPlan/State/DrawState.h"
#include "core/WorldTypes.h"

class CLineShape;
class CPlanRegionShape;
class CSeamShape;

// Drags a seam of the shown layout across its region and drops it where the
// button is released; the region decides where the seam may go. While the
// mouse moves a dotted red line shows where the seam would lie: on a wall
// strip, a border strip or a stairway floor it spans the strip from edge to
// edge through the pointer, elsewhere it is the seam moved by the drag. The
// guide across the region measures the distances to the region's edges.
// Not undoable: the drop marks the project modified.
class CSeamDragState : public CDrawState {
public:
    void Enter() override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Draw(CMemDC* dc) override;

    CSeamShape* GetSeam() const { return m_seam; }
    // The preview of where the seam goes; null before the first drag.
    CLineShape* GetPreviewLine() const { return m_line; }

private:
    void SpanStrip(int x, int y);

    TslPoint m_start;
    TslPoint m_current;
    CSeamShape* m_seam = nullptr;
    // Made on the first drag and kept for the run of the program.
    CLineShape* m_line = nullptr;
    CPlanRegionShape* m_region = nullptr;
    int m_parallelMove = 0;
    CLineShape* m_side = nullptr;
    TslPoint m_sidePoint;
};

CSeamDragState* GetSeamDragState();
