#include "FloorPlan/State/MarkerElement.h"

CShape* CMarkerElement::HitTest(int, int)
{
    return nullptr;
}

void CMarkerElement::GetOutlinePoints(TslPoint*, int, int* count)
{
    if (count != nullptr) {
        *count = 0;
    }
}

CShape* CMarkerElement::Clone(CShape*, CShape*)
{
    return nullptr;
}
