#pragma once

#include "platform/CursorPlatform.h"

#include <vector>

// Records every pointer shape asked for; installs itself for its lifetime.
class CFakeCursorPlatform : public CCursorPlatform {
public:
    CFakeCursorPlatform()
        : m_previous(CursorPlatformSlot::Get())
    {
        CursorPlatformSlot::Install(this);
    }
    ~CFakeCursorPlatform() { CursorPlatformSlot::Install(m_previous); }
    CFakeCursorPlatform(const CFakeCursorPlatform&) = delete;
    CFakeCursorPlatform& operator=(const CFakeCursorPlatform&) = delete;

    void SetCursor(TslCursorShape shape) override { shapes.push_back(shape); }

    std::vector<TslCursorShape> shapes;

private:
    CCursorPlatform* m_previous = nullptr;
};
