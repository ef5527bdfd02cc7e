#include "materials/TilePattern.h"
#include "materials/Material.h"
#include "materials/MaterialFactory.h"
#include "materials/TileLayouts.h"
#include "materials/TilePatternRegistry.h"
#include "materials/TilePatternRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

class TileMaterials : public testing::Test {
protected:
    CMaterial* MakeTile(const char* width, const char* length)
    {
        CMaterial* tile = GetMaterialFactory()->Create();
        tile->SetType(CMaterial::kTile);
        tile->SetWidthText(width);
        tile->SetLengthText(length);
        m_tiles.push_back(tile);
        return tile;
    }

    void TearDown() override
    {
        m_registry.RemoveAll();
        for (CMaterial* tile : m_tiles)
            GetMaterialFactory()->Release(tile);
    }

    CTilePatternRegistry m_registry;
    std::vector<CMaterial*> m_tiles;
};

TEST_F(TileMaterials, UnknownLayoutIdIsRefused)
{
    CMaterial* tile = MakeTile("1'0\"", "1'0\"");
    EXPECT_EQ(m_registry.CreatePattern("Mine", 0, 1, &tile, 0.0), nullptr);
    EXPECT_EQ(m_registry.CreatePattern("", 999, 1, &tile, 0.0), nullptr);
    EXPECT_EQ(m_registry.GetPatternCount(1), 0);
    EXPECT_EQ(m_registry.GetPatternCount(0), 0);
    EXPECT_EQ(FindTileLayout(999), nullptr);
}

TEST_F(TileMaterials, NamedPatternsAreOnePerNameUnnamedOnesPile)
{
    CMaterial* a = MakeTile("1'0\"", "1'0\"");
    CMaterial* b = MakeTile("0'6\"", "0'6\"");
    CTilePattern* first = m_registry.CreatePattern("Entry", 1, 1, &a, 0.5);
    ASSERT_NE(first, nullptr);
    CMaterial* both[] = { a, b };
    CTilePattern* again = m_registry.CreatePattern("Entry", 4, 2, both, 1.0);
    EXPECT_EQ(again, first) << "the existing pattern is updated and returned";
    EXPECT_EQ(first->GetLayoutId(), 4);
    EXPECT_EQ(first->GetMaterialCount(), 2);
    EXPECT_EQ(first->GetMaterial(1), b);
    EXPECT_DOUBLE_EQ(first->GetRotateAngle(), 1.0);
    EXPECT_EQ(m_registry.GetPatternCount(1), 1);
    EXPECT_EQ(m_registry.FindPattern("Entry"), first);

    m_registry.CreatePattern("", 1, 1, &a, 0.0);
    m_registry.CreatePattern("", 1, 1, &a, 0.0);
    EXPECT_EQ(m_registry.GetPatternCount(0), 2);
    std::string name = "x";
    EXPECT_EQ(m_registry.GetPattern(0, 0)->GetName(name), 1);
    EXPECT_EQ(name, "");
    EXPECT_EQ(m_registry.GetPattern(2, 0), nullptr);

    m_registry.RemoveAll();
    EXPECT_EQ(m_registry.GetPatternCount(1) + m_registry.GetPatternCount(0), 0);
    EXPECT_EQ(m_registry.FindPattern("Entry"), nullptr);
}

TEST_F(TileMaterials, RemoveAllHandsThePatternMaterialsUsesBack)
{
    CMaterial* tile = MakeTile("1'0\"", "1'0\"");
    CTilePattern* pattern = m_registry.CreatePattern("", 1, 1, &tile, 0.0);
    CMaterial* patterned = GetMaterialFactory()->Create();
    patterned->SetTilePattern(pattern);
    EXPECT_EQ(m_registry.AddPatternMaterial(patterned), 0);
    EXPECT_EQ(m_registry.AddPatternMaterial(nullptr), -1);
    patterned->AddUser();
    EXPECT_TRUE(tile->IsUsed());
    EXPECT_FALSE(m_registry.RemovePattern(pattern)) << "a material is made from it";
    m_registry.RemoveAll();
    EXPECT_FALSE(tile->IsUsed());
    EXPECT_EQ(m_registry.GetPatternMaterialCount(), 0);
}

struct AngleCase {
    const char* name;
    double given;
    double kept;
};

class PatternAngle : public testing::TestWithParam<AngleCase> { };

TEST_P(PatternAngle, IsKeptWithinOneTurn)
{
    CTilePattern pattern;
    pattern.SetRotateAngle(GetParam().given);
    EXPECT_NEAR(pattern.GetAngle(), GetParam().kept, 1e-12);
    EXPECT_GE(pattern.GetAngle(), 0.0);
    EXPECT_LT(pattern.GetAngle(), kTwoPi);
}

INSTANTIATE_TEST_SUITE_P(Angles, PatternAngle,
    testing::Values(AngleCase { "Zero", 0.0, 0.0 }, AngleCase { "Inside", 1.25, 1.25 },
        AngleCase { "FullTurn", kTwoPi, 0.0 },
        AngleCase { "Negative", -std::numbers::pi / 2, 1.5 * std::numbers::pi },
        AngleCase { "SeveralTurns", 5 * kTwoPi + 0.5, 0.5 }, AngleCase { "TinyNegative", -1e-18, 0.0 },
        AngleCase { "NotANumber", std::nan(""), 0.0 }),
    [](const testing::TestParamInfo<AngleCase>& info) { return std::string(info.param.name); });

// Every built-in layout, with equal and with unequal tiles, must tile the
// plane: the tiles of one repeat do not overlap, one repeat cell holds
// exactly their area, and the repeats stay within the extent as the tile
// count relies on.
struct LayoutSizes {
    const char* name;
    TslSize first;
    TslSize second;
};

class BuiltInLayout : public testing::TestWithParam<std::tuple<int, LayoutSizes>> { };

bool Overlap(const TslLaidTile& a, const TslLaidTile& b)
{
    return a.position.x < b.position.x + b.size.cx && b.position.x < a.position.x + a.size.cx
        && a.position.y < b.position.y + b.size.cy && b.position.y < a.position.y + a.size.cy;
}

TEST_P(BuiltInLayout, CoversThePlaneWithoutOverlap)
{
    const TslTileLayout* layout = GetTileLayoutAt(std::get<0>(GetParam()));
    ASSERT_NE(layout, nullptr);
    const LayoutSizes& sizes = std::get<1>(GetParam());
    TslLaidPattern laid;
    ASSERT_TRUE(LayOutTiles(layout->id, { sizes.first, sizes.second }, laid));
    ASSERT_FALSE(laid.tiles.empty());

    double tileArea = 0.0;
    TslRect extent { INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN };
    for (size_t i = 0; i < laid.tiles.size(); ++i) {
        const TslLaidTile& tile = laid.tiles[i];
        tileArea += static_cast<double>(tile.size.cx) * tile.size.cy;
        extent.left = std::min(extent.left, tile.position.x);
        extent.top = std::min(extent.top, tile.position.y);
        extent.right = std::max(extent.right, tile.position.x + tile.size.cx);
        extent.bottom = std::max(extent.bottom, tile.position.y + tile.size.cy);
        for (size_t j = i + 1; j < laid.tiles.size(); ++j)
            EXPECT_FALSE(Overlap(tile, laid.tiles[j])) << layout->name << " tiles " << i << " and " << j;
    }
    const TslPoint h = laid.horizontalRepeat;
    const TslPoint v = laid.verticalRepeat;
    const double cell = std::abs(static_cast<double>(h.x) * v.y - static_cast<double>(h.y) * v.x);
    // Layouts that leave room for a larger partner tile are allowed gaps, but
    // never more tile than room.
    EXPECT_LE(tileArea, cell) << layout->name;
    if (sizes.first.cx == sizes.second.cx && sizes.first.cy == sizes.second.cy && layout->id != 7) {
        EXPECT_EQ(tileArea, cell) << layout->name;
    }
    EXPECT_GT(h.x, 0);
    EXPECT_GT(v.y, 0);
    EXPECT_LE(h.x, extent.Width()) << layout->name;
    EXPECT_LE(v.y, extent.Height()) << layout->name;

    // Neighbouring repeats must not overlap the first one either.
    for (const TslPoint step :
        { h, v, TslPoint { h.x + v.x, h.y + v.y }, TslPoint { h.x - v.x, h.y - v.y } }) {
        for (const TslLaidTile& a : laid.tiles) {
            for (TslLaidTile b : laid.tiles) {
                b.position.x += step.x;
                b.position.y += step.y;
                EXPECT_FALSE(Overlap(a, b)) << layout->name << " repeat (" << step.x << "," << step.y << ")";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, BuiltInLayout,
    testing::Combine(testing::Range(0, GetTileLayoutCount()),
        testing::Values(LayoutSizes { "Squares", { 3048, 3048 }, { 3048, 3048 } },
            LayoutSizes { "Planks", { 1524, 6096 }, { 1524, 6096 } },
            LayoutSizes { "LargeAndSmall", { 4572, 4572 }, { 1524, 1524 } })),
    [](const testing::TestParamInfo<std::tuple<int, LayoutSizes>>& info) {
        std::string name = GetTileLayoutAt(std::get<0>(info.param))->name;
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        return name + "_" + std::get<1>(info.param).name;
    });

TEST_F(TileMaterials, PinwheelTurnsHalfItsPlanksInTheExtent)
{
    CMaterial* plank = MakeTile("0'6\"", "2'0\"");
    CMaterial* centre = MakeTile("1'6\"", "1'6\"");
    CMaterial* both[] = { plank, centre };
    CTilePattern* pattern = m_registry.CreatePattern("", 7, 2, both, 0.0);
    ASSERT_NE(pattern, nullptr);
    ASSERT_EQ(pattern->GetTileCount(), 5);
    int turned = 0;
    for (int i = 0; i < pattern->GetTileCount(); ++i) {
        if (pattern->IsTileTurned(i)) {
            ++turned;
            EXPECT_EQ(pattern->GetTileSize(i, 1), (TslPoint { 1524, 6096 }))
                << "kept as the plank lies unturned";
        }
    }
    EXPECT_EQ(turned, 2);
    EXPECT_EQ(pattern->GetExtent(1), (TslRect { 0, 0, 7620, 7620 }));
    EXPECT_EQ(pattern->GetHorizontalRepeat(1), (TslPoint { 7620, 0 }));

    ASSERT_TRUE(pattern->SetScale(0.5));
    EXPECT_FALSE(pattern->SetScale(0.0));
    EXPECT_EQ(pattern->GetExtent(0), (TslRect { 0, 0, 3810, 3810 }));
    EXPECT_EQ(pattern->GetExtent(1), (TslRect { 0, 0, 7620, 7620 }));
    EXPECT_EQ(pattern->GetVerticalRepeat(0), (TslPoint { 0, 3810 }));
    EXPECT_EQ(pattern->GetTileSize(4, 0), (TslPoint { 4572, 4572 })) << "world size of the tile's material";
    EXPECT_EQ(pattern->GetTileMaterial(4), centre);
    EXPECT_EQ(pattern->GetTileMaterial(5), nullptr);
}

TEST_F(TileMaterials, MissingAndPatternMaterialsAreNotLaid)
{
    CMaterial* tile = MakeTile("1'0\"", "1'0\"");
    CMaterial* patterned = GetMaterialFactory()->Create();
    patterned->SetTilePattern(m_registry.CreatePattern("", 1, 1, &tile, 0.0));
    m_registry.AddPatternMaterial(patterned);
    CMaterial* list[] = { tile, patterned };
    CTilePattern* checker = m_registry.CreatePattern("Checker", 4, 2, list, 0.0);
    ASSERT_NE(checker, nullptr);
    EXPECT_EQ(checker->GetMaterialCount(), 2);
    EXPECT_EQ(checker->GetTileCount(), 2) << "only the two tiles of the first slot";

    CTilePattern* empty = m_registry.CreatePattern("", 1, 0, nullptr, 0.0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetTileCount(), 0);
    EXPECT_EQ(empty->GetExtent(0), TslRect {});
    EXPECT_EQ(empty->GetHorizontalRepeat(0), TslPoint {});
}

} // namespace

namespace {

class RecordingSurface : public CTilePatternSurface {
public:
    void FillPolygon(const std::array<TslDPoint, 4>&, TslColorRef color) override { colors.push_back(color); }
    std::vector<TslColorRef> colors;
};

TEST_F(TileMaterials, RendererLaysEveryTileThatTouchesTheArea)
{
    CMaterial* tile = MakeTile("1'0\"", "1'0\"");
    CTilePattern* straight = m_registry.CreatePattern("", 1, 1, &tile, 0.0);
    const TslRect area { 0, 0, 6096, 6096 };
    const CTilePatternRenderer& renderer = *GetTilePatternRenderer();
    EXPECT_EQ(renderer.LayOut(*straight, area, 0.0, { 0, 0 }).size(), 4u)
        << "tiles meeting the edge only are left out";
    EXPECT_EQ(renderer.LayOut(*straight, area, 0.0, { 1524, 0 }).size(), 6u) << "half tiles at both sides";
    EXPECT_EQ(renderer.LayOut(*straight, area, 0.0, { -30480, 9144 }).size(), 4u) << "whole repeats away";

    const auto turned = renderer.LayOut(*straight, area, std::numbers::pi / 2, { 0, 0 });
    ASSERT_EQ(turned.size(), 4u);
    for (const TslPatternPiece& piece : turned) {
        for (const TslDPoint& corner : piece.corners) {
            EXPECT_GE(corner.x, -1e-6);
            EXPECT_LE(corner.y, 6096 + 1e-6);
        }
    }
    EXPECT_GT(renderer.LayOut(*straight, area, 0.3, { 100, 200 }).size(), 4u)
        << "a slanted grid needs cut tiles";

    RecordingSurface surface;
    tile->SetDisplayColor(TslRgb(1, 2, 3));
    renderer.Draw(&surface, area, straight, 0.0, 0, 0, 0);
    EXPECT_EQ(surface.colors, std::vector<TslColorRef>(4, TslRgb(1, 2, 3)));
    renderer.Draw(nullptr, area, straight, 0.0, 0, 0, 0);
    renderer.Draw(&surface, area, nullptr, 0.0, 0, 0, 0);
    EXPECT_EQ(surface.colors.size(), 4u);
}

TEST_F(TileMaterials, RendererStopsOnAnAreaFarTooLargeForThePattern)
{
    CMaterial* tiny = MakeTile("0'1\"", "0'1\"");
    CTilePattern* pattern = m_registry.CreatePattern("", 2, 1, &tiny, 0.0);
    const auto pieces = GetTilePatternRenderer()->LayOut(*pattern, { 0, 0, 4000000, 4000000 }, 0.0, { 0, 0 });
    EXPECT_LE(pieces.size(), CTilePatternRenderer::kMaxPieces);
    CTilePattern* empty = m_registry.CreatePattern("", 1, 0, nullptr, 0.0);
    EXPECT_TRUE(GetTilePatternRenderer()->LayOut(*empty, { 0, 0, 100, 100 }, 0.0, { 0, 0 }).empty());
}

} // namespace

// The free grid: what the user placed must tile the floor exactly once, or
// the pattern is refused with the reason.
struct FreeGridCase {
    const char* name;
    std::vector<TslFreeTile> tiles;
    TslPoint across;
    TslPoint down;
    const char* reason;
};

class FreeGridCheck : public testing::TestWithParam<FreeGridCase> { };

constexpr int32_t kFoot = 3048;

TEST_P(FreeGridCheck, RefusesWhatDoesNotTileTheFloor)
{
    const FreeGridCase& c = GetParam();
    // Slot 0 a 1' square, slot 1 a 1' x 2' plank, slot 2 without a size.
    const std::vector<TslSize> sizes { { kFoot, kFoot }, { kFoot, 2 * kFoot }, {} };
    EXPECT_EQ(CheckFreeTileLayout(sizes, c.tiles, c.across, c.down), c.reason);
}

INSTANTIATE_TEST_SUITE_P(Cases, FreeGridCheck,
    testing::Values(
        FreeGridCase { "SideBySide", { { 0, { 0, 0 }, false }, { 0, { kFoot, 0 }, false } }, { 2 * kFoot, 0 },
            { 0, kFoot }, "" },
        FreeGridCase { "TurnedPlankUnderTwoSquares",
            { { 0, { 0, 0 }, false }, { 0, { kFoot, 0 }, false }, { 1, { 0, kFoot }, true } }, { 2 * kFoot, 0 },
            { 0, 2 * kFoot }, "" },
        FreeGridCase { "HalfDropColumns", { { 0, { 0, 0 }, false } }, { kFoot, kFoot / 2 }, { 0, kFoot }, "" },
        FreeGridCase { "NoTiles", {}, { kFoot, 0 }, { 0, kFoot }, "The pattern has no tiles." },
        FreeGridCase { "SlotWithoutSize", { { 2, { 0, 0 }, false } }, { kFoot, 0 }, { 0, kFoot },
            "Tile 1 has no tile material with a width and a length." },
        FreeGridCase { "SlotOutside", { { 0, { 0, 0 }, false }, { 7, { kFoot, 0 }, false } }, { kFoot, 0 },
            { 0, kFoot }, "Tile 2 has no tile material with a width and a length." },
        FreeGridCase { "FarAway", { { 0, { 200000, 0 }, false } }, { kFoot, 0 }, { 0, kFoot },
            "Tile 1 lies too far from the pattern's origin." },
        FreeGridCase { "StepsLeft", { { 0, { 0, 0 }, false } }, { -kFoot, 0 }, { 0, kFoot },
            "The repeat across must step to the right and the repeat down must step down." },
        FreeGridCase { "StepPastTheTiles", { { 0, { 0, 0 }, false } }, { 2 * kFoot, 0 }, { 0, kFoot },
            "The repeat across is longer than the tiles are wide, which leaves gaps." },
        FreeGridCase { "OverlapInTheRepeat", { { 0, { 0, 0 }, false }, { 1, { kFoot / 2, 0 }, false } },
            { kFoot, 0 }, { 0, 2 * kFoot }, "Tiles 1 and 2 overlap." },
        FreeGridCase { "OverlapWithTheNextRepeat", { { 0, { 0, 0 }, false } }, { kFoot / 2, 0 }, { 0, kFoot },
            "Tile 1 overlaps tile 1 of the next repeat." },
        FreeGridCase { "OneDirection", { { 1, { 0, 0 }, false } }, { kFoot, kFoot }, { kFoot, kFoot },
            "The two repeats run in one direction." },
        FreeGridCase { "GapBetweenTiles", { { 0, { 0, 0 }, false }, { 0, { 2 * kFoot, 0 }, false } },
            { 3 * kFoot, 0 }, { 0, kFoot }, "The tiles leave gaps between the repeats." }),
    [](const testing::TestParamInfo<FreeGridCase>& info) { return std::string(info.param.name); });

TEST_F(TileMaterials, FreeGridPatternLaysItsPlacesAndKeepsThemWhenASizeChanges)
{
    CMaterial* square = MakeTile("1'0\"", "1'0\"");
    CMaterial* plank = MakeTile("1'0\"", "2'0\"");
    const std::vector<TslFreeTile> tiles {
        { 0, { 0, 0 }, false }, { 0, { kFoot, 0 }, false }, { 1, { 0, kFoot }, true } };
    std::string error;
    EXPECT_EQ(m_registry.CreateFreePattern("Bad", { square }, tiles, { 2 * kFoot, 0 }, { 0, 2 * kFoot }, 0.0, &error),
        nullptr);
    EXPECT_EQ(error, "Tile 3 has no tile material with a width and a length.");
    EXPECT_EQ(m_registry.GetPatternCount(1), 0);

    CTilePattern* pattern
        = m_registry.CreateFreePattern("Hall", { square, plank }, tiles, { 2 * kFoot, 0 }, { 0, 2 * kFoot }, 0.5);
    ASSERT_NE(pattern, nullptr);
    EXPECT_TRUE(pattern->IsFreeLayout());
    EXPECT_EQ(pattern->GetLayoutId(), kFreeTileLayoutId);
    ASSERT_EQ(pattern->GetTileCount(), 3);
    EXPECT_EQ(pattern->GetTileMaterial(2), plank);
    EXPECT_EQ(pattern->GetTilePosition(2, 0), (TslPoint { 0, kFoot }));
    EXPECT_TRUE(pattern->IsTileTurned(2));
    const TslRect extent = pattern->GetExtent(0);
    EXPECT_EQ(extent.Width(), 2 * kFoot);
    EXPECT_EQ(extent.Height(), 2 * kFoot);
    EXPECT_EQ(pattern->GetHorizontalRepeat(0), (TslPoint { 2 * kFoot, 0 }));
    EXPECT_EQ(pattern->GetVerticalRepeat(0), (TslPoint { 0, 2 * kFoot }));
    EXPECT_EQ(pattern->CheckFreeLayout(), "");

    // Saving again under the name takes the new places; a refused save
    // keeps the old ones.
    const std::vector<TslFreeTile> row { { 0, { 0, 0 }, false }, { 1, { kFoot, 0 }, true } };
    EXPECT_EQ(m_registry.CreateFreePattern("Hall", { square, plank }, row, { 3 * kFoot, 0 }, { 0, 2 * kFoot }, 0.0),
        nullptr);
    EXPECT_EQ(pattern->GetFreeTiles(), tiles);
    ASSERT_EQ(m_registry.CreateFreePattern("Hall", { square, plank }, row, { 3 * kFoot, 0 }, { kFoot, kFoot }, 0.0),
        pattern);
    EXPECT_EQ(pattern->GetFreeTiles(), row);
    EXPECT_EQ(pattern->GetFreeVerticalRepeat(), (TslPoint { kFoot, kFoot }));
    EXPECT_EQ(m_registry.GetPatternCount(1), 1);

    // A larger square keeps its place and now overlaps the plank: laid as it
    // stands, and said so.
    square->SetWidthText("1'6\"");
    pattern->Rebuild();
    ASSERT_EQ(pattern->GetTileCount(), 2);
    EXPECT_EQ(pattern->GetTilePosition(1, 0), (TslPoint { kFoot, 0 }));
    EXPECT_EQ(pattern->CheckFreeLayout(), "Tiles 1 and 2 overlap.");
}
