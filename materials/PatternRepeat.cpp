#include "materials/PatternRepeat.h"

#include "materials/MeasureBasis.h"

bool CPatternRepeat::SetVerticalRepeat(const std::string& text)
{
    return SetLengthText(text, m_verticalRepeatText, m_verticalRepeat);
}

bool CPatternRepeat::SetHorizontalRepeat(const std::string& text)
{
    return SetLengthText(text, m_horizontalRepeatText, m_horizontalRepeat);
}

bool CPatternRepeat::SetVerticalDrop(const std::string& text)
{
    return SetLengthText(text, m_verticalDropText, m_verticalDrop);
}

bool CPatternRepeat::SetHorizontalDrop(const std::string& text)
{
    return SetLengthText(text, m_horizontalDropText, m_horizontalDrop);
}
