#pragma once

#include "platform/DeviceContext.h"

#include <QFont>

class QFontMetrics;
class QPainter;

// A context over a QPainter (on a printer, an image or a widget being
// painted), or, without one, a measuring-only context at the primary
// screen's resolution. The painter stays the caller's and must outlive the
// context; fonts are CQtFonts.
class CQtDeviceContext : public CDeviceContext {
public:
    explicit CQtDeviceContext(QPainter* painter = nullptr);
    // Over a painter scaled to draw at a lower resolution than its device's
    // (a printer page laid out at 96 pixels an inch): that resolution.
    CQtDeviceContext(QPainter* painter, int dpi);

    CPlatformFont* SelectFont(CPlatformFont* font) override;
    int GetDpiY() override;
    int GetTextHeight() override;
    int DrawText(const std::string& text, TslRect& rect, unsigned int format) override;
    bool StretchImage(const CImageCanvas& image, const TslRect& target) override;
    bool StretchDibBits(const std::vector<std::uint8_t>& dib, const TslRect& target) override;

private:
    QFontMetrics Metrics() const;

    QPainter* m_painter = nullptr;
    CPlatformFont* m_selected = nullptr;
    QFont m_font;
    int m_dpi = 0;
};
