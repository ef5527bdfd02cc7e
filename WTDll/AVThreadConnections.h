#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

class AVIpcHandler;

// One connection to the tablet service per calling thread: entries of
// {thread id, handler}, an entry with no handler being free. The table owns
// the handlers. It grows by 10 entries at a time and never shrinks, so a
// thread that ended leaves its entry to the next new thread.
//
// One mutex guards the entries, and it is never held while a connection is
// made or said goodbye to: a thread that connects, or ends while the service
// is slow to answer, does not stall the other threads' lookups.
class AVThreadConnections {
public:
    // Makes a connected handler, or null when no connection could be made.
    using Factory = std::function<AVIpcHandler*()>;
    // Says goodbye to the service and deletes the handler.
    using Destroyer = std::function<void(AVIpcHandler*)>;

    AVThreadConnections(Factory create, Destroyer destroy);
    AVThreadConnections(const AVThreadConnections&) = delete;
    AVThreadConnections& operator=(const AVThreadConnections&) = delete;
    ~AVThreadConnections();

    // The thread's handler, or null.
    AVIpcHandler* Get(uint32_t threadId);
    // Makes the thread's connection when it has none; false when that failed
    // (the next call tries again).
    bool GetOrCreate(uint32_t threadId);
    // Closes and forgets the thread's connection; false when it had none.
    bool Remove(uint32_t threadId);
    // Closes every connection.
    void Destroy();

    // Entries allocated (free ones included).
    size_t Capacity();
    // Entries that hold a connection.
    size_t Count();

private:
    struct Entry {
        uint32_t threadId = 0;
        AVIpcHandler* handler = nullptr;
    };

    Factory m_create;
    Destroyer m_destroy;
    std::mutex m_mutex;
    std::vector<Entry> m_entries;
};
