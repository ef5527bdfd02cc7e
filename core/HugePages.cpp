#include "core/HugePages.h"

#include <new>
#include <sys/mman.h>

void* NewHugePages(std::size_t size)
{
    const std::size_t room = (size + kHugePageSize - 1) / kHugePageSize * kHugePageSize;
    void* memory = ::operator new(room, std::align_val_t(kHugePageSize));
    AdviseHugePages(memory, room);
    return memory;
}

void DeleteHugePages(void* memory) noexcept
{
    ::operator delete(memory, std::align_val_t(kHugePageSize));
}

void AdviseHugePages([[maybe_unused]] void* memory, [[maybe_unused]] std::size_t size) noexcept
{
#ifdef MADV_HUGEPAGE
    ::madvise(memory, size, MADV_HUGEPAGE);
#endif
}
