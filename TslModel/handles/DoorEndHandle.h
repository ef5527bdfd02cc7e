#pragma once

#include "TslModel/handles/OpeningEndHandle.h"

class CDoorHandleTarget;

// Slides one end of a door along its wall, changing the door's width; the
// estimate drops the door's opening before the change and takes it again
// after.
class CDoorEndHandle : public COpeningEndHandle {
public:
    CDoorEndHandle(CDoorHandleTarget* door, int atHead);

    // The end of the door's outline.
    TslPoint GetAbsolutePosition() override;
    // Refreshes the feedback for the end itself, then the square test.
    CShape* HitTest(int x, int y) override;
    TslPoint EndDrag(int x, int y) override;
};
