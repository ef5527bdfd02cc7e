// Load and unload of libPenBridge32.so, in place of the DLL entry point:
// the client object lives from load to unload. Threads close their own
// connections when they end (see AVWTClient); unloading closes the rest.

#include "WTDll/AVWTClient.h"

#include <dlfcn.h>
#include <new>

namespace {

void* ModuleBase()
{
    Dl_info info {};
    if (::dladdr(reinterpret_cast<void*>(&ModuleBase), &info) != 0)
        return info.dli_fbase;
    return nullptr;
}

__attribute__((constructor)) void ProcessAttach()
{
    // Without a client object every export answers 0; an ELF constructor
    // cannot refuse the load.
    g_pWTClient = new (std::nothrow) AVWTClient(ModuleBase());
}

__attribute__((destructor)) void ProcessDetach()
{
    AVWTClientBase* client = g_pWTClient;
    g_pWTClient = nullptr;
    delete client;
}

} // namespace
