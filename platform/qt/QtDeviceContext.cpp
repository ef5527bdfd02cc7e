#include "platform/qt/QtDeviceContext.h"

#include "platform/qt/QtFontMaker.h"
#include "platform/qt/QtImageFactory.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QScreen>

namespace {

constexpr int kDefaultDpi = 96;
// Large enough for any text we lay out, small enough to stay clear of
// overflow inside Qt's layout.
constexpr int kUnboundedExtent = 1 << 24;

QRect ToQRect(const TslRect& rect)
{
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

std::uint32_t ReadLE32(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8
        | static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

} // namespace

CQtDeviceContext::CQtDeviceContext(QPainter* painter)
    : m_painter(painter)
{
    if (m_painter != nullptr) {
        m_font = m_painter->font();
    }
}

CPlatformFont* CQtDeviceContext::SelectFont(CPlatformFont* font)
{
    CPlatformFont* previous = m_selected;
    m_selected = font;
    const auto* qtFont = dynamic_cast<const CQtFont*>(font);
    m_font = qtFont != nullptr ? qtFont->Font() : QFont();
    if (m_painter != nullptr) {
        m_painter->setFont(m_font);
    }
    return previous;
}

CQtDeviceContext::CQtDeviceContext(QPainter* painter, int dpi)
    : CQtDeviceContext(painter)
{
    m_dpi = dpi;
}

int CQtDeviceContext::GetDpiY()
{
    if (m_dpi > 0) {
        return m_dpi;
    }
    if (m_painter != nullptr && m_painter->device() != nullptr) {
        return m_painter->device()->logicalDpiY();
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? static_cast<int>(screen->logicalDotsPerInchY() + 0.5) : kDefaultDpi;
}

QFontMetrics CQtDeviceContext::Metrics() const
{
    if (m_painter != nullptr && m_painter->device() != nullptr) {
        return QFontMetrics(m_font, m_painter->device());
    }
    return QFontMetrics(m_font);
}

int CQtDeviceContext::GetTextHeight()
{
    return Metrics().height();
}

int CQtDeviceContext::DrawText(const std::string& text, TslRect& rect, unsigned int format)
{
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const int align = Qt::AlignTop | ((format & DT_RIGHT) != 0 ? Qt::AlignRight : Qt::AlignLeft);
    // Qt reads '&' only when asked to, so no-prefix is its ordinary behaviour.
    const QRect bounds = Metrics().boundingRect(
        QRect(0, 0, kUnboundedExtent, kUnboundedExtent), Qt::AlignLeft | Qt::AlignTop, qtext);
    if ((format & DT_CALCRECT) != 0) {
        rect.right = rect.left + bounds.width();
        rect.bottom = rect.top + bounds.height();
        return bounds.height();
    }
    if (m_painter != nullptr) {
        m_painter->drawText(ToQRect(rect), align, qtext);
    }
    return bounds.height();
}

bool CQtDeviceContext::StretchImage(const CImageCanvas& image, const TslRect& target)
{
    if (m_painter == nullptr || !m_painter->isActive()) {
        return false;
    }
    if (const auto* qtImage = dynamic_cast<const CQtImageCanvas*>(&image)) {
        m_painter->drawImage(ToQRect(target), qtImage->Image());
        return true;
    }
    QImage copy(image.GetWidth(), image.GetHeight(), QImage::Format_ARGB32);
    if (copy.isNull()) {
        return false;
    }
    for (int y = 0; y < copy.height(); ++y) {
        for (int x = 0; x < copy.width(); ++x) {
            copy.setPixel(x, y, image.GetPixel(x, y));
        }
    }
    m_painter->drawImage(ToQRect(target), copy);
    return true;
}

bool CQtDeviceContext::StretchDibBits(const std::vector<std::uint8_t>& dib, const TslRect& target)
{
    if (m_painter == nullptr || !m_painter->isActive() || dib.size() < 40 || ReadLE32(dib, 0) != 40) {
        return false;
    }
    const auto width = static_cast<std::int32_t>(ReadLE32(dib, 4));
    const auto height = static_cast<std::int32_t>(ReadLE32(dib, 8));
    const unsigned bits = dib[14] | static_cast<unsigned>(dib[15]) << 8;
    const std::uint32_t compression = ReadLE32(dib, 16);
    const std::uint32_t colours = ReadLE32(dib, 32);
    if (width <= 0 || height == 0 || height == INT32_MIN || bits != 32 || compression != 0 || colours != 0) {
        return false;
    }
    const std::int64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
    const std::int64_t needed = 40 + rows * width * 4;
    if (needed > static_cast<std::int64_t>(dib.size())) {
        return false;
    }
    QImage image(width, static_cast<int>(rows), QImage::Format_RGB32);
    if (image.isNull()) {
        return false;
    }
    for (std::int64_t row = 0; row < rows; ++row) {
        // A positive height stores the bottom row first.
        const int y = static_cast<int>(height > 0 ? rows - 1 - row : row);
        for (std::int32_t x = 0; x < width; ++x) {
            const std::size_t at = static_cast<std::size_t>(40 + (row * width + x) * 4);
            image.setPixel(x, y, 0xFF000000u | (ReadLE32(dib, at) & 0x00FFFFFFu));
        }
    }
    m_painter->drawImage(ToQRect(target), image);
    return true;
}
