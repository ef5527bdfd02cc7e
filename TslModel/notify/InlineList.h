#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

// A list of plain values that keeps its first N in place. A change entry's
// observers and a subject's entries are one to four almost always, and each
// list took a heap block of its own: tens of thousands while a plan opens.
// Past N, the values move to the heap together and stay there, so that the
// list is always one array (begin to end) and indexes stay as in a vector;
// a push may move them, as a vector's may.
template <typename T, std::size_t N> class CInlineList {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    std::size_t size() const { return m_onHeap ? m_heap.size() : m_count; }
    bool empty() const { return size() == 0; }
    T* begin() { return m_onHeap ? m_heap.data() : m_inline; }
    T* end() { return begin() + size(); }
    const T* begin() const { return m_onHeap ? m_heap.data() : m_inline; }
    const T* end() const { return begin() + size(); }
    T& operator[](std::size_t index) { return begin()[index]; }

    void push_back(const T& value)
    {
        if (m_onHeap) {
            m_heap.push_back(value);
        } else if (m_count < N) {
            m_inline[m_count++] = value;
        } else {
            m_heap.reserve(2 * N);
            m_heap.assign(m_inline, m_inline + N);
            m_heap.push_back(value);
            m_onHeap = true;
        }
    }

    // Keeps the order of the others.
    void erase(std::size_t index)
    {
        if (m_onHeap) {
            m_heap.erase(m_heap.begin() + static_cast<std::ptrdiff_t>(index));
            return;
        }
        for (std::size_t i = index; i + 1 < m_count; ++i)
            m_inline[i] = m_inline[i + 1];
        --m_count;
    }

private:
    T m_inline[N] {};
    std::size_t m_count = 0;
    bool m_onHeap = false;
    std::vector<T> m_heap;
};
