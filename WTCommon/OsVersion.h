#pragma once

#include <string>

// Operating-system classes. The numbers are those the tablet service and the
// transport choice know; every Linux counts as class 12, of the NT family.
inline constexpr int kOsClassUnknown = 0;
inline constexpr int kOsClassWindows95 = 1;
inline constexpr int kOsClassWindows98 = 2;
inline constexpr int kOsClassWindowsNT4 = 10;
inline constexpr int kOsClassWindows2000 = 11;
inline constexpr int kOsClassWindowsXP = 12;
inline constexpr int kOsClassServer2003 = 13;

// Describes the running system and gives its class. The description is
// "<system name> version <major>.<minor> <kernel version text> (Build <patch>)",
// from uname; "NO Version Reported" with class 0 when uname fails.
void GetOsVersionClass(std::string& description, int& osClass);

// True for a class above 10 (Windows NT 4.0 itself does not count).
inline bool IsNtFamily(int osClass)
{
    return osClass > kOsClassWindowsNT4;
}
