#pragma once

#include <functional>

// The New command of the plan view: offers to save a modified project, then
// empties the model and every per-project store, leaving one floor named
// "Main Floor", a cleared project information record and no estimate. The
// zoom, the scroll position and the takeoff-image settings stay.
class CNewProjectCommand {
public:
    // Called once the project is new, to repaint the plan.
    explicit CNewProjectCommand(std::function<void()> invalidate);

    // False when the user kept the open project (Cancel, or a cancelled
    // save).
    bool Run();

private:
    std::function<void()> m_invalidate;
};
