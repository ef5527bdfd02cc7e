#include "core/FractionTable.h"

#include <cmath>
#include <numeric>

namespace {

std::string FractionTextOf(int remainder)
{
    // Nearest 64th; no remainder falls exactly halfway between two.
    const int sixtyFourths = static_cast<int>(std::floor(remainder * 64.0 / 254.0 + 0.5));
    if (sixtyFourths == 0)
        return {};
    if (sixtyFourths == 64)
        return "1.000";
    const int divisor = std::gcd(sixtyFourths, 64);
    return std::to_string(sixtyFourths / divisor) + "/" + std::to_string(64 / divisor);
}

} // namespace

CFractionTable::CFractionTable()
{
    m_remainders.reserve(kRemainderCount);
    m_texts.reserve(kRemainderCount);
    for (int r = 0; r < kRemainderCount; ++r)
        m_remainders.push_back(r);
    for (int r = 0; r < kRemainderCount; ++r)
        m_texts.push_back(FractionTextOf(r));
    BuildIndex();
}

int CFractionTable::GetRemainderAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_remainders.size()))
        return -1;
    return m_remainders[index];
}

std::string CFractionTable::GetTextAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_texts.size()))
        return {};
    return m_texts[index];
}

int CFractionTable::FindRemainder(const std::string& text) const
{
    const auto found = m_index.find(text);
    return found == m_index.end() ? -1 : found->second;
}

bool CFractionTable::BuildIndex()
{
    if (m_remainders.size() != kRemainderCount || m_texts.size() != kRemainderCount)
        return false;
    m_index.clear();
    for (int i = 0; i < kRemainderCount; ++i)
        m_index[m_texts[i]] = m_remainders[i];
    return true;
}
