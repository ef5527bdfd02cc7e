#pragma once

#include "TslModel/handles/EditHandleHost.h"
#include "core/ViewMapperBase.h"

#include <functional>
#include <string>
#include <vector>

// Records every command the edit handles run; installs itself for its
// lifetime. Arguments that are addresses of the caller's values live only
// during the call: read them in onRun.
class FakeEditHandleHost : public CEditHandleHost {
public:
    struct Run {
        std::string name;
        std::vector<std::intptr_t> args;
        int appendToGroup = 0;
    };
    std::vector<Run> runs;
    int editModeResets = 0;
    int editMode = 0;
    std::function<void(const Run&)> onRun;

    FakeEditHandleHost() { InstallEditHandleHost(this); }
    ~FakeEditHandleHost() { InstallEditHandleHost(nullptr); }

    void RunCommand(
        const std::string& name, const std::vector<std::intptr_t>& arguments, int appendToGroup) override
    {
        runs.push_back({ name, arguments, appendToGroup });
        if (onRun)
            onRun(runs.back());
    }
    void ResetEditMode() override
    {
        ++editModeResets;
        editMode = 0;
    }
    int GetEditMode() override { return editMode; }
};

// A view at a fixed zoom: one device pixel is `worldPerPixel` world units.
class FixedZoomViewMapper : public CViewMapperBase {
public:
    int worldPerPixel = 1;

    explicit FixedZoomViewMapper(int perPixel = 1)
        : worldPerPixel(perPixel)
    {
        InstallViewMapper(this);
    }
    ~FixedZoomViewMapper() { InstallViewMapper(nullptr); }

    int DeviceToWorldLength(int deviceLength) override { return deviceLength * worldPerPixel; }
    int WorldToDeviceLength(int worldLength) override { return worldLength / worldPerPixel; }
    double GetZoom() override { return 1.0 / worldPerPixel; }
    bool SetZoom(float) override { return false; }
};
