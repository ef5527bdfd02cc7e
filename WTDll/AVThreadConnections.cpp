#include "WTDll/AVThreadConnections.h"

#include <algorithm>
#include <new>
#include <utility>

namespace {
constexpr size_t kGrowth = 10;
}

AVThreadConnections::AVThreadConnections(Factory create, Destroyer destroy)
    : m_create(std::move(create))
    , m_destroy(std::move(destroy))
{
}

AVThreadConnections::~AVThreadConnections()
{
    Destroy();
}

AVIpcHandler* AVThreadConnections::Get(uint32_t threadId)
{
    std::lock_guard lock(m_mutex);
    for (const Entry& e : m_entries) {
        if (e.handler != nullptr && e.threadId == threadId)
            return e.handler;
    }
    return nullptr;
}

bool AVThreadConnections::GetOrCreate(uint32_t threadId)
{
    if (Get(threadId) != nullptr)
        return true;
    // Only this thread makes its own entry, so connecting outside the lock
    // cannot race with another creation for the same id.
    AVIpcHandler* handler = m_create();
    if (handler == nullptr)
        return false;
    {
        std::lock_guard lock(m_mutex);
        auto it = std::find_if(m_entries.begin(), m_entries.end(),
            [threadId](const Entry& e) { return e.handler == nullptr || e.threadId == threadId; });
        bool grown = true;
        if (it == m_entries.end()) {
            try {
                m_entries.reserve(m_entries.size() + kGrowth);
                m_entries.resize(m_entries.size() + kGrowth);
                it = m_entries.end() - kGrowth;
            } catch (const std::bad_alloc&) {
                grown = false;
            }
        }
        if (grown && it->handler == nullptr) {
            it->threadId = threadId;
            it->handler = handler;
            return true;
        }
    }
    m_destroy(handler);
    return Get(threadId) != nullptr;
}

bool AVThreadConnections::Remove(uint32_t threadId)
{
    AVIpcHandler* handler = nullptr;
    {
        std::lock_guard lock(m_mutex);
        for (Entry& e : m_entries) {
            if (e.handler != nullptr && e.threadId == threadId) {
                handler = std::exchange(e.handler, nullptr);
                e.threadId = 0;
                break;
            }
        }
    }
    if (handler == nullptr)
        return false;
    m_destroy(handler);
    return true;
}

void AVThreadConnections::Destroy()
{
    std::vector<AVIpcHandler*> handlers;
    {
        std::lock_guard lock(m_mutex);
        for (Entry& e : m_entries) {
            if (e.handler != nullptr)
                handlers.push_back(std::exchange(e.handler, nullptr));
            e.threadId = 0;
        }
        m_entries.clear();
        m_entries.shrink_to_fit();
    }
    for (AVIpcHandler* handler : handlers)
        m_destroy(handler);
}

size_t AVThreadConnections::Capacity()
{
    std::lock_guard lock(m_mutex);
    return m_entries.size();
}

size_t AVThreadConnections::Count()
{
    std::lock_guard lock(m_mutex);
    size_t n = 0;
    for (const Entry& e : m_entries)
        n += e.handler != nullptr ? 1 : 0;
    return n;
}
