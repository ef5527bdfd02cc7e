#pragma once

#include "FloorPlan/State/DrawState.h"
#include "core/WorldTypes.h"

#include <string>
#include <vector>

class CEditHandle;
class CShape;

// 1 when the edit handle can be dragged: its style is not 0 (a side handle
// between slanted sides has style 0 and stays where it is).
int IsHandleDraggable(CEditHandle* handle);

// Drags one edit handle of a selected shape. While it moves, the sides it
// changes are drawn in red with their lengths, and the angle where two
// sides meet at a dragged corner. The release rounds the dragged side to
// the length its label shows, so that what the user read is what the plan
// holds, and lets the handle commit the change as its own undoable command.
// Escape puts the handle back and ends the drag.
class CHandleDragState : public CDrawState {
public:
    void Enter() override;
    void Exit() override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Draw(CMemDC* dc) override;

    CEditHandle* GetHandle() const { return m_handle; }
    // The length and angle texts of the last drawing, in drawing order.
    const std::vector<std::string>& GetShownTexts() const { return m_shown; }

    // Where a release at the point ends up for the handle as it was last
    // dragged: the committed lengths are those the labels show.
    static TslPoint RoundRelease(CEditHandle* handle, TslPoint point);

private:
    void DrawLengthLabel(CMemDC* dc, const TslPoint& a, const TslPoint& b, int plain);
    void DrawAngle(CMemDC* dc);
    void DrawCircle(CMemDC* dc);
    void DrawChain(CMemDC* dc, int count);

    CShape* m_shape = nullptr;
    CEditHandle* m_handle = nullptr;
    TslPoint m_current;
    std::vector<TslPoint> m_circle;
    std::vector<std::string> m_shown;
};

CHandleDragState* GetHandleDragState();
