#pragma once

#include "TslModel/handles/OpeningHandleTarget.h"

// What the end handles need of a window beyond its ends.
class CWindowHandleTarget : public COpeningHandleTarget {
public:
    // The flag tested at the end of a drag: 1 has the window's owner
    // rebuild itself.
    virtual int GetEndDragFlag() = 0;

protected:
    ~CWindowHandleTarget() = default;
};
