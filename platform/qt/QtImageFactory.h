#pragma once

#include "core/ImageCanvas.h"

#include <QImage>

// A canvas over a 32-bit ARGB QImage; the GUI reaches the image to make an
// icon of it.
class CQtImageCanvas : public CImageCanvas {
public:
    CQtImageCanvas(int width, int height);
    // Takes the image over, converted to 32-bit ARGB.
    explicit CQtImageCanvas(const QImage& image);

    int GetWidth() const override { return m_image.width(); }
    int GetHeight() const override { return m_image.height(); }
    void SetPixel(int x, int y, std::uint32_t argb) override;
    std::uint32_t GetPixel(int x, int y) const override;

    const QImage& Image() const { return m_image; }

private:
    QImage m_image;
};

class CQtImageFactory : public CImageFactory {
public:
    // Null when Qt cannot allocate the image (a size it refuses).
    std::unique_ptr<CImageCanvas> CreateImage(int width, int height) override;
};
