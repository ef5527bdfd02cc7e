#pragma once

#include <string>
#include <unordered_map>
#include <vector>

// The 1/64-inch fraction texts of the 254 remainders below one inch (in
// tenths of a millimetre), and the way back from a text to its remainder.
class CFractionTable {
public:
    static constexpr int kRemainderCount = 254;

    CFractionTable();

    // Number of distinct texts in the text-to-remainder map.
    int GetCount() const { return static_cast<int>(m_index.size()); }
    // Remainder and text at a list index (0..253); -1 and "" outside.
    int GetRemainderAt(int index) const;
    std::string GetTextAt(int index) const;
    // The largest remainder whose text this is; -1 when no remainder has it.
    int FindRemainder(const std::string& text) const;

    // Maps each text to its remainder in ascending order, so that a text that
    // several remainders share ends on the largest. False unless both lists
    // hold all 254 entries.
    bool BuildIndex();

private:
    std::vector<int> m_remainders;
    std::vector<std::string> m_texts;
    std::unordered_map<std::string, int> m_index;
};
