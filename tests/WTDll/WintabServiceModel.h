#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

// A small tablet service for the tests: answers every request of the Wintab
// protocol the way a real service would, for one tablet with a queue of five
// packets per opened context. Thread-safe: the fake service calls it from one
// thread per connection.
class CWintabServiceModel {
public:
    using Bytes = std::vector<uint8_t>;
    using Clock = std::chrono::steady_clock;

    // The answer to one request (never empty).
    Bytes Answer(const Bytes& request);

    // Knobs, set before the first request.
    uint32_t m_implVersion = 0x0A01;
    uint32_t m_standardVersion = 0x0101;
    // Until this time every request fails with status 0x80000000, as a
    // service still coming up would.
    Clock::time_point m_answerFrom = Clock::time_point::min();
    // Category whose whole size is reported as 0 (none when 0).
    uint32_t m_categoryWithoutSize = 0;

    static constexpr uint32_t kSaveSize = 16;
    static constexpr uint32_t kExtensionMask = 0x8000;
    static constexpr uint32_t kQueuedPackets = 5;
    static constexpr uint32_t kWindowFirstContext = 0x0C00;

    // Requests seen, by id.
    int Seen(uint16_t id);
    // Info requests seen for category/index.
    int SeenInfo(uint32_t category, uint32_t index);

private:
    Bytes Info(uint32_t category, uint32_t index);
    Bytes Packets(const Bytes& request);

    struct Context {
        uint32_t window = 0;
        Bytes wire;
        uint32_t nextSerial = 1; // serials 1..kQueuedPackets queued
    };

    std::mutex m_mutex;
    std::map<uint16_t, int> m_seen;
    std::map<uint32_t, int> m_seenInfo;
    std::map<uint32_t, Context> m_contexts;
    uint32_t m_nextContext = kWindowFirstContext;
};
