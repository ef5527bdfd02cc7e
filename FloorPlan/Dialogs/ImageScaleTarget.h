#pragma once

#include <cstdint>

// Where the image-scale dialogs and the reference-line tool send what they
// found: every selected takeoff image is scaled by newLength /
// referenceLength about its upper-left corner, or turned by an angle in
// degrees about its centre. The plan is changed directly (not an undo step)
// and the project marked modified when an image changed; with no image
// selected, or a reference length of 0, nothing changes. Tests may install a
// target of their own.
class CImageScaleTarget {
public:
    CImageScaleTarget() = default;
    CImageScaleTarget(const CImageScaleTarget&) = delete;
    CImageScaleTarget& operator=(const CImageScaleTarget&) = delete;
    virtual ~CImageScaleTarget() = default;

    virtual void ScaleSelectedImages(uint32_t newLength, int32_t referenceLength);
    virtual void TurnSelectedImages(double degrees);
};

// The installed target, or the program's own; never null. Null puts the
// program's own back.
CImageScaleTarget* GetImageScaleTarget();
void SetImageScaleTarget(CImageScaleTarget* target);
