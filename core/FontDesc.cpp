#include "core/FontDesc.h"

#include "core/FontMaker.h"

#include <cmath>

namespace {

// Windows' MulDiv: a * b / c rounded half away from zero.
int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const double exact = static_cast<double>(a) * b / c;
    return static_cast<int>(std::lround(exact));
}

// The face field holds 31 bytes and a terminator; never cut inside a UTF-8
// sequence, or the desktop would get an invalid name.
std::string CutFaceName(const std::string& face)
{
    constexpr size_t kMaxBytes = 31;
    if (face.size() <= kMaxBytes)
        return face;
    size_t cut = kMaxBytes;
    while (cut > 0 && (static_cast<unsigned char>(face[cut]) & 0xC0) == 0x80)
        --cut;
    return face.substr(0, cut);
}

} // namespace

CFontDesc::CFontDesc() = default;

CFontDesc::~CFontDesc() = default;

TslLogFont CFontDesc::MakeLogFont(int dpiY) const
{
    TslLogFont description;
    description.height = -MulDiv(m_pointSize, dpiY, 72);
    description.weight = m_weight;
    description.italic = m_italic != 0;
    description.faceName = CutFaceName(m_faceName);
    return description;
}

CPlatformFont* CFontDesc::GetFont()
{
    if (!m_font) {
        if (CFontMaker* maker = FontMakerSlot::Get())
            m_font = maker->MakeFont(MakeLogFont(maker->GetScreenDpiY()));
    }
    return m_font.get();
}

void CFontDesc::SetPointSize(int pointSize)
{
    if (pointSize != m_pointSize)
        m_font.reset();
    m_pointSize = pointSize;
}

void CFontDesc::SetFaceName(const std::string& faceName)
{
    if (faceName != m_faceName)
        m_font.reset();
    m_faceName = faceName;
}

void CFontDesc::SetWeight(int weight)
{
    if (weight != m_weight)
        m_font.reset();
    m_weight = weight;
}

void CFontDesc::SetItalic(int italic)
{
    if (italic != m_italic)
        m_font.reset();
    m_italic = italic;
}
