#pragma once

#include "platform/ProgressReporter.h"

#include <string>
#include <vector>

// A progress pane for tests: installs itself for its lifetime (putting back
// what was there before) and records every call as a short text, such as
// "range 0 12", "pos 5", "step", "text Saving project" or "end".
class CFakeProgress : public CProgressPlatform {
public:
    CFakeProgress()
        : m_previous(ProgressPlatformSlot::Get())
    {
        ProgressPlatformSlot::Install(this);
    }
    ~CFakeProgress() override { ProgressPlatformSlot::Install(m_previous); }
    CFakeProgress(const CFakeProgress&) = delete;
    CFakeProgress& operator=(const CFakeProgress&) = delete;

    void Enable(bool enable) override { m_calls.push_back(enable ? "enable" : "disable"); }
    void SetRange(int low, int high) override
    {
        m_calls.push_back("range " + std::to_string(low) + " " + std::to_string(high));
    }
    void SetPos(int position) override { m_calls.push_back("pos " + std::to_string(position)); }
    void SetStep(int step) override { m_calls.push_back("stepsize " + std::to_string(step)); }
    void StepIt() override { m_calls.push_back("step"); }
    void SetText(const std::string& text) override { m_calls.push_back("text " + text); }
    void End() override { m_calls.push_back("end"); }
    bool IsPumpingPaints() const override { return pumping; }

    // What IsPumpingPaints answers.
    bool pumping = false;

    const std::vector<std::string>& Calls() const { return m_calls; }

private:
    CProgressPlatform* m_previous = nullptr;
    std::vector<std::string> m_calls;
};
