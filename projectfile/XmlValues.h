#pragma once

#include "core/TslException.h"
#include "projectfile/xml/AttrString.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <span>

class CTagList;

// The typed values the project sections read and write the same way: numbers
// narrowed as the stored fields hold them, enumerations by their names, and
// a section writer that never lets one failing section stop a save.

// A numeric text as atof reads it, narrowed to single precision.
inline float ToFloatUnchecked(const CAttrString& text)
{
    return static_cast<float>(text.ToDoubleUnchecked());
}

// The value of a text that passes the number test (the empty text passes, as
// 0); nothing otherwise, so that an unreadable value leaves the field as it is.
inline std::optional<float> FloatIfNumber(const CAttrString& text)
{
    if (!text.IsNumber())
        return std::nullopt;
    return ToFloatUnchecked(text);
}

// The same with the integer test.
inline std::optional<std::int32_t> IntIfInteger(const CAttrString& text)
{
    if (!text.IsInteger())
        return std::nullopt;
    return text.ToInt();
}

// The name of an enumerated value in its table of names; empty for a value
// outside the table.
inline CAttrString NameFromTable(std::span<const char* const> names, int value)
{
    if (value < 0 || value >= static_cast<int>(names.size()))
        return CAttrString();
    return CAttrString(names[static_cast<std::size_t>(value)]);
}

// The value whose name it is; 0 for a name the table does not hold.
inline int ValueFromTable(std::span<const char* const> names, const CAttrString& name)
{
    for (std::size_t value = 0; value < names.size(); ++value) {
        if (name == names[value])
            return static_cast<int>(value);
    }
    return 0;
}

// The section that `write` makes (the caller owns it), or null when making it
// throws; a standard exception is recorded on the way.
template <typename Write> CTagList* WriteSectionGuarded(Write&& write)
{
    try {
        return write();
    } catch (const std::exception& failure) {
        RecordTslException(kTslKindNoClass, &failure);
        return nullptr;
    } catch (...) {
        return nullptr;
    }
}
