#pragma once

#include "core/HugePages.h"

#include <cstddef>
#include <string_view>

// Where the texts of elements written ahead (CWrittenTag) are kept while a
// large plan is saved: its rooms bring a megabyte and more of them, each
// copied once and dropped with the tree. Kept one behind another in regions
// of huge pages (core/HugePages.h), they are mapped in a step or two,
// where the heap's fresh memory takes a fault for every 4 KiB page. A text
// holds its region, and a region goes when the last text in it does, on
// whichever thread releases it.
class CWrittenTexts {
public:
    struct Region;
    // A copy of a text and the region holding it, released once
    // (Release); a null region when no LargeSave lives on the thread or the
    // text is longer than a region holds: the caller then keeps the text
    // itself.
    struct Kept {
        std::string_view text;
        Region* region = nullptr;
    };
    static Kept Keep(std::string_view text);
    static void Release(Region* region) noexcept;

    // While one lives, texts are kept in the thread's regions. The region
    // being filled is left when the last one ends, and goes with its texts.
    class LargeSave {
    public:
        LargeSave();
        ~LargeSave();
        LargeSave(const LargeSave&) = delete;
        LargeSave& operator=(const LargeSave&) = delete;
    };

    // One huge page; a region's first bytes hold its count of texts.
    static constexpr std::size_t kRegionSize = kHugePageSize;
    static constexpr std::size_t kRegionHeader = 64;
    static constexpr std::size_t kLongestText = kRegionSize - kRegionHeader;
};
