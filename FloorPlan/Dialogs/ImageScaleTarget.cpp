#include "FloorPlan/Dialogs/ImageScaleTarget.h"

namespace {

CImageScaleTarget*& Installed()
{
    static CImageScaleTarget* target = nullptr;
    return target;
}

} // namespace

void CImageScaleTarget::ScaleSelectedImages(uint32_t, int32_t)
{
}

void CImageScaleTarget::TurnSelectedImages(double)
{
}

CImageScaleTarget* GetImageScaleTarget()
{
    static CImageScaleTarget none;
    return Installed() != nullptr ? Installed() : &none;
}

void SetImageScaleTarget(CImageScaleTarget* target)
{
    Installed() = target;
}
