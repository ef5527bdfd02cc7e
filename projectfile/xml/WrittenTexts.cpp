#include "projectfile/xml/WrittenTexts.h"

#include "core/HugePages.h"

#include <atomic>
#include <cstring>
#include <new>

struct CWrittenTexts::Region {
    // The texts kept in it, and one more while it is being filled.
    std::atomic<std::size_t> live { 1 };
};
static_assert(sizeof(CWrittenTexts::Region) <= CWrittenTexts::kRegionHeader);

namespace {

// The thread's region being filled, and how far.
struct Current {
    CWrittenTexts::Region* region = nullptr;
    char* next = nullptr;
    std::size_t room = 0;
    int saves = 0;

    void Leave() noexcept
    {
        CWrittenTexts::Release(region);
        region = nullptr;
        next = nullptr;
        room = 0;
    }
    ~Current() { Leave(); }
};

thread_local Current t_current;

} // namespace

CWrittenTexts::Kept CWrittenTexts::Keep(std::string_view text)
{
    Current& current = t_current;
    if (current.saves == 0 || text.size() > kLongestText)
        return {};
    if (!current.region || text.size() > current.room) {
        current.Leave();
        char* const memory = static_cast<char*>(NewHugePages(kRegionSize));
        current.region = new (memory) Region;
        current.next = memory + kRegionHeader;
        current.room = kLongestText;
    }
    char* const copy = current.next;
    if (!text.empty())
        std::memcpy(copy, text.data(), text.size());
    current.next += text.size();
    current.room -= text.size();
    current.region->live.fetch_add(1, std::memory_order_relaxed);
    return { std::string_view(copy, text.size()), current.region };
}

void CWrittenTexts::Release(Region* region) noexcept
{
    if (region && region->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        region->~Region();
        DeleteHugePages(region);
    }
}

CWrittenTexts::LargeSave::LargeSave()
{
    ++t_current.saves;
}

CWrittenTexts::LargeSave::~LargeSave()
{
    Current& current = t_current;
    // The rest of the region would be kept for texts of later saves, small
    // ones too, and with it the whole region.
    if (--current.saves == 0)
        current.Leave();
}
