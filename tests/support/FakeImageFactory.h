#pragma once

#include "core/ImageCanvas.h"

#include <cstdint>
#include <memory>
#include <vector>

// An image held in memory, and a factory that installs itself for its
// lifetime; failNext makes the next CreateImage fail.
class FakeImageCanvas : public CImageCanvas {
public:
    FakeImageCanvas(int width, int height)
        : m_width(width)
        , m_height(height)
        , m_pixels(static_cast<size_t>(width) * height, 0xDEADBEEFu)
    {
    }
    int GetWidth() const override { return m_width; }
    int GetHeight() const override { return m_height; }
    void SetPixel(int x, int y, std::uint32_t argb) override
    {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height)
            m_pixels[static_cast<size_t>(y) * m_width + x] = argb;
    }
    std::uint32_t GetPixel(int x, int y) const override
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return 0;
        return m_pixels[static_cast<size_t>(y) * m_width + x];
    }

private:
    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels;
};

class FakeImageFactory : public CImageFactory {
public:
    bool failNext = false;

    FakeImageFactory() { ImageFactorySlot::Install(this); }
    ~FakeImageFactory() { ImageFactorySlot::Install(nullptr); }

    std::unique_ptr<CImageCanvas> CreateImage(int width, int height) override
    {
        if (failNext) {
            failNext = false;
            return nullptr;
        }
        return std::make_unique<FakeImageCanvas>(width, height);
    }
};
