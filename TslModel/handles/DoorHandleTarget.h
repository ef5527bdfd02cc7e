#pragma once

#include "TslModel/handles/OpeningHandleTarget.h"

// What the swing handle needs of a door beyond its ends.
class CDoorHandleTarget : public COpeningHandleTarget {
public:
    // Jamb line 0 or 1; null otherwise.
    virtual CLineShape* GetJambLine(int index) = 0;
    // The third drawing part (part index 2); the handle stands on its side 0.
    virtual CPolygonShape* GetThirdPart() = 0;
    virtual double GetSwingAngle() = 0;
    virtual void SetSwingAngle(double angle) = 0;
    // Non-zero when the swing computation subtracts pi.
    virtual int IsSwingFlipped() = 0;

protected:
    ~CDoorHandleTarget() = default;
};
