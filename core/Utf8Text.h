#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The one check of text that comes from outside the program (files,
// contacts, replies of servers and services, messages of other copies):
// texts are UTF-8 throughout, and text that is not must be caught before it
// is stored beside the user's own.

// True for well-formed UTF-8 (RFC 3629): no overlong forms, no surrogates,
// nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The length of the well-formed sequence that starts at `at` (before the
// text's end) and its code point in `code`; 0 where none starts.
std::size_t Utf8SequenceAt(std::string_view text, std::size_t at, std::uint32_t& code);

// The text with each byte that starts no well-formed sequence replaced by
// U+FFFD; valid text comes back as it is.
std::string ToValidUtf8(std::string_view text);

// A control character of one byte that no text of the program holds: every
// one below U+0020 but tab, line feed and carriage return, and U+007F. (The
// second set, U+0080 to U+009F, is two bytes, C2 80 to C2 9F.)
constexpr bool IsStrayControlByte(unsigned char c)
{
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F;
}

// The text as a dialog may show it: valid UTF-8 (as ToValidUtf8), every line
// end a line feed, and no control character but tab and line feed.
std::string ToDialogText(std::string_view text);
