#pragma once

#include "core/PlatformSlot.h"

// The pointer shapes the engine asks for.
enum class TslCursorShape {
    // The thin cross of precise placing.
    Cross,
};

// The mouse pointer's look. A shape set here stays only until the pointer
// next moves without it being set again; then the look of the window under
// the pointer returns. A drag therefore sets its shape on every move, and
// nothing needs to put the pointer back when the drag ends or is abandoned.
// Nothing installed: the pointer keeps its look.
class CCursorPlatform {
public:
    virtual void SetCursor(TslCursorShape shape) = 0;

protected:
    ~CCursorPlatform() = default;
};

using CursorPlatformSlot = CPlatformSlot<CCursorPlatform>;
