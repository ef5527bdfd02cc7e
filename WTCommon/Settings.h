#pragma once

#include <cstdint>
#include <string>

// The library's settings, read from the "Preferences" key of Registry.h on
// every call (nothing is cached).

inline constexpr uint32_t kDefaultTcpPort = 14560;

// Non-zero `WintabPipeSupport` chooses the message pipe, on an operating
// system of the NT family (version class above 10) only.
bool IsPipeSupportEnabled();

// `WintabPortTCP`; when it cannot be read, 14560 is written back and returned.
// A stored value above 65535 cannot name a port and counts as unreadable.
uint32_t GetTcpPort();

// `WintabCitrixSupport` non-zero; when it cannot be read, 0 is written back.
bool IsCitrixSupportEnabled();

// Path of the tablet service's message pipe (a Unix-domain socket):
// `WintabPipePath` when set, else "AVWTClientPipe" in $XDG_RUNTIME_DIR,
// else "/tmp/AVWTClientPipe-<uid>".
std::string GetPipePath();
