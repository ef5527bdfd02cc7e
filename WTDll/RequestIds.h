#pragma once

#include <cstdint>

// Request ids of the tablet service protocol (u16 at offset 0 of every
// request) and the reply statuses (u32 at offset 0 of every reply).
enum : uint16_t {
    IPC_WTINFO = 0x0101,
    IPC_WTOPEN = 0x0201,
    IPC_WTCLOSE = 0x0202,
    IPC_WTENABLE = 0x0203,
    IPC_PACKETS = 0x0205,
    IPC_WTGET = 0x0207,
    IPC_WTSET = 0x0208,
    IPC_WTOVERLAP = 0x020B,
    IPC_WTSAVE = 0x020C,
    IPC_WTRESTORE = 0x020D,
    IPC_QUEUEINFO = 0x020E,
    IPC_WTQUEUESIZESET = 0x020F,
    IPC_WTMGROPEN = 0x0301,
    IPC_WTMGRCLOSE = 0x0302,
    IPC_WTMGRCONTEXTENUM = 0x0303,
    IPC_WTMGRCONTEXTOWNER = 0x0304,
    IPC_WTMGRDEFCONTEXT = 0x0305,
    IPC_WTMGREXT = 0x030B,
    IPC_WTMGRCSRENABLE = 0x030C,
    IPC_WTMGRCSRBUTTONMAP = 0x030D,
    IPC_WTMGRCSRPRESSUREBTNMARKS = 0x030E,
    IPC_WTMGRCSRPRESSURERESPONSE = 0x030F,
    IPC_AVWTSHUTDOWN = 0x0401,
    IPC_DISCONNECT = 0x0402,
    IPC_AVWTDEBUGLOG = 0x0415,
};

constexpr uint32_t IPC_STATUS_OK = 0;
constexpr uint32_t IPC_STATUS_MORE = 0x40000000;

// Awaited reply sizes other than an exact byte count.
constexpr int IPC_AWAIT_WHOLE = 0;
constexpr int IPC_AWAIT_NONE = -1;
