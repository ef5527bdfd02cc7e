#include "FloorPlan/State/DrawState.h"

#include "FloorPlan/State/StateFunctions.h"

void CDrawState::OnMouseMove(unsigned flags, int x, int y)
{
    (void)flags, (void)x, (void)y;
    RepaintActiveView();
}
