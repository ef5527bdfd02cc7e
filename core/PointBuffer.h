#pragma once

#include "core/WorldTypes.h"

#include <memory>

// Scratch arrays borrowed by drawing code so that painting allocates nothing
// in the common case. Arrays only grow, in blocks of 1024, and their contents
// are not kept when they grow. A caller must finish with an array before
// anything else asks for the same one.
class CPointBuffer {
public:
    CPointBuffer();
    CPointBuffer(const CPointBuffer&) = delete;
    CPointBuffer& operator=(const CPointBuffer&) = delete;
    virtual ~CPointBuffer();

    // Returns the first point array, holding at least *needed points.
    virtual TslPoint* GetPoints(const int* needed);
    // The same for the second point array.
    virtual TslPoint* GetPoints2(const int* needed);
    // Returns the count array, holding at least `needed` integers.
    virtual int* GetCounts(int needed);

    int GetPointsCapacity() const { return m_blocks1 * m_blockSize; }
    int GetPoints2Capacity() const { return m_blocks2 * m_blockSize; }
    int GetCountsCapacity() const { return m_countCapacity; }

private:
    static TslPoint* Grow(std::unique_ptr<TslPoint[]>& array, int& blocks, int blockSize, int needed);

    std::unique_ptr<TslPoint[]> m_points1;
    std::unique_ptr<TslPoint[]> m_points2;
    std::unique_ptr<int[]> m_counts;
    int m_countCapacity = 0;
    int m_blockSize = 1024;
    int m_blocks1 = 1;
    int m_blocks2 = 1;
};

CPointBuffer* GetPointBuffer();
