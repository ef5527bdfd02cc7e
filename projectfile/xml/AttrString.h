#pragma once

#include "core/ColorRef.h"

#include <cstdint>
#include <string>
#include <string_view>

// The text type of the XML library: every name, value and text of a tag tree.
// It holds UTF-8 bytes and adds the typed forms the project files use: decimal
// numbers, colours "RGB(r,g,b)", the tag-name check and entity escaping. The
// checked conversions throw CTextException 41446 when the text fails its test.
class CAttrString {
public:
    CAttrString() = default;
    CAttrString(const char* text);
    CAttrString(const std::string& text)
        : m_text(text)
    {
    }
    CAttrString(std::string&& text)
        : m_text(std::move(text))
    {
    }
    // Decimal text of the number.
    explicit CAttrString(std::int32_t value);
    explicit CAttrString(long value);

    // "RGB(r,g,b)" with the three components in decimal.
    static CAttrString FromColor(TslColorRef colour);
    // An optional "-", the integer part, "." and exactly `digits` fraction
    // digits, rounded half up at the last digit of the number's shortest
    // decimal form (so 1.005 gives 1.01 and 1.999 gives 2.00 with 2 digits).
    // A number that is not finite is written as zero, so that a file never
    // holds a value its reader refuses.
    static CAttrString FromDouble(double value, int digits = 6);
    static CAttrString FromFloat(float value, int digits);
    // The text with its escape sequences decoded, as Unescape does.
    static CAttrString FromEscaped(std::string_view text);
    // The name check below, on a text that is not yet a CAttrString.
    static bool IsValidName(std::string_view text);
    // The one rule for names in a file, which the reader and the writer share:
    // a valid name as it stands (no blanks at either end) of at most
    // kMaxNameLength bytes. What the reader accepts under it the writer can
    // write, and the reader reads that again.
    static constexpr std::size_t kMaxNameLength = 199;
    static bool IsStrictName(std::string_view text);

    const std::string& str() const { return m_text; }
    // Moves the bytes out, leaving this text empty.
    std::string Release() && { return std::move(m_text); }
    const char* c_str() const { return m_text.c_str(); }
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    char operator[](int index) const { return m_text[static_cast<std::size_t>(index)]; }

    CAttrString& operator+=(const CAttrString& other);
    CAttrString& Append(const std::string& text);
    // Removes every character of `set` from both ends; returns this text.
    CAttrString& Trim(const char* set = " \t\r\n");

    friend bool operator==(const CAttrString& a, const CAttrString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CAttrString& a, const char* b) { return a.m_text == b; }

    // Every character a digit or "-"; the empty text passes.
    bool IsInteger() const;
    // Every character a digit, "-" or "."; the empty text passes.
    bool IsNumber() const;
    // The form "RGB(r,g,b)" with three components from 0 to 255.
    bool IsColor() const;

    // Checked conversions: throw 41446 when the test above fails; an empty
    // text gives 0. The value is read from the leading "-digits" part and
    // saturates at the type's range.
    std::int32_t ToInt() const;
    long ToLong() const;
    double ToDouble() const;
    TslColorRef ToColor() const;
    // The standard text-to-number conversion: leading blanks skipped, 0 for a
    // text that does not start with a number.
    double ToDoubleUnchecked() const;

    // True when the text, trimmed of blanks, is not empty, begins with an ASCII
    // letter or "_" and holds only ASCII letters, digits, "-", "_" and ".".
    bool IsValidName() const;

    // Apostrophe, double quote, "<", "&", ">", carriage return and line feed
    // become "&apos;", "&quot;", "&lt;", "&amp;", "&gt;", "&#xD;", "&#xA;",
    // left to right, never rescanning a replacement.
    CAttrString Escape() const;
    // The reverse; it also decodes "&#x20;" and "&#x9;", with which the writer
    // protects blanks at the ends of a value. Nothing else is decoded.
    CAttrString Unescape() const;
    // False when the text still holds one of the seven escape sequences.
    bool HasNoEntity() const;

private:
    std::string m_text;
};
