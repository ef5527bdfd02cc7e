#include "platform/qt/QtImageFactory.h"

CQtImageCanvas::CQtImageCanvas(int width, int height)
    : m_image(width, height, QImage::Format_ARGB32)
{
    m_image.fill(Qt::transparent);
}

CQtImageCanvas::CQtImageCanvas(const QImage& image)
    : m_image(image.convertToFormat(QImage::Format_ARGB32))
{
}

void CQtImageCanvas::SetPixel(int x, int y, std::uint32_t argb)
{
    if (m_image.valid(x, y))
        m_image.setPixel(x, y, argb);
}

std::uint32_t CQtImageCanvas::GetPixel(int x, int y) const
{
    return m_image.valid(x, y) ? m_image.pixel(x, y) : 0u;
}

std::unique_ptr<CImageCanvas> CQtImageFactory::CreateImage(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    auto canvas = std::make_unique<CQtImageCanvas>(width, height);
    if (canvas->Image().isNull())
        return nullptr;
    return canvas;
}
