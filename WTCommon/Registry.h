#pragma once

#include <cstdint>
#include <string>

// The library's settings store. Each key under the product key
// "SOFTWARE\Arvendel\Stylomark" is one section of an INI file:
//   per-user:     $XDG_CONFIG_HOME/Arvendel/Stylomark.ini (default ~/.config)
//   system-wide:  <first folder of $XDG_CONFIG_DIRS>/Arvendel/Stylomark.ini (default /etc/xdg)
// Reading asks the per-user file first and then the system-wide one; writing
// goes system-wide first and per-user when that file cannot be written.
// Section and value names compare without regard to case. Nothing is cached:
// every call reads the files again. docs/PenBridge32-settings.md describes the
// format.

inline constexpr const char* kProductKey = "SOFTWARE\\Arvendel\\Stylomark";
inline constexpr const char* kPreferencesSubkey = "Preferences";

// The longest string value a reader accepts (its buffer holds 4096 bytes with
// the terminator).
inline constexpr size_t kMaxRegString = 4095;

// "SOFTWARE\Arvendel\Stylomark\<subkey>", the name traces use for a key.
std::string RegKeyPath(const std::string& subkey);

std::string UserSettingsFile();
std::string SystemSettingsFile();

// The raw text of a value: true when the per-user or else the system-wide file has it.
bool RegReadValue(const std::string& subkey, const std::string& name, std::string& text);

// A DWORD value: decimal or 0x-prefixed hexadecimal text that fits 32 bits.
// Text that is not such a number counts as missing in that file.
bool RegReadDword(const std::string& subkey, const std::string& name, uint32_t& value);

// A string value of at most kMaxRegString characters.
bool RegReadString(const std::string& subkey, const std::string& name, std::string& value);

namespace Utils {

// Sets the value in the system-wide file, or in the per-user file when the
// system-wide one cannot be written. The file is replaced whole (written aside
// and renamed), keeping every other line. False, with a trace, when neither
// file could be written.
bool RegWriteValue(const std::string& subkey, const std::string& name, const std::string& text);
bool RegWriteDword(const std::string& subkey, const std::string& name, uint32_t value);

} // namespace Utils
