#include "FloorPlan/State/PasteMirroredState.h"

#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeTypes.h"

void CPasteMirroredState::Enter()
{
    Load(1);
}

void CPasteMirroredState::Prepare(CShape* copy)
{
    if (copy->GetType() == TSL_SHAPE_STAIRWAY)
        return;
    const TslPoint at = copy->GetAbsolutePosition();
    if (m_topToBottom)
        copy->MirrorY(at.x, at.y);
    else
        copy->MirrorX(at.x, at.y);
}

CPasteMirroredXState* GetPasteMirroredXState()
{
    static CPasteMirroredXState state;
    return &state;
}

CPasteMirroredYState* GetPasteMirroredYState()
{
    static CPasteMirroredYState state;
    return &state;
}
