#include "core/PointBuffer.h"

CPointBuffer::CPointBuffer()
    : m_points1(new TslPoint[1024])
    , m_points2(new TslPoint[1024])
{
}

CPointBuffer::~CPointBuffer() = default;

TslPoint* CPointBuffer::Grow(std::unique_ptr<TslPoint[]>& array, int& blocks, int blockSize, int needed)
{
    if (needed > blocks * blockSize) {
        const int newBlocks = (needed + blockSize - 1) / blockSize;
        array.reset();
        array.reset(new TslPoint[static_cast<size_t>(newBlocks) * static_cast<size_t>(blockSize)]);
        blocks = newBlocks;
    }
    return array.get();
}

TslPoint* CPointBuffer::GetPoints(const int* needed)
{
    return Grow(m_points1, m_blocks1, m_blockSize, needed != nullptr ? *needed : 0);
}

TslPoint* CPointBuffer::GetPoints2(const int* needed)
{
    return Grow(m_points2, m_blocks2, m_blockSize, needed != nullptr ? *needed : 0);
}

int* CPointBuffer::GetCounts(int needed)
{
    if (m_countCapacity < needed || !m_counts) {
        if (m_countCapacity < needed) {
            // An exact multiple of the block still gains one block.
            m_countCapacity = (needed / m_blockSize + 1) * m_blockSize;
        }
        m_counts.reset();
        m_counts.reset(new int[static_cast<size_t>(m_countCapacity > 0 ? m_countCapacity : 1)]);
    }
    return m_counts.get();
}

CPointBuffer* GetPointBuffer()
{
    static CPointBuffer buffer;
    return &buffer;
}
