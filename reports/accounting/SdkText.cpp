#include "reports/accounting/SdkText.h"

#include "core/Utf8Text.h"

#include <cstddef>
#include <cstdint>

namespace {

bool IsXmlCharacter(std::uint32_t code)
{
    if (code < 0x20)
        return code == '\t' || code == '\n' || code == '\r';
    return code != 0xFFFE && code != 0xFFFF;
}

} // namespace

std::string CutSdkText(const std::string& text, int maxCharacters)
{
    static const std::string kReplacement = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    int count = 0;
    std::size_t i = 0;
    while (i < text.size() && (maxCharacters <= 0 || count < maxCharacters)) {
        std::uint32_t code = 0;
        const std::size_t length = Utf8SequenceAt(text, i, code);
        if (length == 0) {
            out += kReplacement;
            ++i;
            ++count;
            continue;
        }
        if (IsXmlCharacter(code)) {
            out.append(text, i, length);
            ++count;
        }
        i += length;
    }
    return out;
}

std::string FillText(const std::string& pattern, std::initializer_list<std::string> arguments)
{
    std::string out;
    auto next = arguments.begin();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's') {
            if (next != arguments.end())
                out += *next++;
            ++i;
            continue;
        }
        out += pattern[i];
    }
    return out;
}
