#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class CMessageHelper;

// A globally unique identifier in its customary layout.
struct TslGuid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::uint8_t data4[8] = {};
};

// Makes new random identifiers (version 4, from the system's cryptographic
// random source) and writes them as 32 upper-case hexadecimal digits, without
// braces or hyphens. When the source fails the identifier is all zero: the
// user is warned ("Unable to create new GUID.") and the text is empty.
class CGuidGenerator {
public:
    // Fills the buffer with random bytes; false when it cannot.
    using RandomSource = std::function<bool(unsigned char* buffer, std::size_t size)>;

    CGuidGenerator();
    // For tests: another source of bytes.
    explicit CGuidGenerator(RandomSource source);
    CGuidGenerator(const CGuidGenerator&) = delete;
    CGuidGenerator& operator=(const CGuidGenerator&) = delete;

    // A new identifier on every call; nothing is cached.
    virtual std::string GetGuidText();
    virtual ~CGuidGenerator() = default;

    // The identifier of the latest call.
    const TslGuid& GetGuid() const { return m_guid; }

    // data1 as eight digits, data2 and data3 as four, then the eight bytes in
    // order as two each.
    static std::string FormatGuid(const TslGuid& guid);

private:
    TslGuid m_guid;
    CMessageHelper* m_messageHelper = nullptr;
    RandomSource m_source;
};

// The one generator, made on first use and destroyed at exit.
CGuidGenerator* GetGuidGenerator();

// The system's cryptographic random source (getrandom).
bool SystemRandomBytes(unsigned char* buffer, std::size_t size);
