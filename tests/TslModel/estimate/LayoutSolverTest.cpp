#include "TslModel/estimate/LayoutSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

CRollSettings Roll(double width, double length, double verticalRepeat = 0.0)
{
    CRollSettings settings;
    settings.rollWidth = width;
    settings.rollLength = length;
    if (verticalRepeat > 0.0) {
        settings.patterned = 1;
        settings.verticalRepeat = verticalRepeat;
        settings.horizontalRepeat = verticalRepeat;
    }
    return settings;
}

bool Overlap(const TslSize& a, const CLanePlacement& pa, const TslSize& b, const CLanePlacement& pb)
{
    return pa.lane == pb.lane && pa.x < pb.x + b.cx && pb.x < pa.x + a.cx && pa.y < pb.y + b.cy
        && pb.y < pa.y + a.cy;
}

// Every piece inside its lane (a refused piece alone at the start of its
// own), no two pieces of a lane overlapping, a patterned piece starting on
// the repeat, and no lane left empty below the last one.
::testing::AssertionResult IsValidPlacement(const std::vector<TslSize>& sizes, const CRollSettings& settings,
    const std::vector<CLanePlacement>& placements)
{
    if (placements.size() != sizes.size())
        return ::testing::AssertionFailure() << placements.size() << " placements for " << sizes.size();
    const int32_t width = static_cast<int32_t>(settings.rollWidth);
    const int32_t length = static_cast<int32_t>(settings.rollLength);
    const int32_t repeat = settings.patterned != 0 ? static_cast<int32_t>(settings.verticalRepeat) : 0;
    int lanes = 0;
    for (const CLanePlacement& p : placements)
        lanes = std::max(lanes, p.lane);
    std::vector<int> perLane(static_cast<std::size_t>(lanes) + 1, 0);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const CLanePlacement& p = placements[i];
        const TslSize& s = sizes[i];
        if (p.lane < 1)
            return ::testing::AssertionFailure() << "piece " << i << " on lane " << p.lane;
        ++perLane[static_cast<std::size_t>(p.lane)];
        if (s.cx > length || s.cy > width) {
            if (p.x != 0 || p.y != 0)
                return ::testing::AssertionFailure() << "refused piece " << i << " not at the lane's start";
            continue;
        }
        if (p.x < 0 || p.y < 0 || p.x + s.cx > length || p.y + s.cy > width)
            return ::testing::AssertionFailure()
                << "piece " << i << " leaves the roll at " << p.x << ',' << p.y;
        if (repeat > 0 && p.x % repeat != 0)
            return ::testing::AssertionFailure() << "piece " << i << " starts off the repeat at " << p.x;
        for (std::size_t j = 0; j < i; ++j) {
            if (Overlap(s, p, sizes[j], placements[j]))
                return ::testing::AssertionFailure() << "pieces " << j << " and " << i << " overlap";
        }
    }
    for (int lane = 1; lane <= lanes; ++lane) {
        if (perLane[static_cast<std::size_t>(lane)] == 0)
            return ::testing::AssertionFailure() << "lane " << lane << " is empty";
    }
    return ::testing::AssertionSuccess();
}

struct SolverCase {
    std::string name;
    CRollSettings settings;
    std::vector<TslSize> sizes;
    std::vector<CLanePlacement> expected;
    int solved;
};

class SolveRollLanesTest : public ::testing::TestWithParam<SolverCase> { };

TEST_P(SolveRollLanesTest, PlacesInOrderWithinTheRoll)
{
    const SolverCase& c = GetParam();
    std::vector<CLanePlacement> placements;
    EXPECT_EQ(SolveRollLanes(c.sizes, c.settings, placements), c.solved);
    EXPECT_TRUE(IsValidPlacement(c.sizes, c.settings, placements));
    ASSERT_EQ(placements.size(), c.expected.size());
    for (std::size_t i = 0; i < placements.size(); ++i) {
        EXPECT_EQ(placements[i].lane, c.expected[i].lane) << "piece " << i;
        EXPECT_EQ(placements[i].x, c.expected[i].x) << "piece " << i;
        EXPECT_EQ(placements[i].y, c.expected[i].y) << "piece " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Rules, SolveRollLanesTest,
    ::testing::Values(
        SolverCase { "OneDrop", Roll(36576, 1524000), { { 40000, 30000 } }, { { 1, 0, 0 } }, 1 },
        SolverCase { "DropsEndToEnd", Roll(36576, 1524000), { { 40000, 36576 }, { 20000, 36576 } },
            { { 1, 0, 0 }, { 1, 40000, 0 } }, 1 },
        // Two narrow fill pieces share the roll's width in one column.
        SolverCase { "NarrowPiecesStackAcross", Roll(36576, 1524000),
            { { 60000, 36576 }, { 30001, 13424 }, { 29999, 13424 } },
            { { 1, 0, 0 }, { 1, 60000, 0 }, { 1, 60000, 13424 } }, 1 },
        SolverCase { "RollUsedUpOpensLane", Roll(36576, 100000), { { 60000, 36576 }, { 50000, 36576 } },
            { { 1, 0, 0 }, { 2, 0, 0 } }, 1 },
        SolverCase { "PatternedColumnsStartOnTheRepeat", Roll(36576, 1524000, 900),
            { { 1000, 36576 }, { 1000, 36576 } }, { { 1, 0, 0 }, { 1, 1800, 0 } }, 1 },
        // A piece wider than the roll gets a lane to itself and is reported.
        SolverCase { "TooWidePieceTakesItsOwnLane", Roll(36576, 1524000),
            { { 1000, 36576 }, { 1000, 40000 }, { 1000, 36576 } }, { { 1, 0, 0 }, { 2, 0, 0 }, { 3, 0, 0 } },
            0 },
        SolverCase { "NoPieces", Roll(36576, 1524000), {}, {}, 1 }),
    [](const auto& info) { return info.param.name; });

TEST(SolveRollLanesTest, ManyMixedPiecesNeverOverlapNorLeaveTheRoll)
{
    const CRollSettings settings = Roll(36576, 200000);
    std::vector<TslSize> sizes;
    for (int i = 0; i < 300; ++i)
        sizes.push_back({ 5000 + (i * 7919) % 60000, 3000 + (i * 104729) % 33576 });
    std::vector<CLanePlacement> placements;
    ASSERT_EQ(SolveRollLanes(sizes, settings, placements), 1);
    EXPECT_TRUE(IsValidPlacement(sizes, settings, placements));
    // Every lane but the last is used up to the length of most of its roll.
    EXPECT_LT(UsedRollLength(sizes, placements), RollLengthLowerBound(sizes, 36576) * 11 / 10);
}

// A piece as the cells of a grid that it covers, (along, across).
using Cells = std::vector<TslPoint>;

Cells RectangleCells(const TslSize& size)
{
    Cells cells;
    for (int x = 0; x < size.cx; ++x) {
        for (int y = 0; y < size.cy; ++y)
            cells.push_back({ x, y });
    }
    return cells;
}

// The shortest packing, searched for outright: the pieces are whole cells
// of a grid across and along the roll, and the first free cell in the order
// along, then across, is either the first cell of some piece in that order
// or waste. Trying both for every cell finds every packing there is.
class CGridPacking {
public:
    CGridPacking(const std::vector<TslSize>& sizes, int width, int step)
        : m_width(width)
        , m_step(step)
    {
        for (const TslSize& s : sizes)
            m_pieces.push_back(RectangleCells(s));
    }
    CGridPacking(const std::vector<Cells>& pieces, int width, int step)
        : m_pieces(pieces)
        , m_width(width)
        , m_step(step)
    {
    }

    int ShortestLength()
    {
        int area = 0;
        int longest = 0;
        for (Cells& piece : m_pieces) {
            std::sort(piece.begin(), piece.end(), [](const TslPoint& a, const TslPoint& b) {
                return a.x != b.x ? a.x < b.x : a.y < b.y;
            });
            area += static_cast<int>(piece.size());
            for (const TslPoint& c : piece)
                longest = std::max(longest, c.x - piece.front().x + 1);
        }
        for (m_length = std::max(longest, (area + m_width - 1) / m_width);; ++m_length) {
            m_taken.assign(static_cast<std::size_t>(m_width * m_length), false);
            m_used.assign(m_pieces.size(), false);
            if (Fill(0, area, m_width * m_length))
                return m_length;
        }
    }

private:
    bool Fill(int from, int areaLeft, int freeLeft)
    {
        if (areaLeft == 0)
            return true;
        if (areaLeft > freeLeft)
            return false;
        int cell = from;
        while (cell < m_width * m_length && m_taken[static_cast<std::size_t>(cell)])
            ++cell;
        const int x = cell / m_width;
        const int y = cell % m_width;
        for (std::size_t i = 0; i < m_pieces.size(); ++i) {
            const Cells& piece = m_pieces[i];
            const TslPoint at { x - piece.front().x, y - piece.front().y };
            if (m_used[i] || at.x % m_step != 0 || !IsFree(at, piece))
                continue;
            Mark(at, piece, true);
            m_used[i] = true;
            const int size = static_cast<int>(piece.size());
            const bool done = Fill(cell + 1, areaLeft - size, freeLeft - size);
            m_used[i] = false;
            Mark(at, piece, false);
            if (done)
                return true;
        }
        m_taken[static_cast<std::size_t>(cell)] = true;
        const bool done = Fill(cell + 1, areaLeft, freeLeft - 1);
        m_taken[static_cast<std::size_t>(cell)] = false;
        return done;
    }
    bool IsFree(const TslPoint& at, const Cells& piece) const
    {
        for (const TslPoint& c : piece) {
            const int x = at.x + c.x;
            const int y = at.y + c.y;
            if (x < 0 || y < 0 || x >= m_length || y >= m_width || m_taken[static_cast<std::size_t>(x * m_width + y)])
                return false;
        }
        return true;
    }
    void Mark(const TslPoint& at, const Cells& piece, bool taken)
    {
        for (const TslPoint& c : piece)
            m_taken[static_cast<std::size_t>((at.x + c.x) * m_width + at.y + c.y)] = taken;
    }

    std::vector<Cells> m_pieces;
    int m_width;
    int m_step;
    int m_length = 0;
    std::vector<bool> m_taken;
    std::vector<bool> m_used;
};

// Drops in whole feet on a roll of 12 feet.
struct PackingCase {
    std::string name;
    std::vector<TslSize> feet;
    int repeatFeet = 0;
    friend void PrintTo(const PackingCase& c, std::ostream* out) { *out << c.name; }
};

class ShortestPackingTest : public ::testing::TestWithParam<PackingCase> { };

TEST_P(ShortestPackingTest, MatchesTheExhaustiveSearch)
{
    const PackingCase& c = GetParam();
    std::vector<TslSize> sizes;
    for (const TslSize& f : c.feet)
        sizes.push_back({ f.cx * kWorldUnitsPerFoot, f.cy * kWorldUnitsPerFoot });
    const CRollSettings settings = Roll(12 * kWorldUnitsPerFoot, 1524000, c.repeatFeet * kWorldUnitsPerFoot);
    std::vector<CLanePlacement> placements;
    ASSERT_EQ(SolveRollLanes(sizes, settings, placements), 1);
    EXPECT_TRUE(IsValidPlacement(sizes, settings, placements));
    const int shortest = CGridPacking(c.feet, 12, std::max(1, c.repeatFeet)).ShortestLength();
    EXPECT_EQ(UsedRollLength(sizes, placements), int64_t { shortest } * kWorldUnitsPerFoot);
}

INSTANTIATE_TEST_SUITE_P(UpToEightDrops, ShortestPackingTest,
    ::testing::Values(
        // Drawn long, short, short: the short drops lie beside the long one.
        PackingCase { "ShortDropsBesideALongOne", { { 20, 6 }, { 8, 6 }, { 12, 6 } } },
        PackingCase { "TwoRoomsAndTheirFillPieces", { { 18, 12 }, { 18, 5 }, { 14, 12 }, { 14, 7 } } },
        PackingCase { "FourThatNoSortingPacks", { { 11, 8 }, { 8, 8 }, { 10, 4 }, { 12, 4 } } },
        PackingCase {
            "SevenOfMixedSizes", { { 6, 7 }, { 6, 3 }, { 6, 1 }, { 10, 8 }, { 2, 1 }, { 9, 4 }, { 8, 1 } } },
        PackingCase {
            "SevenWithWideOnes", { { 2, 6 }, { 8, 3 }, { 4, 3 }, { 4, 7 }, { 7, 6 }, { 8, 6 }, { 6, 9 } } },
        PackingCase { "EightWithTinyOnes",
            { { 3, 7 }, { 9, 12 }, { 2, 4 }, { 10, 6 }, { 1, 1 }, { 7, 6 }, { 5, 4 }, { 1, 7 } } },
        PackingCase { "PatternedOnTwoFootRepeats", { { 5, 6 }, { 3, 6 }, { 7, 4 }, { 4, 8 }, { 3, 4 } }, 2 }),
    [](const auto& info) { return info.param.name; });

// Rooms of 2 m to 8 m by 1.5 m to 9 m cut into drops of the roll's width
// and one fill drop each, 200 drops in all.
TEST(SolveRollLanesTest, TwoHundredRoomDropsLieWithinATenthOfTheBound)
{
    const CRollSettings settings = Roll(36576, 1524000);
    std::vector<TslSize> sizes;
    uint32_t seed = 51;
    auto next = [&seed](uint32_t below) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int32_t>((seed >> 8) % below);
    };
    while (sizes.size() < 200) {
        const int32_t along = 20000 + next(60000);
        for (int32_t across = 15000 + next(75000); across > 0 && sizes.size() < 200; across -= 36576)
            sizes.push_back({ along, std::min(across, 36576) });
    }
    std::vector<CLanePlacement> placements;
    ASSERT_EQ(SolveRollLanes(sizes, settings, placements), 1);
    EXPECT_TRUE(IsValidPlacement(sizes, settings, placements));
    const int64_t bound = RollLengthLowerBound(sizes, 36576);
    EXPECT_LE(UsedRollLength(sizes, placements), bound * 11 / 10) << "bound " << bound;

    std::vector<CLanePlacement> again;
    SolveRollLanes(sizes, settings, again);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(again[i].lane, placements[i].lane);
        EXPECT_EQ(again[i].x, placements[i].x);
        EXPECT_EQ(again[i].y, placements[i].y);
    }
}

// A kept solve stands in for solving only when solving would give it: the
// same drops in the same order and the same width, length and repeat; what
// the solver does not read (the cut margin, an unpatterned repeat) is no
// difference.
TEST(SolvedRollTest, HoldsOnlyWhatTheSolverWouldGiveAgain)
{
    const std::vector<CRollOutline> drops { RectangleOutline({ 40000, 30000 }), RectangleOutline({ 20000, 6000 }) };
    CSolvedRoll kept;
    kept.outlines = drops;
    kept.settings = Roll(36576, 300000);
    kept.solved = SolveRollLanes(drops, kept.settings, kept.placements);

    CRollSettings margin = kept.settings;
    margin.cutMargin = 500;
    CRollSettings unpatterned = kept.settings;
    unpatterned.verticalRepeat = 900;
    const std::vector<CRollOutline> swapped { drops[1], drops[0] };
    const struct {
        const char* what;
        std::vector<CRollOutline> drops;
        CRollSettings settings;
        bool holds;
    } cases[] {
        { "the same", drops, kept.settings, true },
        { "another cut margin", drops, margin, true },
        { "a repeat on plain goods", drops, unpatterned, true },
        { "the drops swapped", swapped, kept.settings, false },
        { "one drop fewer", { drops[0] }, kept.settings, false },
        { "a longer roll", drops, Roll(36576, 400000), false },
        { "a narrower roll", drops, Roll(30000, 300000), false },
        { "patterned", drops, Roll(36576, 300000, 900), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(kept.Holds(c.drops, c.settings), c.holds) << c.what;

    CSolvedRoll none;
    EXPECT_FALSE(none.Holds(drops, kept.settings)) << "no placements kept";
}

TEST(RollLengthLowerBoundTest, TheLargerOfAreaOverWidthAndTheLongestDrop)
{
    EXPECT_EQ(RollLengthLowerBound({}, 36576), 0);
    EXPECT_EQ(RollLengthLowerBound({ { 40000, 36576 }, { 20000, 18288 } }, 36576), 50000);
    EXPECT_EQ(RollLengthLowerBound({ { 40000, 36576 }, { 1, 1 } }, 36576), 40001) << "rounded up";
    EXPECT_EQ(RollLengthLowerBound({ { 90000, 1000 }, { 10000, 1000 } }, 36576), 90000) << "the longest drop";
    EXPECT_EQ(RollLengthLowerBound({ { 90000, 1000 } }, 0), 90000) << "a roll of no width";
}

// A room's outline in whole feet, x along the roll and y across it: a
// rectangle of along x across with a rectangle (along, across) cut off at
// each corner that has one, top-left, top-right, bottom-right, bottom-left.
// One corner cut off makes an L, two at one side a T.
std::vector<TslPoint> RoomRing(int along, int across, const std::vector<TslSize>& corners)
{
    auto notch = [&](std::size_t k) { return k < corners.size() ? corners[k] : TslSize {}; };
    std::vector<TslPoint> ring;
    auto corner = [&](std::size_t k, TslPoint at, TslPoint first, TslPoint inner, TslPoint last) {
        if (notch(k).cx > 0 && notch(k).cy > 0)
            ring.insert(ring.end(), { first, inner, last });
        else
            ring.push_back(at);
    };
    const TslSize a = notch(0), b = notch(1), c = notch(2), d = notch(3);
    corner(0, { 0, 0 }, { 0, a.cy }, { a.cx, a.cy }, { a.cx, 0 });
    corner(1, { along, 0 }, { along - b.cx, 0 }, { along - b.cx, b.cy }, { along, b.cy });
    corner(2, { along, across }, { along, across - c.cy }, { along - c.cx, across - c.cy }, { along - c.cx, across });
    corner(3, { 0, across }, { d.cx, across }, { d.cx, across - d.cy }, { 0, across - d.cy });
    return ring;
}

// The cells whose centres lie inside the ring (even-odd), relative to the
// top-left of the ring's box: the test's own reading of an outline.
Cells RingCells(const std::vector<TslPoint>& ring)
{
    int right = 0;
    int bottom = 0;
    for (const TslPoint& p : ring) {
        right = std::max(right, p.x);
        bottom = std::max(bottom, p.y);
    }
    Cells cells;
    for (int x = 0; x < right; ++x) {
        for (int y = 0; y < bottom; ++y) {
            const double cx = x + 0.5;
            const double cy = y + 0.5;
            bool inside = false;
            for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
                const TslPoint& p = ring[i];
                const TslPoint& q = ring[j];
                if ((p.y > cy) != (q.y > cy) && cx < q.x + (cy - q.y) * (p.x - q.x) / (q.y - p.y))
                    inside = !inside;
            }
            if (inside)
                cells.push_back({ x, y });
        }
    }
    return cells;
}

std::vector<CRollOutline> OutlinesInWorldUnits(const std::vector<std::vector<TslPoint>>& ringsInFeet)
{
    std::vector<CRollOutline> outlines;
    for (std::vector<TslPoint> ring : ringsInFeet) {
        for (TslPoint& p : ring)
            p = { p.x * kWorldUnitsPerFoot, p.y * kWorldUnitsPerFoot };
        outlines.push_back(RingOutline(ring));
    }
    return outlines;
}

// Every piece on the grid of feet, inside the roll's width and length, and
// no cell of one piece's outline in another's on the same lane.
::testing::AssertionResult IsValidNesting(const std::vector<std::vector<TslPoint>>& ringsInFeet, int widthFeet,
    int lengthFeet, const std::vector<CLanePlacement>& placements)
{
    if (placements.size() != ringsInFeet.size())
        return ::testing::AssertionFailure() << placements.size() << " placements";
    std::vector<std::pair<int, TslPoint>> taken;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        const CLanePlacement& p = placements[i];
        if (p.x % kWorldUnitsPerFoot != 0 || p.y % kWorldUnitsPerFoot != 0)
            return ::testing::AssertionFailure() << "piece " << i << " off the grid at " << p.x << ',' << p.y;
        const TslPoint at { p.x / kWorldUnitsPerFoot, p.y / kWorldUnitsPerFoot };
        for (const TslPoint& c : RingCells(ringsInFeet[i])) {
            const TslPoint cell { at.x + c.x, at.y + c.y };
            if (cell.x < 0 || cell.y < 0 || cell.x >= lengthFeet || cell.y >= widthFeet)
                return ::testing::AssertionFailure() << "piece " << i << " leaves the roll at " << cell.x << ',' << cell.y;
            for (const auto& [lane, other] : taken) {
                if (lane == p.lane && other.x == cell.x && other.y == cell.y)
                    return ::testing::AssertionFailure() << "piece " << i << " overlaps at " << cell.x << ',' << cell.y;
            }
            taken.push_back({ p.lane, cell });
        }
    }
    return ::testing::AssertionSuccess();
}

struct NestingCase {
    std::string name;
    std::vector<std::vector<TslPoint>> rings;
    // The shortest length worked out by hand, where it was; 0 otherwise.
    int shortestFeet = 0;
    int repeatFeet = 0;
    friend void PrintTo(const NestingCase& c, std::ostream* out) { *out << c.name; }
};

constexpr int kNestWidthFeet = 6;

int64_t SolvedFeet(
    const std::vector<std::vector<TslPoint>>& rings, std::vector<CLanePlacement>& placements, int repeatFeet = 0)
{
    const std::vector<CRollOutline> outlines = OutlinesInWorldUnits(rings);
    const CRollSettings settings
        = Roll(kNestWidthFeet * kWorldUnitsPerFoot, 1524000, repeatFeet * kWorldUnitsPerFoot);
    EXPECT_EQ(SolveRollLanes(outlines, settings, placements), 1);
    std::vector<TslSize> sizes;
    for (const CRollOutline& o : outlines)
        sizes.push_back(o.size);
    return UsedRollLength(sizes, placements) / kWorldUnitsPerFoot;
}

int ShortestFeet(const std::vector<std::vector<TslPoint>>& rings, int repeatFeet = 0)
{
    std::vector<Cells> pieces;
    for (const auto& ring : rings)
        pieces.push_back(RingCells(ring));
    return CGridPacking(pieces, kNestWidthFeet, std::max(1, repeatFeet)).ShortestLength();
}

class NestingTest : public ::testing::TestWithParam<NestingCase> { };

TEST_P(NestingTest, MatchesTheExhaustiveSearch)
{
    const NestingCase& c = GetParam();
    std::vector<CLanePlacement> placements;
    const int64_t used = SolvedFeet(c.rings, placements, c.repeatFeet);
    EXPECT_TRUE(IsValidNesting(c.rings, kNestWidthFeet, 500, placements));
    for (const CLanePlacement& p : placements)
        EXPECT_EQ(p.x % (std::max(1, c.repeatFeet) * kWorldUnitsPerFoot), 0) << "off the repeat at " << p.x;
    const int shortest = ShortestFeet(c.rings, c.repeatFeet);
    if (c.shortestFeet != 0) {
        EXPECT_EQ(shortest, c.shortestFeet) << "the case itself";
    }
    EXPECT_EQ(used, shortest);
}

INSTANTIATE_TEST_SUITE_P(LAndTPieces, NestingTest,
    ::testing::Values(
        // Rectangles need 8 + 4 feet: the small piece fills the L's notch.
        NestingCase { "PieceInTheNotchOfAnL",
            { RoomRing(8, 6, { {}, { 4, 3 } }), RoomRing(4, 3, {}) }, 8 },
        // The second L's head fills the first one's notch and its notch
        // takes the first one's foot: a rectangle of 12 feet, 16 as boxes.
        NestingCase { "TwoLsMakeARectangle",
            { RoomRing(8, 6, { {}, { 4, 3 } }), RoomRing(8, 6, { {}, {}, {}, { 4, 3 } }) }, 12 },
        NestingCase { "TwoPiecesBesideTheStemOfAT",
            { RoomRing(6, 6, { {}, {}, { 2, 4 }, { 2, 4 } }), RoomRing(3, 4, {}), RoomRing(2, 3, {}) }, 7 },
        NestingCase { "TsInterlockHeadToStem",
            { RoomRing(5, 6, { {}, { 2, 2 }, { 2, 2 } }), RoomRing(5, 4, { { 2, 1 }, {}, {}, { 2, 1 } }),
                RoomRing(3, 2, {}) } },
        NestingCase { "LAndTAndRectangles",
            { RoomRing(6, 5, { {}, { 3, 3 } }), RoomRing(5, 6, { { 2, 2 }, {}, {}, { 2, 2 } }), RoomRing(3, 3, {}),
                RoomRing(4, 1, {}) } },
        // On a repeat of 3 feet the notch starting at 4 feet cannot hold
        // the small piece whole.
        NestingCase { "PatternedPieceStartsOnTheRepeat",
            { RoomRing(8, 6, { {}, { 4, 3 } }), RoomRing(3, 3, {}), RoomRing(2, 3, {}) }, 0, 3 }),
    [](const auto& info) { return info.param.name; });

// Generated rooms, each a rectangle, an L or a T of up to six feet either
// way, four to a roll: few enough that the grid search proves the shortest.
TEST(NestingTest, GeneratedRoomsLieAsShortAsTheyCan)
{
    uint32_t seed = 72;
    auto next = [&seed](int below) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(below));
    };
    for (int set = 0; set < 12; ++set) {
        std::vector<std::vector<TslPoint>> rings;
        for (int r = 0; r < 4; ++r) {
            const int along = 2 + next(5);
            const int across = 2 + next(kNestWidthFeet - 1);
            const TslSize cut { 1 + next(along - 1), 1 + next(across - 1) };
            switch (next(3)) {
            case 0:
                rings.push_back(RoomRing(along, across, {}));
                break;
            case 1:
                rings.push_back(RoomRing(along, across, { {}, {}, cut }));
                break;
            default:
                // A T needs its two cuts to leave a stem between them.
                if (along >= 3)
                    rings.push_back(RoomRing(along, across, { {}, {}, { (along - 1) / 2, cut.cy }, { (along - 1) / 2, cut.cy } }));
                else
                    rings.push_back(RoomRing(along, across, { cut }));
                break;
            }
        }
        std::vector<CLanePlacement> placements;
        const int64_t used = SolvedFeet(rings, placements);
        EXPECT_TRUE(IsValidNesting(rings, kNestWidthFeet, 500, placements)) << "set " << set;
        EXPECT_EQ(used, ShortestFeet(rings)) << "set " << set;
    }
}

// Forty rooms of a house in whole feet on a roll of 12 feet, drawn in three
// orders: one length, every outline inside the roll and clear of the rest.
TEST(NestingTest, TheDrawingOrderDoesNotChangeTheLength)
{
    uint32_t seed = 2011;
    auto next = [&seed](int below) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<uint32_t>(below));
    };
    std::vector<std::vector<TslPoint>> rings;
    for (int r = 0; r < 40; ++r) {
        const int along = 6 + next(20);
        const int across = 4 + next(9);
        const TslSize cut { 2 + next(along / 2), 1 + next(across / 2) };
        switch (r % 3) {
        case 0:
            rings.push_back(RoomRing(along, across, {}));
            break;
        case 1:
            rings.push_back(RoomRing(along, across, { {}, cut }));
            break;
        default:
            rings.push_back(RoomRing(along, across, { {}, {}, { along / 3, cut.cy }, { along / 3, cut.cy } }));
            break;
        }
    }
    const CRollSettings settings = Roll(12 * kWorldUnitsPerFoot, 1524000);
    int64_t first = 0;
    for (int order = 0; order < 3; ++order) {
        if (order == 1)
            std::reverse(rings.begin(), rings.end());
        if (order == 2)
            std::rotate(rings.begin(), rings.begin() + 17, rings.end());
        const std::vector<CRollOutline> outlines = OutlinesInWorldUnits(rings);
        std::vector<CLanePlacement> placements;
        ASSERT_EQ(SolveRollLanes(outlines, settings, placements), 1);
        EXPECT_TRUE(IsValidNesting(rings, 12, 1524000 / kWorldUnitsPerFoot, placements)) << "order " << order;
        std::vector<TslSize> sizes;
        for (const CRollOutline& o : outlines)
            sizes.push_back(o.size);
        const int64_t used = UsedRollLength(sizes, placements);
        if (order == 0)
            first = used;
        EXPECT_EQ(used, first) << "order " << order;
        std::vector<CLanePlacement> boxes;
        SolveRollLanes(sizes, settings, boxes);
        EXPECT_LT(used, UsedRollLength(sizes, boxes)) << "the notches hold drops";
    }
}

struct OutlineCase {
    std::string name;
    std::vector<TslPoint> ring;
    TslSize size;
    std::vector<CRollBand> bands;
    int64_t area;
};

class RingOutlineTest : public ::testing::TestWithParam<OutlineCase> { };

TEST_P(RingOutlineTest, CoversTheRingWithBands)
{
    const OutlineCase& c = GetParam();
    const CRollOutline o = RingOutline(c.ring);
    EXPECT_EQ(o.size.cx, c.size.cx);
    EXPECT_EQ(o.size.cy, c.size.cy);
    EXPECT_EQ(o.bands, c.bands);
    EXPECT_EQ(o.area, c.area);
}

INSTANTIATE_TEST_SUITE_P(Rings, RingOutlineTest,
    ::testing::Values(
        OutlineCase { "Rectangle", { { 100, 100 }, { 900, 100 }, { 900, 500 }, { 100, 500 } }, { 800, 400 },
            { { 0, 400, 0, 800 } }, 320000 },
        // A quarter turn in floating point leaves corners a unit off.
        OutlineCase { "TurnedRectangleAUnitOff", { { 0, 1 }, { 800, 0 }, { 801, 400 }, { 1, 401 } }, { 801, 401 },
            { { 0, 401, 0, 801 } }, 320001 },
        OutlineCase { "LTurningEitherWay", { { 0, 0 }, { 0, 600 }, { 800, 600 }, { 800, 300 }, { 400, 300 }, { 400, 0 } },
            { 800, 600 }, { { 0, 300, 0, 400 }, { 300, 600, 0, 800 } }, 360000 },
        OutlineCase { "TOnItsHead",
            { { 0, 0 }, { 900, 0 }, { 900, 300 }, { 600, 300 }, { 600, 700 }, { 300, 700 }, { 300, 300 }, { 0, 300 } },
            { 900, 700 }, { { 0, 300, 0, 900 }, { 300, 700, 300, 600 } }, 390000 },
        // The arms of a U are one stretch: what lies between is not offered.
        OutlineCase { "UCoveredWhole",
            { { 0, 0 }, { 300, 0 }, { 300, 400 }, { 600, 400 }, { 600, 0 }, { 900, 0 }, { 900, 600 }, { 0, 600 } },
            { 900, 600 }, { { 0, 600, 0, 900 } }, 420000 },
        // A slanted side: each band reaches as far as the side does within it.
        OutlineCase { "SlantedSide", { { 0, 0 }, { 400, 0 }, { 800, 400 }, { 0, 400 } }, { 800, 400 },
            { { 0, 400, 0, 800 } }, 240000 }),
    [](const auto& info) { return info.param.name; });

} // namespace
