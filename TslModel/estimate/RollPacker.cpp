#include "TslModel/estimate/RollPacker.h"

#include "TslModel/estimate/SequenceSearch.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>

namespace {

constexpr int64_t kWall = std::numeric_limits<int64_t>::max();
// Trials without a shorter packing after which the search stops.
constexpr int kStall = 2000;
// Up to this many drops a look along them is quicker than the tree.
constexpr std::size_t kScannedDrops = 64;

// The drops not yet placed of one packing, by their place in its sequence:
// finds the first one whose size lies in a range of lengths and widths, and
// how many come before a place, without looking at every drop. A tree over
// the places keeps for each span the box of the sizes still in it, so that
// a span without a size in the range is passed over whole.
class CRemainingDrops {
public:
    static constexpr int kNone = -1;

    // Made afresh for every sequence tried, in the nodes of the one before.
    void Reset(const std::vector<TslSize>& sizes, const std::vector<int>& sequence)
    {
        m_leaves = 1;
        while (m_leaves < sequence.size())
            m_leaves *= 2;
        m_nodes.assign(2 * m_leaves, Node {});
        for (std::size_t k = 0; k < sequence.size(); ++k) {
            const TslSize& size = sizes[static_cast<std::size_t>(sequence[k])];
            m_nodes[m_leaves + k] = Node { size.cx, size.cx, size.cy, size.cy, 1 };
        }
        for (std::size_t i = m_leaves - 1; i > 0; --i)
            m_nodes[i] = Join(m_nodes[2 * i], m_nodes[2 * i + 1]);
    }

    int GetCount() const { return m_nodes[1].count; }

    // The length of the drop at a place that still holds one.
    int32_t LengthAt(int place) const { return m_nodes[m_leaves + static_cast<std::size_t>(place)].shortest; }

    // The first place whose size has a length in [shortest, longest] and a
    // width in [narrowest, widest]; kNone without one.
    int FindFirst(int64_t shortest, int64_t longest, int64_t narrowest, int64_t widest) const
    {
        if (shortest > longest || narrowest > widest)
            return kNone;
        // Every size is an int32: a bound held to that range passes and
        // stops the same sizes.
        const auto held = [](int64_t bound) {
            return static_cast<int32_t>(std::clamp<int64_t>(
                bound, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
        };
        return FindIn(Range { held(shortest), held(longest), held(narrowest), held(widest) });
    }

    // How many drops not yet placed come before the place.
    int CountBefore(int place) const
    {
        int before = 0;
        std::size_t node = m_leaves + static_cast<std::size_t>(place);
        while (node > 1) {
            if (node % 2 == 1)
                before += m_nodes[node - 1].count;
            node /= 2;
        }
        return before;
    }

    // The place must hold a drop: the counts above it go down by one.
    void Remove(int place)
    {
        std::size_t node = m_leaves + static_cast<std::size_t>(place);
        m_nodes[node] = Node {};
        for (node /= 2; node > 0; node /= 2) {
            const Node joined = Join(m_nodes[2 * node], m_nodes[2 * node + 1]);
            const bool sameBox = SameBox(joined, m_nodes[node]);
            m_nodes[node] = joined;
            // Drops mostly come in a few sizes: the box above a span whose
            // box kept its bounds keeps them too, and only counts one less.
            if (sameBox) {
                for (node /= 2; node > 0; node /= 2)
                    --m_nodes[node].count;
                return;
            }
        }
    }

private:
    // An empty span's box is empty: its least values lie above its greatest.
    struct Node {
        int32_t shortest = std::numeric_limits<int32_t>::max();
        int32_t longest = std::numeric_limits<int32_t>::min();
        int32_t narrowest = std::numeric_limits<int32_t>::max();
        int32_t widest = std::numeric_limits<int32_t>::min();
        int count = 0;
    };
    struct Range {
        int32_t shortest;
        int32_t longest;
        int32_t narrowest;
        int32_t widest;
    };

    static bool SameBox(const Node& a, const Node& b)
    {
        return a.shortest == b.shortest && a.longest == b.longest && a.narrowest == b.narrowest
            && a.widest == b.widest;
    }

    static bool Meets(const Node& n, const Range& range)
    {
        return n.count != 0 && n.shortest <= range.longest && n.longest >= range.shortest
            && n.narrowest <= range.widest && n.widest >= range.narrowest;
    }

    static Node Join(const Node& a, const Node& b)
    {
        return Node { std::min(a.shortest, b.shortest), std::max(a.longest, b.longest),
            std::min(a.narrowest, b.narrowest), std::max(a.widest, b.widest), a.count + b.count };
    }

    // Depth first, the left span before the right: the first place in the
    // sequence. A span that misses the range is left for the next span to
    // its right, found by climbing out of the right halves above it.
    int FindIn(const Range& range) const
    {
        std::size_t node = 1;
        for (;;) {
            if (Meets(m_nodes[node], range)) {
                if (node >= m_leaves)
                    return static_cast<int>(node - m_leaves);
                node *= 2;
                continue;
            }
            while (node % 2 == 1)
                node /= 2;
            if (node == 0)
                return kNone;
            ++node;
        }
    }

    std::size_t m_leaves = 1;
    std::vector<Node> m_nodes;
};

// The place of the drop a look along the remaining drops would take for the
// stretch (kNone for none), and the steps that look would count. The drops
// that end level with a side lie among a wider kind: those as wide as the
// stretch among all as wide that fit, a narrower one ending level with the
// higher side among all narrower that fit. The first of the wider kind is
// found first: when it ends level itself it is also the first that does,
// and when there is none, there is no level one either. Without a drop left
// as wide as the stretch (`anyAsWide` false) none as wide is searched for.
int FindInTree(const CRemainingDrops& tree, bool anyAsWide, int32_t width, int64_t x, int64_t left, int64_t right,
    int64_t length, int64_t& steps)
{
    constexpr int kNone = CRemainingDrops::kNone;
    const int64_t room = length - x;
    const int64_t lowest = std::numeric_limits<int64_t>::min();
    const int64_t narrower = static_cast<int64_t>(width) - 1;
    const auto endingAt = [&](int64_t edge, int64_t narrowest, int64_t widest) {
        return edge == kWall || edge - x > room ? kNone : tree.FindFirst(edge - x, edge - x, narrowest, widest);
    };
    const auto endsAt = [&](int place, int64_t edge) { return edge != kWall && tree.LengthAt(place) == edge - x; };
    const int asWide = anyAsWide ? tree.FindFirst(lowest, room, width, width) : kNone;
    int chosen = kNone;
    if (left == right && asWide != kNone)
        chosen = endsAt(asWide, left) ? asWide : endingAt(left, width, width);
    if (chosen != kNone) {
        steps += tree.CountBefore(chosen) + 1;
        return chosen;
    }
    steps += tree.GetCount();
    if (left != right && asWide != kNone) {
        if (endsAt(asWide, left) || endsAt(asWide, right)) {
            chosen = asWide;
        } else {
            const int atLeft = endingAt(left, width, width);
            const int atRight = endingAt(right, width, width);
            chosen = atLeft == kNone || (atRight != kNone && atRight < atLeft) ? atRight : atLeft;
        }
    }
    if (chosen == kNone)
        chosen = asWide;
    if (chosen == kNone) {
        const int anyNarrower = tree.FindFirst(lowest, room, lowest, narrower);
        const int64_t side = std::max(left, right);
        if (anyNarrower != kNone && !endsAt(anyNarrower, side))
            chosen = endingAt(side, lowest, narrower);
        if (chosen == kNone)
            chosen = anyNarrower;
    }
    return chosen;
}

} // namespace

CRollPacker::CRollPacker(const std::vector<TslSize>& sizes, const CRollStrip& strip)
    : m_sizes(sizes)
    , m_strip(strip)
    , m_lowerBound(RollLengthLowerBound(sizes, strip.width))
{
    m_strip.step = std::max(1, m_strip.step);
    // The widths' table: open addressing at most half full, so that a
    // stretch's width is looked up in a probe or two.
    std::size_t slots = 2;
    while (slots < 2 * m_sizes.size())
        slots *= 2;
    m_widthSlots.assign(slots, WidthSlot {});
    m_widthShift = 32;
    for (std::size_t n = slots; n > 1; n /= 2)
        --m_widthShift;
    for (const TslSize& size : m_sizes) {
        int index = WidthIndex(size.cy);
        if (index < 0) {
            index = static_cast<int>(m_widthCounts.size());
            m_widthCounts.push_back(0);
            std::size_t slot = WidthSlotOf(size.cy);
            while (m_widthSlots[slot].index >= 0)
                slot = (slot + 1) & (slots - 1);
            m_widthSlots[slot] = WidthSlot { size.cy, index };
        }
        m_widthOf.push_back(static_cast<std::size_t>(index));
        ++m_widthCounts[static_cast<std::size_t>(index)];
    }
}

std::size_t CRollPacker::WidthSlotOf(int32_t width) const
{
    // Fibonacci hashing: the top bits of the product spread near widths.
    const uint32_t mixed = static_cast<uint32_t>(width) * 0x9E3779B1u;
    return static_cast<std::size_t>(mixed >> m_widthShift);
}

int CRollPacker::WidthIndex(int32_t width) const
{
    const std::size_t mask = m_widthSlots.size() - 1;
    for (std::size_t slot = WidthSlotOf(width);; slot = (slot + 1) & mask) {
        const WidthSlot& entry = m_widthSlots[slot];
        if (entry.index < 0 || entry.width == width)
            return entry.index;
    }
}

int64_t CRollPacker::StepUp(int64_t x) const
{
    const int64_t step = m_strip.step;
    return step <= 1 || x % step == 0 ? x : x + step - x % step;
}

void CRollPacker::MergeAround(std::size_t index)
{
    if (index + 1 < m_skyline.size() && m_skyline[index + 1].height == m_skyline[index].height) {
        m_skyline[index].width += m_skyline[index + 1].width;
        m_skyline.erase(m_skyline.begin() + static_cast<std::ptrdiff_t>(index) + 1);
    }
    if (index > 0 && m_skyline[index - 1].height == m_skyline[index].height) {
        m_skyline[index - 1].width += m_skyline[index].width;
        m_skyline.erase(m_skyline.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

CPackScore CRollPacker::PackSequence(
    const std::vector<int>& sequence, std::vector<CLanePlacement>* placements)
{
    // A short sequence is looked along; a long one searched in a tree of
    // its places, which takes the same drop without passing every other.
    thread_local CRemainingDrops kept;
    CRemainingDrops* tree = nullptr;
    if (sequence.size() > kScannedDrops) {
        m_remaining.clear();
        kept.Reset(m_sizes, sequence);
        tree = &kept;
        m_widthsLeft = m_widthCounts;
    } else {
        m_remaining = sequence;
    }
    std::size_t remaining = sequence.size();
    CPackScore score;
    int lane = 1;
    while (remaining > 0) {
        m_skyline.assign(1, Segment { 0, m_strip.width, 0 });
        int64_t extent = 0;
        bool placedAny = false;
        while (remaining > 0) {
            m_steps += static_cast<int64_t>(m_skyline.size());
            std::size_t low = 0;
            for (std::size_t s = 1; s < m_skyline.size(); ++s) {
                if (m_skyline[s].height < m_skyline[low].height)
                    low = s;
            }
            const Segment gap = m_skyline[low];
            if (gap.height >= m_strip.length)
                break;
            const int64_t left = low > 0 ? m_skyline[low - 1].height : kWall;
            const int64_t right = low + 1 < m_skyline.size() ? m_skyline[low + 1].height : kWall;
            const int64_t x = StepUp(gap.height);

            // The drop taken is the first of the sequence among those that
            // fit best: as wide as the stretch and ending level with both
            // sides, then with one, then as wide; narrower and ending level
            // with the higher side; then any that fits. The steps count the
            // drops a look along the sequence passes: up to the first of the
            // best kind, all of them for any other. The drop goes against the
            // higher side, where its end may meet that side's edge and leave
            // one straight cut.
            int index = -1;
            if (tree != nullptr) {
                const int width = WidthIndex(gap.width);
                const bool anyAsWide = width >= 0 && m_widthsLeft[static_cast<std::size_t>(width)] > 0;
                const int chosen = FindInTree(*tree, anyAsWide, gap.width, x, left, right, m_strip.length, m_steps);
                if (chosen != CRemainingDrops::kNone) {
                    tree->Remove(chosen);
                    index = sequence[static_cast<std::size_t>(chosen)];
                    --m_widthsLeft[m_widthOf[static_cast<std::size_t>(index)]];
                }
            } else {
                const int64_t side = std::max(left, right);
                std::size_t chosen = m_remaining.size();
                int chosenScore = -1;
                for (std::size_t k = 0; k < m_remaining.size(); ++k) {
                    ++m_steps;
                    const TslSize& drop = m_sizes[static_cast<std::size_t>(m_remaining[k])];
                    const int64_t end = x + drop.cx;
                    if (drop.cy > gap.width || end > m_strip.length)
                        continue;
                    int fit = 0;
                    if (drop.cy == gap.width)
                        fit = end == left && end == right ? 4 : (end == left || end == right ? 3 : 2);
                    else if (end == side)
                        fit = 1;
                    if (fit > chosenScore) {
                        chosen = k;
                        chosenScore = fit;
                        if (fit == 4)
                            break;
                    }
                }
                if (chosen < m_remaining.size()) {
                    index = m_remaining[chosen];
                    m_remaining.erase(m_remaining.begin() + static_cast<std::ptrdiff_t>(chosen));
                }
            }
            if (index < 0) {
                // Nothing fits: the stretch is waste up to its lower side.
                if (left == kWall && right == kWall)
                    break;
                m_skyline[low].height = std::min(left, right);
                MergeAround(low);
                continue;
            }

            --remaining;
            const TslSize& drop = m_sizes[static_cast<std::size_t>(index)];
            const int64_t end = x + drop.cx;
            int32_t y = gap.y;
            std::size_t placedAt = low;
            if (drop.cy < gap.width) {
                const Segment rest { 0, gap.width - drop.cy, gap.height };
                if (left >= right) {
                    m_skyline.insert(m_skyline.begin() + static_cast<std::ptrdiff_t>(low) + 1,
                        Segment { gap.y + drop.cy, rest.width, rest.height });
                } else {
                    y = gap.y + rest.width;
                    m_skyline.insert(m_skyline.begin() + static_cast<std::ptrdiff_t>(low),
                        Segment { gap.y, rest.width, rest.height });
                    placedAt = low + 1;
                }
            }
            m_skyline[placedAt] = Segment { y, drop.cy, end };
            MergeAround(placedAt);
            if (end > extent) {
                extent = end;
                m_longest = index;
            }
            placedAny = true;
            if (placements != nullptr)
                (*placements)[static_cast<std::size_t>(index)] = { lane, static_cast<int32_t>(x), y };
        }
        if (!placedAny)
            break;
        score.used += extent;
        score.area = 0;
        for (const Segment& s : m_skyline)
            score.area += static_cast<int64_t>(s.width) * s.height;
        ++lane;
    }
    return score;
}

CPackScore CRollPacker::Pack(int64_t budget, std::vector<CLanePlacement>& placements)
{
    m_steps = 0;
    placements.assign(m_sizes.size(), CLanePlacement {});
    const std::size_t count = m_sizes.size();
    if (count == 0)
        return {};

    auto sorted = [&](const std::function<bool(const TslSize&, const TslSize&)>& before) {
        std::vector<int> sequence(count);
        std::iota(sequence.begin(), sequence.end(), 0);
        std::stable_sort(sequence.begin(), sequence.end(), [&](int a, int b) {
            return before(m_sizes[static_cast<std::size_t>(a)], m_sizes[static_cast<std::size_t>(b)]);
        });
        return sequence;
    };
    auto area = [](const TslSize& s) { return static_cast<int64_t>(s.cx) * s.cy; };
    const std::vector<std::vector<int>> starts = {
        sorted([](const TslSize& a, const TslSize& b) { return a.cx != b.cx ? a.cx > b.cx : a.cy > b.cy; }),
        sorted([](const TslSize& a, const TslSize& b) { return a.cy != b.cy ? a.cy > b.cy : a.cx > b.cx; }),
        sorted([&](const TslSize& a, const TslSize& b) { return area(a) > area(b); }),
        sorted([](const TslSize& a, const TslSize& b) {
            return static_cast<int64_t>(a.cx) + a.cy > static_cast<int64_t>(b.cx) + b.cy;
        }),
        sorted([](const TslSize&, const TslSize&) { return false; }),
    };

    std::vector<int> best;
    CPackScore bestScore;
    for (const std::vector<int>& start : starts) {
        const CPackScore score = PackSequence(start, nullptr);
        if (best.empty() || score < bestScore) {
            best = start;
            bestScore = score;
        }
    }

    // A large plan, whose sortings alone may spend the budget, gets a few
    // packings' worth more.
    budget = std::max(budget, 5 * m_steps);
    best = ImproveSequence(best, bestScore, budget, m_lowerBound, kStall, 0x51u + count,
        [this](const std::vector<int>& sequence, int& farthest) {
            const CPackScore score = PackSequence(sequence, nullptr);
            farthest = m_longest;
            return score;
        },
        [this] { return m_steps; });
    return PackSequence(best, &placements);
}
