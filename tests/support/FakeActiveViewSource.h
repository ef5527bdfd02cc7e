#pragma once

#include "platform/ActiveViewSource.h"

#include <stdexcept>

// A main frame whose active view is set by the test: the floor-plan view
// (any address stands for it, the engine never looks inside) or none, or a
// frame that throws when asked.
class CFakeActiveViewSource : public CActiveViewSource {
public:
    CTslBaseView* GetActiveBaseView() override
    {
        ++asked;
        if (fail) {
            throw std::runtime_error("frame torn down");
        }
        return active;
    }

    CTslBaseView* active = nullptr;
    bool fail = false;
    int asked = 0;
};
