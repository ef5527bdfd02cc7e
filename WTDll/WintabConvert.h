#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Conversions between the tablet service's packed wire forms and the Wintab
// structures of the caller. Every function here reads only the bytes it is
// given the length of and writes only into the caller's form; none talks to
// the service. "Wide" means the caller uses the UTF-16 (W) entry points.
// The service's single-byte texts are taken as UTF-8, the system code page;
// what is not UTF-8 (core/Utf8Text.h) becomes U+FFFD.

constexpr uint32_t WIRE_CONTEXT_SIZE = 200;
constexpr uint32_t WIRE_AXIS_SIZE = 14;
constexpr uint32_t WIRE_PACKET_SIZE = 46;
constexpr uint32_t INFO_REPLY_HEADER = 6;

// UTF-8 text of at most maxBytes bytes (it ends earlier at a zero byte) as
// UTF-16; invalid sequences become U+FFFD.
std::u16string AnsiToUtf16(const char* text, size_t maxBytes);
// UTF-16 text of at most maxUnits units (it ends earlier at a zero unit) as
// UTF-8; unpaired surrogates become U+FFFD.
std::string Utf16ToAnsi(const char16_t* text, size_t maxUnits);

// Writes the 200-byte wire context from a LOGCONTEXTA (wide false) or
// LOGCONTEXTW (wide true). The name travels unconverted with its form byte.
uint32_t PackContext(uint8_t* wire, const void* callerContext, bool wide);
// Fills the caller's LOGCONTEXTA/LOGCONTEXTW from a wire context, converting
// the name to the caller's form. lcDevice is left as the caller had it.
// Returns 172 or 212.
uint32_t UnpackContext(void* callerContext, const uint8_t* wire, bool wide);

// Bytes that one packet takes in the caller's buffer for this packet-data
// mask, the context field (written by the caller loop) included.
uint32_t PacketSize(uint32_t packetData, uint32_t extensionMask);
// Writes the fields of one 46-byte wire record that the mask selects, each as
// a 32-bit value, without the context field. Returns the bytes written.
uint32_t CopyPacket(uint8_t* out, const uint8_t* record, uint32_t packetData, uint32_t extensionMask);

// Converts the data of one info reply (status, type code, data) into the
// caller's form. False when the reply is too short for its type code;
// `out` then holds nothing meaningful. The byte count the export reports is
// out.size().
bool ConvertInfoReply(
    const uint8_t* reply, size_t length, bool wide, uint32_t extensionValueCount, std::vector<uint8_t>& out);
