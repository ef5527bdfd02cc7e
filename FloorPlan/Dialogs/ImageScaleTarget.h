#pragma once

#include <cstdint>

// Where the image-scale dialogs and the reference-line tool send what they
// found: every selected takeoff image is scaled by newLength /
// referenceLength, or turned by an angle in degrees. The takeoff-image code
// installs the target that does the work; the base changes nothing (no image
// is selected).
class CImageScaleTarget {
public:
    CImageScaleTarget() = default;
    CImageScaleTarget(const CImageScaleTarget&) = delete;
    CImageScaleTarget& operator=(const CImageScaleTarget&) = delete;
    virtual ~CImageScaleTarget() = default;

    virtual void ScaleSelectedImages(uint32_t newLength, int32_t referenceLength);
    virtual void TurnSelectedImages(double degrees);
};

// The installed target, or the base; never null. Null puts the base back.
CImageScaleTarget* GetImageScaleTarget();
void SetImageScaleTarget(CImageScaleTarget* target);
