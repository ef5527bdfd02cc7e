#include "TslModel/shapes/Shape.h"
#include "core/SlotPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace {

// A shape of `Size` bytes of its own beyond the base's, filled with one byte.
template <std::size_t Size> class CSizedShape : public CShape {
public:
    explicit CSizedShape(unsigned char fill) { std::memset(m_bytes, fill, Size); }
    int GetType() override { return 100; }
    bool Holds(unsigned char fill) const
    {
        return std::all_of(m_bytes, m_bytes + Size, [fill](unsigned char b) { return b == fill; });
    }
    static void Delete(CSizedShape* shape) { delete shape; }

private:
    unsigned char m_bytes[Size];
};

template <std::size_t Size> void ExpectShapesHoldTheirBytes()
{
    SCOPED_TRACE(sizeof(CSizedShape<Size>));
    std::vector<CSizedShape<Size>*> shapes;
    // Past a pool's first chunks for the small ones; kept few for the large.
    const int count = Size < 4096 ? 3000 : 40;
    for (int i = 0; i < count; ++i) {
        auto* shape = new (std::nothrow) CSizedShape<Size>(static_cast<unsigned char>(i % 251));
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(shape) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u);
        shapes.push_back(shape);
        if (i % 4 == 3) {
            CSizedShape<Size>::Delete(shapes[static_cast<std::size_t>(i) - 2]);
            shapes[static_cast<std::size_t>(i) - 2] = new CSizedShape<Size>(static_cast<unsigned char>((i - 2) % 251));
        }
    }
    for (std::size_t i = 0; i < shapes.size(); ++i)
        EXPECT_TRUE(shapes[i]->Holds(static_cast<unsigned char>(i % 251))) << "shape " << i;
    for (CSizedShape<Size>* shape : shapes)
        CSizedShape<Size>::Delete(shape);
}

// Every kind's storage is its own whatever its size: the heap's steps, a
// plan region's, past a kilobyte and past a pool's small chunks.
TEST(ShapeStorageTest, ShapesOfEverySizeHoldTheirBytes)
{
    ExpectShapesHoldTheirBytes<1>();
    ExpectShapesHoldTheirBytes<24>();
    ExpectShapesHoldTheirBytes<530>();
    ExpectShapesHoldTheirBytes<1000>();
    ExpectShapesHoldTheirBytes<1500>();
    ExpectShapesHoldTheirBytes<70000>();
}

class CThrowingShape : public CShape {
public:
    explicit CThrowingShape(bool fails)
    {
        s_lastStorage = this;
        if (fails)
            throw 7;
    }
    int GetType() override { return 100; }
    static void Delete(CThrowingShape* shape) { delete shape; }

    static inline void* s_lastStorage = nullptr;

private:
    unsigned char m_bytes[3000] {};
};

// A constructor that throws after new (std::nothrow) leaves no slot taken:
// the next shape of that size gets it (under AddressSanitizer, a leak would
// be reported instead).
TEST(ShapeStorageTest, AConstructorThatThrowsLeavesItsSlotFree)
{
    EXPECT_THROW((void)new (std::nothrow) CThrowingShape(true), int);
    void* failed = CThrowingShape::s_lastStorage;
    CThrowingShape* made = new (std::nothrow) CThrowingShape(false);
    ASSERT_NE(made, nullptr);
    if (!CSlotPool::kSlotsOnHeap) {
        EXPECT_EQ(static_cast<void*>(made), failed);
    }
    CThrowingShape::Delete(made);
}

} // namespace
