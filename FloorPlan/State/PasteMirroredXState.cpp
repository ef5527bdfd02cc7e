#include "FloorPlan/State/PasteMirroredXState.h"

#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeTypes.h"

void CPasteMirroredXState::Enter()
{
    Load(1);
}

void CPasteMirroredXState::Prepare(CShape* copy)
{
    // A stairway keeps its direction of travel.
    if (copy->GetType() != TSL_SHAPE_STAIRWAY) {
        const TslPoint at = copy->GetAbsolutePosition();
        copy->MirrorY(at.x, at.y);
    }
}

CPasteMirroredXState* GetPasteMirroredXState()
{
    static CPasteMirroredXState state;
    return &state;
}
