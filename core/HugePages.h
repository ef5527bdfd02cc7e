#pragma once

#include <cstddef>

// Memory for what a large plan makes by the megabyte: on a 2 MiB boundary and
// marked for the system's huge pages where it has them, so that it is mapped
// in a fault or two instead of one for every 4 KiB page.
inline constexpr std::size_t kHugePageSize = std::size_t(2) << 20;

// `size` bytes rounded up to whole huge pages; throws std::bad_alloc.
void* NewHugePages(std::size_t size);
void DeleteHugePages(void* memory) noexcept;
// Marks memory mapped elsewhere (it starts on a huge page's boundary).
void AdviseHugePages(void* memory, std::size_t size) noexcept;
