#pragma once

#include "projectfile/xml/AttrString.h"

#include <array>
#include <cstdint>
#include <utility>

// The fields of one material definition of a legacy ".flr" file, in the order
// they stand on the line: four quoted texts, six numbers, three quoted texts,
// two words, a quoted text, a word, a quoted text, three words (the last of
// them "WASTE") and the waste value.
struct FlrMaterialRecord {
    static constexpr int kFieldCount = 22;
    // The six numbers after the first four texts must be decimal numbers.
    static constexpr int kFirstNumber = 4;
    static constexpr int kNumberCount = 6;
    static constexpr int kWasteKeyword = 20;
    static constexpr int kWaste = 21;
    std::array<CAttrString, kFieldCount> fields;
};

// One line of a legacy ".flr" file: a keyword, then values separated by single
// spaces (two spaces delimit an empty word) and double-quoted texts. It only
// splits the line; it knows no keyword. Parsing never throws for a malformed
// line: the check-and-parse operations return false or 0, and words past the
// end of the line are empty. GetPoint and GetPointRounded convert without a
// check and throw CTextException 41446 for a word that is not a number.
class CFlrLine : public CAttrString {
public:
    CFlrLine() = default;
    CFlrLine(const char* text)
        : CAttrString(text)
    {
    }
    CFlrLine(const CAttrString& text)
        : CAttrString(text)
    {
    }

    // The text before the first space, tab or carriage return; the whole line
    // when there is none.
    CAttrString GetKeyword() const;
    // The text after the first space; empty when there is none.
    CAttrString GetRest() const;
    CFlrLine GetRestLine() const { return CFlrLine(GetRest()); }
    // The second word and the rest of the line after it, as integers.
    std::pair<std::int32_t, std::int32_t> GetPoint() const;
    // The same two texts as decimal numbers, truncated toward zero.
    std::pair<std::int32_t, std::int32_t> GetPointRounded() const;
    // The text between the first and the second double quote; empty without a
    // pair of them.
    CAttrString GetQuoted() const;
    // The line without its first and last character.
    CAttrString StripEnds() const;
    // True when the line begins or ends with a double quote.
    bool IsQuoted() const;
    // The last word (after the last space) when it is an integer, else 0.
    std::int32_t GetLastInt() const;

    // Two decimal numbers then two integers (the last is the rest of the line);
    // the decimals are truncated toward zero. False, with the outputs
    // unchanged, unless all four are present and of their kind.
    bool ParseValues4(std::int32_t& a, std::int32_t& b, std::int32_t& c, std::int32_t& d) const;
    // Two decimal numbers then three integers, likewise.
    bool ParseValues5(
        std::int32_t& a, std::int32_t& b, std::int32_t& c, std::int32_t& d, std::int32_t& e) const;
    // A material definition: the line begins and ends with a double quote, the
    // word before the last reads "WASTE" and the six numbers are decimal
    // numbers. The record may be partly filled when the result is false.
    bool ParseMaterial(FlrMaterialRecord& record) const;

private:
    // Splits the line into `count` words and the rest after them; false when
    // the line ends before the last of those words is closed by a space.
    bool SplitWords(int count, CAttrString* words, CAttrString& rest) const;
};
