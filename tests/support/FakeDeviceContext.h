#pragma once

#include "platform/DeviceContext.h"
#include "platform/GraphicsPlatform.h"
#include "core/ImageCanvas.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// A device context with fixed metrics: every character (code point) is
// charWidth units wide and every line lineHeight high. Drawn texts, selected
// fonts and image calls are recorded; the image calls answer as told.
class CFakeDeviceContext : public CDeviceContext {
public:
    struct Drawn {
        std::string text;
        TslRect rect;
        unsigned int format = 0;
    };

    int charWidth = 10;
    int lineHeight = 20;
    int dpiY = 96;
    bool stretchWorks = true;
    bool dibWorks = true;
    std::vector<Drawn> drawn;
    std::vector<CPlatformFont*> selected;
    int stretchCalls = 0;
    int dibCalls = 0;
    std::vector<std::uint8_t> lastDib;

    CPlatformFont* SelectFont(CPlatformFont* font) override
    {
        CPlatformFont* previous = m_current;
        m_current = font;
        selected.push_back(font);
        return previous;
    }
    int GetDpiY() override { return dpiY; }
    int GetTextHeight() override { return lineHeight; }
    int DrawText(const std::string& text, TslRect& rect, unsigned int format) override
    {
        int widest = 0;
        int current = 0;
        int lines = 1;
        for (unsigned char c : text) {
            if (c == '\n') {
                ++lines;
                current = 0;
            } else if ((c & 0xC0u) != 0x80u) {
                current += charWidth;
                widest = std::max(widest, current);
            }
        }
        const int height = lines * lineHeight;
        if ((format & DT_CALCRECT) != 0) {
            rect.right = rect.left + widest;
            rect.bottom = rect.top + height;
        } else {
            drawn.push_back({ text, rect, format });
        }
        return height;
    }
    bool StretchImage(const CImageCanvas&, const TslRect&) override
    {
        ++stretchCalls;
        return stretchWorks;
    }
    bool StretchDibBits(const std::vector<std::uint8_t>& dib, const TslRect&) override
    {
        ++dibCalls;
        lastDib = dib;
        return dibWorks;
    }

private:
    CPlatformFont* m_current = nullptr;
};

// A graphics platform whose screen contexts are fixed-metric fakes; installs
// itself for its lifetime.
class CFakeGraphicsPlatform : public CGraphicsPlatform {
public:
    int screenCharWidth = 10;
    int screenLineHeight = 20;
    int screenDpiY = 96;
    bool hasScreen = true;
    bool failInvalidate = false;
    std::vector<TslImageEncoder> encoders;
    std::vector<bool> invalidated;
    std::vector<TslWindow*> frames;

    CFakeGraphicsPlatform()
        : m_previous(GraphicsPlatformSlot::Get())
    {
        GraphicsPlatformSlot::Install(this);
    }
    ~CFakeGraphicsPlatform() { GraphicsPlatformSlot::Install(m_previous); }
    CFakeGraphicsPlatform(const CFakeGraphicsPlatform&) = delete;
    CFakeGraphicsPlatform& operator=(const CFakeGraphicsPlatform&) = delete;

    std::unique_ptr<CDeviceContext> GetScreenContext() override
    {
        if (!hasScreen) {
            return nullptr;
        }
        auto screen = std::make_unique<CFakeDeviceContext>();
        screen->charWidth = screenCharWidth;
        screen->lineHeight = screenLineHeight;
        screen->dpiY = screenDpiY;
        return screen;
    }
    std::unique_ptr<CImageCanvas> GrabWindow(TslWindow*) override { return nullptr; }
    void InvalidateActiveView(TslWindow* fallbackFrame, bool erase) override
    {
        if (failInvalidate) {
            throw std::runtime_error("no view to repaint");
        }
        invalidated.push_back(erase);
        frames.push_back(fallbackFrame);
    }
    std::vector<TslImageEncoder> GetImageEncoders() override { return encoders; }

private:
    CGraphicsPlatform* m_previous = nullptr;
};

// A plain image of given pixels, row by row.
class CFakeImage : public CImageCanvas {
public:
    CFakeImage(int width, int height)
        : m_width(width)
        , m_height(height)
        , m_pixels(static_cast<std::size_t>(width * height), 0u)
    {
    }
    int GetWidth() const override { return m_width; }
    int GetHeight() const override { return m_height; }
    void SetPixel(int x, int y, std::uint32_t argb) override
    {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height) {
            m_pixels[static_cast<std::size_t>(y * m_width + x)] = argb;
        }
    }
    std::uint32_t GetPixel(int x, int y) const override
    {
        if (x >= 0 && y >= 0 && x < m_width && y < m_height) {
            return m_pixels[static_cast<std::size_t>(y * m_width + x)];
        }
        return 0u;
    }

private:
    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels;
};
