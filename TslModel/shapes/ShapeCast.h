#pragma once

#include "TslModel/shapes/Shape.h"

#include <array>
#include <cstddef>
#include <typeinfo>

// dynamic_cast<T*>(shape) for the model's hot walks. The model's walks, the
// estimate and the area calculator ask every shape for its parts interfaces
// over and over, and each such cross cast searches the class graph. For one
// complete type the answer never changes (the interface at a fixed offset,
// or none), so each target type keeps the answers for the last few complete
// types it met, per thread.
template <typename T> T* ShapeCast(CShape* shape)
{
    if (shape == nullptr)
        return nullptr;
    struct Known {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool is = false;
    };
    thread_local std::array<Known, 8> known {};
    thread_local std::size_t next = 0;
    const std::type_info* type = &typeid(*shape);
    char* const base = reinterpret_cast<char*>(shape);
    for (const Known& entry : known) {
        if (entry.type == type)
            return entry.is ? reinterpret_cast<T*>(base + entry.offset) : nullptr;
    }
    T* cast = dynamic_cast<T*>(shape);
    known[next] = { type, cast != nullptr ? reinterpret_cast<char*>(cast) - base : 0, cast != nullptr };
    next = (next + 1) % known.size();
    return cast;
}
