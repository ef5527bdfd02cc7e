#pragma once

#include "core/ColorRef.h"

#include <cstdint>
#include <string>

// The repeat of a patterned roll or tile: how far the pattern runs before it
// repeats across and along the goods, and how far each repeat drops. Every
// value is kept both as the text the user typed and as the parsed length in
// tenths of a millimetre; an empty text stands for "no repeat" (length 0).
class CPatternRepeat {
public:
    std::string GetVerticalRepeat() const { return m_verticalRepeatText; }
    std::string GetHorizontalRepeat() const { return m_horizontalRepeatText; }
    std::string GetVerticalDrop() const { return m_verticalDropText; }
    std::string GetHorizontalDrop() const { return m_horizontalDropText; }

    // Each setter keeps the text and its length. The empty text sets 0 and
    // succeeds; a text that is not a length is kept with the length 0 and
    // answers false, so that a caller can tell the user.
    bool SetVerticalRepeat(const std::string& text);
    bool SetHorizontalRepeat(const std::string& text);
    bool SetVerticalDrop(const std::string& text);
    bool SetHorizontalDrop(const std::string& text);

    int32_t GetVerticalRepeatLength() const { return m_verticalRepeat; }
    int32_t GetHorizontalRepeatLength() const { return m_horizontalRepeat; }
    int32_t GetVerticalDropLength() const { return m_verticalDrop; }
    int32_t GetHorizontalDropLength() const { return m_horizontalDrop; }

    // White unless set.
    TslColorRef GetPatternColor() const { return m_patternColor; }
    void SetPatternColor(TslColorRef color) { m_patternColor = color; }

private:
    std::string m_verticalRepeatText;
    std::string m_horizontalRepeatText;
    std::string m_verticalDropText;
    std::string m_horizontalDropText;
    int32_t m_verticalRepeat = 0;
    int32_t m_horizontalRepeat = 0;
    int32_t m_verticalDrop = 0;
    int32_t m_horizontalDrop = 0;
    TslColorRef m_patternColor = TslRgb(255, 255, 255);
};
