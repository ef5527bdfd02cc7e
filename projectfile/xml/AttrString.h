#pragma once

#include "core/ColorRef.h"
#include "core/Utf8Text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The text type of the XML library: every name, value and text of a tag tree.
// It holds UTF-8 bytes and adds the typed forms the project files use: decimal
// numbers, colours "RGB(r,g,b)", the tag-name check and entity escaping. The
// checked conversions throw CTextException 41446 when the text fails its test.
class CAttrString {
public:
    // The escapes of a file's texts: the seven that Escape writes, then the
    // two references with which the writer protects blanks at the ends of a
    // value from the reader's trim. Unescape decodes all nine.
    struct Entity {
        char character;
        std::string_view sequence;
    };
    static constexpr std::size_t kEscapeCount = 7;
    static constexpr Entity kEntities[] = { { '\'', "&apos;" }, { '"', "&quot;" }, { '<', "&lt;" }, { '&', "&amp;" },
        { '>', "&gt;" }, { '\r', "&#xD;" }, { '\n', "&#xA;" }, { ' ', "&#x20;" }, { '\t', "&#x9;" } };
    // The length of the escape the text starts with and its character in
    // `decoded`; 0 when it starts with none.
    static std::size_t MatchEscape(std::string_view text, char& decoded)
    {
        // Every escape is at least four bytes and its second byte tells
        // most apart. Spelt out rather than looked up in kEntities: a
        // file's texts hold millions of escapes, and a walk of the table
        // with a library compare for each cost more than the rest of the
        // decoding.
        if (text.size() < 4 || text[0] != '&')
            return 0;
        const auto match = [&text, &decoded](std::string_view sequence, char character) -> std::size_t {
            if (text.size() < sequence.size())
                return 0;
            for (std::size_t i = 2; i < sequence.size(); ++i) {
                if (text[i] != sequence[i])
                    return 0;
            }
            decoded = character;
            return sequence.size();
        };
        switch (text[1]) {
        case 'a':
            if (const std::size_t length = match("&apos;", '\''))
                return length;
            return match("&amp;", '&');
        case 'q':
            return match("&quot;", '"');
        case 'l':
            return match("&lt;", '<');
        case 'g':
            return match("&gt;", '>');
        case '#':
            if (text[2] != 'x')
                return 0;
            switch (text[3]) {
            case 'D':
                return match("&#xD;", '\r');
            case 'A':
                return match("&#xA;", '\n');
            case '2':
                return match("&#x20;", ' ');
            case '9':
                return match("&#x9;", '\t');
            default:
                return 0;
            }
        default:
            return 0;
        }
    }

    // What a byte is to the names and texts of a file, one bit each, for
    // scanners that look a byte up once: a name's bytes (see IsValidName),
    // the bytes a name may start with, the blanks that are trimmed, and the
    // bytes that end a double-quoted value as it stands (the quote, "<",
    // ">" and the bytes that need decoding), and the bytes that make a value
    // need more than a copy: the "&" of an escape and a control character of
    // one byte that no text holds (core/Utf8Text.h; a byte 0 among them).
    // The two-byte controls stay: a customer file may hold Windows-1252
    // records, decoded after the file is read, where C2 80 is text.
    enum ByteClass : unsigned char { kNameByte = 1, kNameStart = 2, kBlankByte = 4, kValueStop = 8, kDecodeByte = 16 };
    static constexpr std::array<unsigned char, 256> kByteClasses = [] {
        std::array<unsigned char, 256> table {};
        for (int c = 0; c < 256; ++c) {
            const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            unsigned char kind = 0;
            if (letter || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.')
                kind |= kNameByte;
            if (letter || c == '_')
                kind |= kNameStart;
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
                kind |= kBlankByte;
            if (c == '&' || IsStrayControlByte(static_cast<unsigned char>(c)))
                kind |= kDecodeByte | kValueStop;
            if (c == '"' || c == '<' || c == '>')
                kind |= kValueStop;
            table[static_cast<std::size_t>(c)] = kind;
        }
        return table;
    }();
    static constexpr bool IsOf(char c, unsigned char kind)
    {
        return (kByteClasses[static_cast<unsigned char>(c)] & kind) != 0;
    }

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
    // A copy of bytes held elsewhere, made in place: a string made first and
    // moved in copied a short text twice.
    explicit CAttrString(std::string_view text)
        : m_text(text)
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
    // Inline and constexpr: a writer's names, which are literals, are
    // checked when the program is built (see CAttributeBatch).
    static constexpr bool IsStrictName(std::string_view text) { return IsStrictName(text, kMaxNameLength); }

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
    bool IsInteger() const { return IsInteger(m_text); }
    // Every character a digit, "-" or "."; the empty text passes.
    bool IsNumber() const { return IsNumber(m_text); }
    // The form "RGB(r,g,b)" with three components from 0 to 255.
    bool IsColor() const;

    // Checked conversions: throw 41446 when the test above fails; an empty
    // text gives 0. The value is read from the leading "-digits" part and
    // saturates at the type's range.
    std::int32_t ToInt() const { return ToInt(m_text); }
    long ToLong() const;
    double ToDouble() const { return ToDouble(m_text); }
    TslColorRef ToColor() const;
    // The standard text-to-number conversion: leading blanks skipped, 0 for a
    // text that does not start with a number.
    double ToDoubleUnchecked() const;
    // The same tests and conversions for bytes held elsewhere: the sections
    // read most values of a node in place (see CTagList::AttributeText) only
    // to convert them, and a text made of each cost as much as its look-up.
    static bool IsInteger(std::string_view text);
    static bool IsNumber(std::string_view text);
    static std::int32_t ToInt(std::string_view text);
    static double ToDouble(std::string_view text);
    // The checked conversions without the throw: false, with the value left
    // as it is, for a text that fails its test. A whole number is tested and
    // read in one pass.
    static bool ReadInteger(std::string_view text, std::int32_t* value);
    static bool ReadNumber(std::string_view text, double* value);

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
    static constexpr bool IsStrictName(std::string_view name, std::size_t maxLength)
    {
        // With no blank at either end the lenient rule's trim takes nothing
        // away, so the rule comes down to one pass over the bytes; names are
        // checked on every read and every write.
        if (name.empty() || name.size() > maxLength || !IsOf(name[0], kNameStart))
            return false;
        for (char c : name) {
            if (!IsOf(c, kNameByte))
                return false;
        }
        return true;
    }

    std::string m_text;
};
