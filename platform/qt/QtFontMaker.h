#pragma once

#include "core/FontMaker.h"

#include <QFont>

// A font made by Qt; the GUI casts CPlatformFont to this to draw with it.
class CQtFont : public CPlatformFont {
public:
    explicit CQtFont(const QFont& font)
        : m_font(font)
    {
    }
    const QFont& Font() const { return m_font; }

private:
    QFont m_font;
};

// Makes QFonts from font descriptions at the primary screen's resolution.
class CQtFontMaker : public CFontMaker {
public:
    // The primary screen's logical resolution; 96 without a screen.
    int GetScreenDpiY() override;
    // The height is a pixel size (its sign dropped); weights map from the
    // 0..1000 scale of the stored settings, 0 meaning normal.
    std::unique_ptr<CPlatformFont> MakeFont(const TslLogFont& description) override;
};
