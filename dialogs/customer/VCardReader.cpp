#include "dialogs/customer/VCardReader.h"

#include "core/Utf8Text.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace {

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Latin1ToUtf8(const std::string& text)
{
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::optional<std::string> DecodeQuotedPrintable(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '=') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size())
            return std::nullopt;
        const std::string hex = text.substr(i + 1, 2);
        if (!std::isxdigit(static_cast<unsigned char>(hex[0]))
            || !std::isxdigit(static_cast<unsigned char>(hex[1])))
            return std::nullopt;
        out += static_cast<char>(std::stoi(hex, nullptr, 16));
        i += 2;
    }
    return out;
}

// Splits at separators that no backslash escapes.
std::vector<std::string> SplitUnescaped(const std::string& text, char separator)
{
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            parts.back() += text[i];
            parts.back() += text[++i];
        } else if (text[i] == separator) {
            parts.emplace_back();
        } else {
            parts.back() += text[i];
        }
    }
    return parts;
}

std::string Unescape(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[++i];
        out += next == 'n' || next == 'N' ? '\n' : next;
    }
    return out;
}

struct CProperty {
    std::string name;
    std::map<std::string, std::vector<std::string>> params;
    std::vector<std::string> types;
    std::string value;

    bool HasType(const char* type) const { return std::find(types.begin(), types.end(), type) != types.end(); }
    std::string Param(const char* key) const
    {
        const auto found = params.find(key);
        return found == params.end() || found->second.empty() ? std::string() : Upper(found->second.front());
    }
};

// Name, parameters and raw value of one unfolded content line; nothing when
// the line has no value part.
std::optional<CProperty> SplitLine(const std::string& line)
{
    size_t colon = std::string::npos;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted) {
            colon = i;
            break;
        }
    }
    if (colon == std::string::npos)
        return std::nullopt;
    CProperty property;
    property.value = line.substr(colon + 1);
    std::vector<std::string> head;
    std::string part;
    quoted = false;
    for (size_t i = 0; i < colon; ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        if (line[i] == ';' && !quoted) {
            head.push_back(part);
            part.clear();
        } else {
            part += line[i];
        }
    }
    head.push_back(part);
    std::string name = Upper(Trim(head.front()));
    // "item1.TEL": the group does not matter here.
    if (const auto dot = name.rfind('.'); dot != std::string::npos)
        name = name.substr(dot + 1);
    if (name.empty())
        return std::nullopt;
    property.name = name;
    for (size_t i = 1; i < head.size(); ++i) {
        const std::string param = Trim(head[i]);
        const auto equals = param.find('=');
        // 2.1 cards name types bare ("TEL;HOME;VOICE:").
        std::string key = equals == std::string::npos ? "TYPE" : Upper(param.substr(0, equals));
        std::string values = equals == std::string::npos ? param : param.substr(equals + 1);
        if (key == "TYPE" && equals == std::string::npos
            && (Upper(values) == "QUOTED-PRINTABLE" || Upper(values) == "BASE64")) {
            key = "ENCODING";
        }
        std::stringstream stream(values);
        std::string value;
        while (std::getline(stream, value, ',')) {
            value = Trim(value);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            property.params[key].push_back(value);
            if (key == "TYPE")
                property.types.push_back(Upper(value));
        }
    }
    return property;
}

struct CAddress {
    std::string street, extended, city, state, zip, country;
    bool work = false, home = false, preferred = false;
};

class CCardBuilder {
public:
    // False when the property makes the card unreadable.
    bool Take(const CProperty& raw)
    {
        CProperty property = raw;
        const std::string encoding = property.Param("ENCODING");
        if (encoding == "B" || encoding == "BASE64")
            return true; // photos and keys: nothing a customer record holds
        if (encoding == "QUOTED-PRINTABLE") {
            auto decoded = DecodeQuotedPrintable(property.value);
            if (!decoded)
                return false;
            property.value = *decoded;
        }
        const std::string charset = property.Param("CHARSET");
        if (charset == "ISO-8859-1" || charset == "WINDOWS-1252")
            property.value = Latin1ToUtf8(property.value);
        if (!IsValidUtf8(property.value) || property.value.find('\0') != std::string::npos)
            return false;
        // Escapes and other controls would reach the customer's fields and
        // every dialog that shows them.
        property.value = ToDialogText(property.value);
        Apply(property);
        return true;
    }

    CWabContact Finish()
    {
        // The first address the card prefers, else its work address, else the
        // first; a second, different address gives the second street line.
        const CAddress* main = nullptr;
        for (bool CAddress::*pick : { &CAddress::preferred, &CAddress::work })
            for (const CAddress& a : m_addresses)
                if (main == nullptr && a.*pick)
                    main = &a;
        if (main == nullptr && !m_addresses.empty())
            main = &m_addresses.front();
        if (main != nullptr) {
            m_contact.street = main->street;
            m_contact.street2 = main->extended;
            m_contact.city = main->city;
            m_contact.state = main->state;
            m_contact.zip = main->zip;
            m_contact.country = main->country;
            for (const CAddress& other : m_addresses)
                if (&other != main && m_contact.street2.empty() && other.street != main->street)
                    m_contact.street2 = other.street;
        }
        if (m_contact.title.empty())
            m_contact.title = m_jobTitle;
        return m_contact;
    }

private:
    static std::string Component(const std::vector<std::string>& parts, size_t index)
    {
        return index < parts.size() ? Trim(Unescape(parts[index])) : std::string();
    }

    void Apply(const CProperty& p)
    {
        if (p.name == "N") {
            const auto parts = SplitUnescaped(p.value, ';');
            m_contact.surname = Component(parts, 0);
            m_contact.givenName = Component(parts, 1);
            m_contact.title = Component(parts, 3);
        } else if (p.name == "FN") {
            m_contact.displayName = Trim(Unescape(p.value));
        } else if (p.name == "ORG") {
            m_contact.company = Component(SplitUnescaped(p.value, ';'), 0);
        } else if (p.name == "TITLE") {
            m_jobTitle = Trim(Unescape(p.value));
        } else if (p.name == "EMAIL") {
            const std::string email = Trim(Unescape(p.value));
            if (m_contact.email.empty() || (p.HasType("PREF") && !m_emailPreferred)) {
                m_contact.email = email;
                m_emailPreferred = p.HasType("PREF");
            }
        } else if (p.name == "TEL") {
            std::string number = Trim(Unescape(p.value));
            if (number.rfind("tel:", 0) == 0)
                number = number.substr(4);
            std::string* field = &m_contact.workPhone;
            if (p.HasType("FAX"))
                field = &m_contact.fax;
            else if (p.HasType("CELL"))
                field = &m_contact.cellPhone;
            else if (p.HasType("HOME"))
                field = &m_contact.homePhone;
            if (field->empty())
                *field = number;
        } else if (p.name == "ADR") {
            const auto parts = SplitUnescaped(p.value, ';');
            CAddress address { Component(parts, 2), Component(parts, 1), Component(parts, 3), Component(parts, 4),
                Component(parts, 5), Component(parts, 6) };
            address.work = p.HasType("WORK");
            address.home = p.HasType("HOME");
            address.preferred = p.HasType("PREF") || !p.Param("PREF").empty();
            m_addresses.push_back(address);
        }
    }

    CWabContact m_contact;
    std::string m_jobTitle;
    bool m_emailPreferred = false;
    std::vector<CAddress> m_addresses;
};

// Physical lines, with the line ends of any platform.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(line);
            line.clear();
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += text[i];
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

bool IsQuotedPrintableLine(const std::string& line)
{
    const auto colon = line.find(':');
    return colon != std::string::npos && Upper(line.substr(0, colon)).find("QUOTED-PRINTABLE") != std::string::npos;
}

// Content lines: folded continuations (a leading blank or tab) joined, and
// quoted-printable soft breaks (a value ending in "=") joined with the next
// line.
std::vector<std::string> Unfold(const std::vector<std::string>& physical)
{
    std::vector<std::string> lines;
    for (size_t i = 0; i < physical.size(); ++i) {
        const std::string& line = physical[i];
        if ((line.rfind(' ', 0) == 0 || line.rfind('\t', 0) == 0) && !lines.empty()) {
            lines.back() += line.substr(1);
            continue;
        }
        lines.push_back(line);
        // Joining keeps the line's head, so whether it is quoted-printable is
        // asked once: asked again for every joined line, a long value took
        // time in the square of its length.
        if (!IsQuotedPrintableLine(line))
            continue;
        while (!lines.back().empty() && lines.back().back() == '=' && i + 1 < physical.size()) {
            lines.back().pop_back();
            lines.back() += physical[++i];
        }
    }
    return lines;
}

} // namespace

TslVCardFile CVCardReader::Parse(const std::string& text)
{
    TslVCardFile file;
    file.readable = true;
    std::optional<CCardBuilder> card;
    bool damaged = false;
    for (const std::string& raw : Unfold(SplitLines(text))) {
        const std::string line = Trim(raw);
        if (line.empty())
            continue;
        const std::string upper = Upper(line);
        if (upper == "BEGIN:VCARD") {
            if (card)
                ++file.damaged; // the card before it never ended
            card.emplace();
            damaged = false;
            continue;
        }
        if (upper == "END:VCARD") {
            if (card && !damaged)
                file.contacts.push_back(card->Finish());
            else if (card)
                ++file.damaged;
            card.reset();
            continue;
        }
        if (!card || damaged)
            continue;
        const auto property = SplitLine(line);
        if (!property || !card->Take(*property))
            damaged = true;
    }
    if (card)
        ++file.damaged;
    return file;
}

TslVCardFile CVCardReader::ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return {};
    return Parse(text.str());
}
