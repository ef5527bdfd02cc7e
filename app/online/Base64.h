#pragma once

#include <cstddef>
#include <cstdint>

// Standard Base64 (A-Z, a-z, 0-9, "+", "/", padding "="), as the project file
// keeps its attachments. The encoder writes no line breaks and no terminating
// zero; the decoder skips every character outside the alphabet and "=".

// 4 x ceil(n / 3).
std::size_t Base64EncodedLength(std::size_t n);
// n / 4 x 3 when n is a multiple of 4, else 0.
std::size_t Base64DecodedLength(std::size_t n);

// Encodes n bytes into text. On entry length holds the capacity of text; on
// success it holds the number of characters written. Fails for an empty input
// and for a capacity below Base64EncodedLength(n), writing nothing.
bool Base64Encode(const std::uint8_t* bytes, std::size_t n, char* text, std::size_t* length);

// Decodes n characters of text into bytes. On entry capacity holds the room in
// bytes; on success it holds the number of bytes written. Fails, writing
// nothing, when the capacity is below the decoded length of the text's
// alphabet characters, when none remain or their count is not a multiple of 4.
bool Base64Decode(const char* text, std::size_t n, std::uint8_t* bytes, std::size_t* capacity);
