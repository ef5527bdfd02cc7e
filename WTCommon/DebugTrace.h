#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

// The library's trace: every layer reports what it does through DebugTrace,
// and nothing is ever shown to the user of the calling program.
//
// Where the lines go is chosen by the environment variable PENBRIDGE_TRACE,
// read on every call: unset or empty, the line is dropped; "stderr", it goes
// to standard error; anything else names a file that the line is appended to.
// Each call writes one whole line with a single write, so lines of different
// threads (the socket reader threads among them) never interleave.

// Milliseconds since an arbitrary start, wrapping at 2^32 like a tick counter.
uint32_t GetTickCount();

// Formats one line of at most 1024 characters (longer text is cut) and writes it.
void DebugTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Receives every formatted line in place of the environment's destination.
// Meant for tests; an empty function restores the normal destination.
using DebugTraceSink = std::function<void(std::string_view line)>;
void SetDebugTraceSink(DebugTraceSink sink);
