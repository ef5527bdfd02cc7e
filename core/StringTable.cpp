#include "core/StringTable.h"

#include <unordered_map>

namespace {

struct StringEntry {
    unsigned int id;
    const char* text;
};

// Each subsystem keeps its texts in its own include file, so that adding a
// message never touches another subsystem's lines.
constexpr StringEntry kEntries[] = {
#include "core/strings/core.inc"
#include "core/strings/model.inc"
#include "core/strings/materials.inc"
#include "core/strings/projectfile.inc"
#include "core/strings/floorplan.inc"
#include "core/strings/dialogs.inc"
#include "core/strings/reports.inc"
#include "core/strings/accounting.inc"
#include "core/strings/app.inc"
#include "core/strings/online.inc"
    {0u, ""},
};

constexpr bool HasDuplicateIds()
{
    constexpr size_t count = sizeof(kEntries) / sizeof(kEntries[0]);
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = i + 1; j < count; ++j) {
            if (kEntries[i].id != 0u && kEntries[i].id == kEntries[j].id)
                return true;
        }
    }
    return false;
}
static_assert(!HasDuplicateIds(), "two string-table entries share one id");

const std::unordered_map<unsigned int, std::string>& Table()
{
    static const std::unordered_map<unsigned int, std::string> table = [] {
        std::unordered_map<unsigned int, std::string> map;
        for (const StringEntry& entry : kEntries) {
            if (entry.id != 0u)
                map.emplace(entry.id, entry.text);
        }
        return map;
    }();
    return table;
}

} // namespace

std::string GetTslString(unsigned int id)
{
    const auto& table = Table();
    const auto it = table.find(id);
    return it == table.end() ? std::string() : it->second;
}

bool HasTslString(unsigned int id)
{
    return Table().count(id) != 0;
}

std::string FillTslString(unsigned int id, const std::string& first, const std::string& second)
{
    const std::string pattern = GetTslString(id);
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '1' || pattern[i + 1] == '2')) {
            text += pattern[i + 1] == '1' ? first : second;
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}
