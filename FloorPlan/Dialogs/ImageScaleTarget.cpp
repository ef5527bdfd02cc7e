#include "FloorPlan/Dialogs/ImageScaleTarget.h"

#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/BackgroundImage.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "projectfile/ProjectState.h"

#include <vector>

namespace {

CImageScaleTarget*& Installed()
{
    static CImageScaleTarget* target = nullptr;
    return target;
}

std::vector<CBackgroundImage*> SelectedImages()
{
    std::vector<CBackgroundImage*> images;
    CModelManager* model = GetModelManager();
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        if (CBackgroundImage* image = AsBackgroundImage(model->GetSelectedAt(i)))
            images.push_back(image);
    }
    return images;
}

} // namespace

void CImageScaleTarget::ScaleSelectedImages(uint32_t newLength, int32_t referenceLength)
{
    // A reference of no length has no ratio.
    if (referenceLength == 0)
        return;
    const double ratio = static_cast<double>(newLength) / static_cast<double>(referenceLength);
    bool changed = false;
    for (CBackgroundImage* image : SelectedImages())
        changed = image->Scale(ratio) || changed;
    if (changed)
        SetProjectModified(1);
}

void CImageScaleTarget::TurnSelectedImages(double degrees)
{
    const double radians = degrees * CShape::Pi() / 180.0;
    bool changed = false;
    for (CBackgroundImage* image : SelectedImages()) {
        const TslRect box = image->GetBoundingRect();
        const int cx = static_cast<int>((static_cast<int64_t>(box.left) + box.right) / 2);
        const int cy = static_cast<int>((static_cast<int64_t>(box.top) + box.bottom) / 2);
        image->Rotate(radians, cx, cy);
        changed = true;
    }
    if (changed)
        SetProjectModified(1);
}

CImageScaleTarget* GetImageScaleTarget()
{
    static CImageScaleTarget own;
    return Installed() != nullptr ? Installed() : &own;
}

void SetImageScaleTarget(CImageScaleTarget* target)
{
    Installed() = target;
}
