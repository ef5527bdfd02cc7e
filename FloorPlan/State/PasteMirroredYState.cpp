#include "FloorPlan/State/PasteMirroredYState.h"

#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeTypes.h"

void CPasteMirroredYState::Enter()
{
    Load(1);
}

void CPasteMirroredYState::Prepare(CShape* copy)
{
    // A stairway keeps its direction of travel.
    if (copy->GetType() != TSL_SHAPE_STAIRWAY) {
        const TslPoint at = copy->GetAbsolutePosition();
        copy->MirrorX(at.x, at.y);
    }
}

CPasteMirroredYState* GetPasteMirroredYState()
{
    static CPasteMirroredYState state;
    return &state;
}
