#pragma once

#include "core/WorldTypes.h"

#include <cstdint>
#include <string>
#include <vector>

class CImageCanvas;
class CPlatformFont;

// Format bits of the text-drawing call, the values the program has always
// used: left or right alignment, measure only, and no '&' mnemonics.
constexpr unsigned int DT_LEFT = 0x000u;
constexpr unsigned int DT_RIGHT = 0x002u;
constexpr unsigned int DT_CALCRECT = 0x400u;
constexpr unsigned int DT_NOPREFIX = 0x800u;
// Every measuring of a text in the print helpers uses this format.
constexpr unsigned int kMeasureTextFormat = DT_CALCRECT | DT_NOPREFIX;

// A surface to draw texts and images on, in its own device units: the screen
// (for measuring), a printer page or an image. Whoever makes a context owns it;
// a context never owns the fonts selected into it.
class CDeviceContext {
public:
    virtual ~CDeviceContext() = default;

    // Makes the font current for later text calls (null: the context's
    // default font) and returns the font current before (null: the default).
    virtual CPlatformFont* SelectFont(CPlatformFont* font) = 0;
    // The vertical resolution in pixels per inch.
    virtual int GetDpiY() = 0;
    // The full height (ascent plus descent) of the current font.
    virtual int GetTextHeight() = 0;
    // Draws the text inside the rectangle, aligned by the format; a line feed
    // starts a new line. With DT_CALCRECT nothing is drawn: the rectangle
    // keeps its left and top and gets the right and bottom that hold the text
    // (the widest line, all lines). Returns the height of the text.
    virtual int DrawText(const std::string& text, TslRect& rect, unsigned int format) = 0;
    // Draws the image scaled into the target; false when that fails.
    virtual bool StretchImage(const CImageCanvas& image, const TslRect& target) = 0;
    // Draws a packed device-independent bitmap (as CAppUtil::CaptureWindowDib
    // makes them) scaled into the target; false when that fails.
    virtual bool StretchDibBits(const std::vector<std::uint8_t>& dib, const TslRect& target) = 0;
};
