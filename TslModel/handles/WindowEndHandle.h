#pragma once

#include "TslModel/handles/OpeningEndHandle.h"

class CWindowHandleTarget;

// Slides one end of a window along its wall, changing the window's width
// (the window reports that change itself).
class CWindowEndHandle : public COpeningEndHandle {
public:
    CWindowEndHandle(CWindowHandleTarget* window, int atHead);

    // The end, read directly from the window's outline.
    TslPoint GetAbsolutePosition() override;
    // The square test.
    CShape* HitTest(int x, int y) override;
    TslPoint EndDrag(int x, int y) override;

private:
    CWindowHandleTarget* m_window = nullptr;
};
