// The fake tablet service as a program of its own, for the library to launch
// as it launches the real one. Serves the message pipe named by the settings
// until a client asks it to shut down, or for 30 seconds at most.

#include "WTCommon/Settings.h"
#include "WTDll/RequestIds.h"
#include "WTDll/WintabServiceModel.h"
#include "support/FakeTabletService.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

int main()
{
    CWintabServiceModel model;
    std::atomic<bool> shutDown { false };
    CFakeTabletService service;
    service.SetResponder([&](CFakeConnection& connection, const Bytes& request) {
        connection.Reply(model.Answer(request));
        if (request.size() >= 2 && request[0] == (IPC_AVWTSHUTDOWN & 0xFF)
            && request[1] == (IPC_AVWTSHUTDOWN >> 8))
            shutDown = true;
    });
    if (!service.StartPipe(GetPipePath())) {
        std::fprintf(stderr, "fake_wintab_service: cannot listen on %s\n", GetPipePath().c_str());
        return 1;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!shutDown && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    service.Stop();
    return shutDown ? 0 : 2;
}
