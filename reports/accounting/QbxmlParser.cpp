#include "reports/accounting/QbxmlParser.h"

#include "core/StringTable.h"
#include "projectfile/xml/TextEncoding.h"
#include "reports/accounting/AccountingStrings.h"
#include "reports/accounting/QbxmlElement.h"
#include "reports/accounting/QuickBooksError.h"

#include <cstdint>
#include <vector>

namespace {

[[noreturn]] void NotQbxml()
{
    throw CQuickBooksError(kQbErrorFailed, GetTslString(kQbStringNotAnAnswer));
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsNameChar(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-'
        || c == '.' || c == ':' || u >= 0x80;
}

void AppendUtf8(std::string& out, std::uint32_t code)
{
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        NotQbxml();
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The characters from `from` to `end` with their references decoded.
std::string Decode(const std::string& text, std::size_t from, std::size_t end)
{
    std::string out;
    out.reserve(end - from);
    for (std::size_t i = from; i < end; ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const std::size_t semicolon = text.find(';', i);
        if (semicolon == std::string::npos || semicolon >= end || semicolon - i > 12)
            NotQbxml();
        const std::string name = text.substr(i + 1, semicolon - i - 1);
        if (name == "amp")
            out += '&';
        else if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "quot")
            out += '"';
        else if (name == "apos")
            out += '\'';
        else if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::size_t digitsFrom = hex ? 2u : 1u;
            if (name.size() <= digitsFrom)
                NotQbxml();
            std::uint32_t code = 0;
            for (std::size_t d = digitsFrom; d < name.size(); ++d) {
                const char c = name[d];
                std::uint32_t digit = 0;
                if (c >= '0' && c <= '9')
                    digit = static_cast<std::uint32_t>(c - '0');
                else if (hex && c >= 'a' && c <= 'f')
                    digit = static_cast<std::uint32_t>(c - 'a' + 10);
                else if (hex && c >= 'A' && c <= 'F')
                    digit = static_cast<std::uint32_t>(c - 'A' + 10);
                else
                    NotQbxml();
                code = code * (hex ? 16u : 10u) + digit;
                if (code > 0x10FFFF)
                    NotQbxml();
            }
            AppendUtf8(out, code);
        } else {
            NotQbxml();
        }
        i = semicolon;
    }
    return out;
}

class CParser {
public:
    explicit CParser(std::string text)
        : m_text(std::move(text))
    {
    }

    std::unique_ptr<CQbxmlElement> Run()
    {
        std::unique_ptr<CQbxmlElement> root;
        std::vector<CQbxmlElement*> open;
        std::size_t i = 0;
        const std::size_t size = m_text.size();
        while (i < size) {
            if (m_text[i] != '<') {
                const std::size_t lt = m_text.find('<', i);
                const std::size_t end = lt == std::string::npos ? size : lt;
                if (open.empty()) {
                    for (std::size_t k = i; k < end; ++k) {
                        if (!IsBlank(m_text[k]))
                            NotQbxml();
                    }
                } else {
                    open.back()->AppendText(Decode(m_text, i, end));
                }
                i = end;
                continue;
            }
            if (m_text.compare(i, 4, "<!--") == 0) {
                i = Skip(i, "-->");
            } else if (m_text.compare(i, 9, "<![CDATA[") == 0) {
                const std::size_t close = m_text.find("]]>", i + 9);
                if (close == std::string::npos || open.empty())
                    NotQbxml();
                open.back()->AppendText(m_text.substr(i + 9, close - i - 9));
                i = close + 3;
            } else if (m_text.compare(i, 2, "<?") == 0) {
                i = Skip(i, "?>");
            } else if (m_text.compare(i, 2, "<!") == 0) {
                if (root)
                    NotQbxml();
                i = Skip(i, ">");
            } else if (m_text.compare(i, 2, "</") == 0) {
                std::size_t k = i + 2;
                const std::size_t nameFrom = k;
                while (k < size && IsNameChar(m_text[k]))
                    ++k;
                const std::string name = m_text.substr(nameFrom, k - nameFrom);
                while (k < size && IsBlank(m_text[k]))
                    ++k;
                if (k >= size || m_text[k] != '>' || open.empty() || open.back()->GetName() != name)
                    NotQbxml();
                open.pop_back();
                i = k + 1;
            } else {
                i = StartTag(i, root, open);
            }
        }
        if (!root || !open.empty())
            NotQbxml();
        return root;
    }

private:
    std::size_t Skip(std::size_t from, const char* terminator) const
    {
        const std::size_t at = m_text.find(terminator, from);
        if (at == std::string::npos)
            NotQbxml();
        return at + std::char_traits<char>::length(terminator);
    }

    std::size_t StartTag(std::size_t lt, std::unique_ptr<CQbxmlElement>& root, std::vector<CQbxmlElement*>& open)
    {
        const std::size_t size = m_text.size();
        std::size_t k = lt + 1;
        while (k < size && IsNameChar(m_text[k]))
            ++k;
        if (k == lt + 1)
            NotQbxml();
        CQbxmlElement* element = nullptr;
        std::string name = m_text.substr(lt + 1, k - lt - 1);
        if (open.empty()) {
            if (root)
                NotQbxml();
            root = std::make_unique<CQbxmlElement>(std::move(name));
            element = root.get();
        } else {
            if (static_cast<int>(open.size()) >= CQbxmlParser::kMaxDepth)
                NotQbxml();
            element = &open.back()->AddChild(std::move(name));
        }
        for (;;) {
            const std::size_t blanksFrom = k;
            while (k < size && IsBlank(m_text[k]))
                ++k;
            if (k >= size)
                NotQbxml();
            if (m_text[k] == '>') {
                open.push_back(element);
                return k + 1;
            }
            if (m_text.compare(k, 2, "/>") == 0)
                return k + 2;
            if (k == blanksFrom)
                NotQbxml();
            const std::size_t nameFrom = k;
            while (k < size && IsNameChar(m_text[k]))
                ++k;
            if (k == nameFrom)
                NotQbxml();
            const std::string attributeName = m_text.substr(nameFrom, k - nameFrom);
            while (k < size && IsBlank(m_text[k]))
                ++k;
            if (k >= size || m_text[k] != '=')
                NotQbxml();
            ++k;
            while (k < size && IsBlank(m_text[k]))
                ++k;
            if (k >= size || (m_text[k] != '"' && m_text[k] != '\''))
                NotQbxml();
            const char quote = m_text[k];
            const std::size_t close = m_text.find(quote, k + 1);
            if (close == std::string::npos)
                NotQbxml();
            const std::string value = Decode(m_text, k + 1, close);
            if (m_text.find('<', k + 1) < close)
                NotQbxml();
            element->SetAttribute(attributeName, value);
            k = close + 1;
        }
    }

    std::string m_text;
};

} // namespace

std::unique_ptr<CQbxmlElement> CQbxmlParser::Parse(const std::string& text)
{
    if (text.size() > kMaxSize)
        NotQbxml();
    // QuickBooks on Windows may hand files over in its ANSI code page.
    CParser parser(IsValidUtf8(text) ? text : Windows1252ToUtf8(text));
    return parser.Run();
}
