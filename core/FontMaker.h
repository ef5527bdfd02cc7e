#pragma once

#include "core/PlatformSlot.h"

#include <memory>
#include <string>

// The description from which the desktop makes a real font: the height in
// screen pixels (negative: the character height, as the font mapper takes
// it), the weight (0 the default weight, 400 normal, 700 bold), the italic
// flag and a face name of at most 31 bytes.
struct TslLogFont {
    int height = 0;
    int weight = 0;
    bool italic = false;
    std::string faceName;
};

// A font made by the desktop. Opaque to the engine; the GUI casts it to its
// own type to draw with it.
class CPlatformFont {
public:
    virtual ~CPlatformFont() = default;
};

// Makes real fonts from descriptions (a QFont in the program).
class CFontMaker {
public:
    // The screen's vertical resolution in pixels per inch.
    virtual int GetScreenDpiY() = 0;
    // Null when the font cannot be made; the caller owns the result.
    virtual std::unique_ptr<CPlatformFont> MakeFont(const TslLogFont& description) = 0;

protected:
    ~CFontMaker() = default;
};

using FontMakerSlot = CPlatformSlot<CFontMaker>;
