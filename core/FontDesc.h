#pragma once

#include "core/ColorRef.h"

#include <memory>
#include <string>

class CPlatformFont;
struct TslLogFont;

// A font as the settings keep it: face, point size, colours, weight and
// italic flag. The real font is made from it on the first GetFont and dropped
// whenever a property that shapes it changes. Made, copied and freed through
// CFontFactory.
class CFontDesc {
public:
    CFontDesc();
    CFontDesc(const CFontDesc&) = delete;
    CFontDesc& operator=(const CFontDesc&) = delete;

    // The real font, made on first call through the desktop's font maker;
    // null while no maker is installed or when it cannot make the font. Owned
    // by the descriptor.
    virtual CPlatformFont* GetFont();
    virtual TslColorRef GetColor() const { return m_color; }
    virtual TslColorRef GetColor2() const { return m_color2; }
    virtual int GetPointSize() const { return m_pointSize; }
    virtual const std::string& GetFaceName() const { return m_faceName; }
    virtual int GetWeight() const { return m_weight; }
    virtual int IsItalic() const { return m_italic; }
    // The colours do not shape the font and never drop it.
    virtual void SetColor(TslColorRef color) { m_color = color; }
    virtual void SetColor2(TslColorRef color) { m_color2 = color; }
    virtual void SetPointSize(int pointSize);
    virtual void SetFaceName(const std::string& faceName);
    virtual void SetWeight(int weight);
    virtual void SetItalic(int italic);
    virtual ~CFontDesc();

    // The description handed to the font maker for a screen of dpiY pixels
    // per inch: height -MulDiv(points, dpiY, 72), the face cut to 31 bytes on
    // a character boundary.
    TslLogFont MakeLogFont(int dpiY) const;
    bool HasMadeFont() const { return m_font != nullptr; }

private:
    std::unique_ptr<CPlatformFont> m_font;
    TslColorRef m_color = TslRgb(0, 0, 0);
    TslColorRef m_color2 = TslRgb(255, 255, 255);
    int m_pointSize = 9;
    int m_weight = 0;
    std::string m_faceName = "Courier New";
    int m_italic = 0;
};
