#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Starting the tablet service, an outside program named by two settings.

// Runs directory + file name (joined as they stand, no separator added) as a
// new process: posix_spawn, no shell, no arguments beyond the path itself,
// the caller's environment and current folder. Does not wait for it. False
// when both texts are empty or the program could not be started. Launched
// processes that have ended are reaped on the next launch.
bool LaunchApp(const std::string& directory, const std::string& fileName);

// Launches the program named by `WorkingDirectory` and "Velmarch.exe"; false
// when either setting is missing or the launch fails.
bool StartTabletService();

// One start-up attempt: launches the service once, then asks `answers` every
// `pollMs` until it is true (returns true) or `timeoutMs` have passed since
// the start (returns false). Launching on every poll would start a new service
// instance ten times a second while the first one is still coming up.
bool StartTabletServiceAndWait(
    const std::function<bool()>& answers, uint32_t timeoutMs = 3000, uint32_t pollMs = 100);
