#include "WTCommon/Ipc.h"

#include "WTCommon/Settings.h"

#include <new>

std::unique_ptr<AVIpcDriver> CreateIpcDriver()
{
    if (IsPipeSupportEnabled()) {
        return std::unique_ptr<AVIpcDriver>(new (std::nothrow) AVIpcPipeClient(GetPipePath()));
    }
    return std::unique_ptr<AVIpcDriver>(new (std::nothrow) AVIpcSocket());
}
