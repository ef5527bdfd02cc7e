#pragma once

#include "core/PlatformSlot.h"

#include <cstdint>
#include <memory>

// A small drawable image made by the desktop (a QImage in the program), used
// for icons that the engine draws pixel by pixel. Pixels are 0xAARRGGBB;
// coordinates outside the image are ignored on writing and read as 0.
class CImageCanvas {
public:
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual void SetPixel(int x, int y, std::uint32_t argb) = 0;
    virtual std::uint32_t GetPixel(int x, int y) const = 0;
    virtual ~CImageCanvas() = default;
};

// Makes canvases. CreateImage returns null when the image cannot be made;
// the caller owns what it returns.
class CImageFactory {
public:
    virtual std::unique_ptr<CImageCanvas> CreateImage(int width, int height) = 0;

protected:
    ~CImageFactory() = default;
};

using ImageFactorySlot = CPlatformSlot<CImageFactory>;
