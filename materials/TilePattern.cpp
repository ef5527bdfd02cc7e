#include "materials/TilePattern.h"

#include "materials/Material.h"
#include "materials/TileLayouts.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// A pattern material is never laid as a tile of a pattern: counting its uses
// would run round in a circle when a pattern holds its own material.
bool IsLayable(const CMaterial* material)
{
    return material && material->GetType() != CMaterial::kTilePattern;
}

int32_t ScaleValue(int32_t value, double scale)
{
    return static_cast<int32_t>(std::llround(static_cast<double>(value) * scale));
}

} // namespace

CTilePattern::~CTilePattern()
{
    AddTileMaterialUses(-m_useCount);
}

int CTilePattern::GetName(std::string& out) const
{
    out = m_name;
    return 1;
}

bool CTilePattern::Build(int layoutId, const std::vector<CMaterial*>& materials)
{
    if (!FindTileLayout(layoutId))
        return false;
    m_layoutId = layoutId;
    // A free-grid pattern built this way has no tiles until they are placed.
    m_freeTiles.clear();
    m_freeHorizontal = {};
    m_freeVertical = {};
    SetMaterials(materials);
    Rebuild();
    return true;
}

bool CTilePattern::BuildFree(const std::vector<CMaterial*>& materials, const std::vector<TslFreeTile>& tiles,
    TslPoint horizontalRepeat, TslPoint verticalRepeat, std::string* error)
{
    std::vector<TslSize> sizes;
    for (CMaterial* material : materials)
        sizes.push_back(IsLayable(material) ? TslSize { material->GetWidth(), material->GetLength() } : TslSize {});
    std::string reason = CheckFreeTileLayout(sizes, tiles, horizontalRepeat, verticalRepeat);
    if (!reason.empty()) {
        if (error)
            *error = std::move(reason);
        return false;
    }
    m_layoutId = kFreeTileLayoutId;
    m_freeTiles = tiles;
    m_freeHorizontal = horizontalRepeat;
    m_freeVertical = verticalRepeat;
    SetMaterials(materials);
    Rebuild();
    return true;
}

std::string CTilePattern::CheckFreeLayout() const
{
    if (!IsFreeLayout())
        return std::string();
    return CheckFreeTileLayout(MaterialSizes(), m_freeTiles, m_freeHorizontal, m_freeVertical);
}

std::vector<TslSize> CTilePattern::MaterialSizes() const
{
    std::vector<TslSize> sizes;
    for (CMaterial* material : m_materials) {
        if (IsLayable(material))
            sizes.push_back({ material->GetWidth(), material->GetLength() });
        else
            sizes.push_back({});
    }
    return sizes;
}

void CTilePattern::Rebuild()
{
    const std::vector<TslSize> sizes = MaterialSizes();
    TslLaidPattern laid;
    m_tiles.clear();
    m_horizontalRepeat = {};
    m_verticalRepeat = {};
    if (IsFreeLayout())
        LayOutFreeTiles(sizes, m_freeTiles, m_freeHorizontal, m_freeVertical, laid);
    else if (!LayOutTiles(m_layoutId, sizes, laid))
        return;
    for (const TslLaidTile& placed : laid.tiles) {
        Tile tile;
        tile.material = m_materials[static_cast<size_t>(placed.materialSlot)];
        tile.position = placed.position;
        tile.size = placed.turned ? TslSize { placed.size.cy, placed.size.cx } : placed.size;
        tile.turned = placed.turned;
        m_tiles.push_back(tile);
    }
    m_horizontalRepeat = laid.horizontalRepeat;
    m_verticalRepeat = laid.verticalRepeat;
}

void CTilePattern::SetRotateAngle(double radians)
{
    constexpr double kFullTurn = 2.0 * std::numbers::pi;
    if (!std::isfinite(radians)) {
        m_angle = 0.0;
        return;
    }
    double angle = std::fmod(radians, kFullTurn);
    if (angle < 0.0)
        angle += kFullTurn;
    // fmod of a value just below a full turn, or adding a full turn to a tiny
    // negative value, can round up to exactly 2π.
    if (angle >= kFullTurn)
        angle = 0.0;
    m_angle = angle;
}

bool CTilePattern::SetScale(double scale)
{
    if (!std::isfinite(scale) || scale <= 0.0)
        return false;
    m_scale = scale;
    return true;
}

CMaterial* CTilePattern::GetMaterial(int index) const
{
    if (index < 0 || index >= GetMaterialCount())
        return nullptr;
    return m_materials[static_cast<size_t>(index)];
}

const CTilePattern::Tile* CTilePattern::TileAt(int index) const
{
    if (index < 0 || index >= GetTileCount())
        return nullptr;
    return &m_tiles[static_cast<size_t>(index)];
}

TslPoint CTilePattern::Scaled(TslPoint point, int raw) const
{
    if (raw != 0)
        return point;
    return { ScaleValue(point.x, m_scale), ScaleValue(point.y, m_scale) };
}

CMaterial* CTilePattern::GetTileMaterial(int index) const
{
    const Tile* tile = TileAt(index);
    return tile ? tile->material : nullptr;
}

TslPoint CTilePattern::GetTilePosition(int index, int raw) const
{
    const Tile* tile = TileAt(index);
    return tile ? Scaled(tile->position, raw) : TslPoint {};
}

TslPoint CTilePattern::GetTileSize(int index, int raw) const
{
    const Tile* tile = TileAt(index);
    if (!tile)
        return {};
    if (raw == 0)
        return { tile->material->GetWidth(), tile->material->GetLength() };
    return { tile->size.cx, tile->size.cy };
}

bool CTilePattern::IsTileTurned(int index) const
{
    const Tile* tile = TileAt(index);
    return tile && tile->turned;
}

TslRect CTilePattern::GetExtent(int raw) const
{
    if (m_tiles.empty())
        return {};
    TslRect extent { INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN };
    for (const Tile& tile : m_tiles) {
        const int32_t across = tile.turned ? tile.size.cy : tile.size.cx;
        const int32_t down = tile.turned ? tile.size.cx : tile.size.cy;
        extent.left = std::min(extent.left, tile.position.x);
        extent.top = std::min(extent.top, tile.position.y);
        extent.right = std::max(extent.right, tile.position.x + across);
        extent.bottom = std::max(extent.bottom, tile.position.y + down);
    }
    if (raw == 0) {
        extent.left = ScaleValue(extent.left, m_scale);
        extent.top = ScaleValue(extent.top, m_scale);
        extent.right = ScaleValue(extent.right, m_scale);
        extent.bottom = ScaleValue(extent.bottom, m_scale);
    }
    return extent;
}

TslPoint CTilePattern::GetHorizontalRepeat(int raw) const
{
    return Scaled(m_horizontalRepeat, raw);
}

TslPoint CTilePattern::GetVerticalRepeat(int raw) const
{
    return Scaled(m_verticalRepeat, raw);
}

int CTilePattern::AddUser()
{
    ++m_useCount;
    AddTileMaterialUses(1);
    return m_useCount;
}

int CTilePattern::RemoveUser()
{
    if (m_useCount > 0) {
        --m_useCount;
        AddTileMaterialUses(-1);
    }
    return m_useCount;
}

void CTilePattern::UpdateFrom(const CTilePattern& other)
{
    if (&other == this)
        return;
    m_layoutId = other.m_layoutId;
    m_angle = other.m_angle;
    m_scale = other.m_scale;
    SetMaterials(other.m_materials);
    m_tiles = other.m_tiles;
    m_freeTiles = other.m_freeTiles;
    m_freeHorizontal = other.m_freeHorizontal;
    m_freeVertical = other.m_freeVertical;
    m_horizontalRepeat = other.m_horizontalRepeat;
    m_verticalRepeat = other.m_verticalRepeat;
}

void CTilePattern::SetMaterials(const std::vector<CMaterial*>& materials)
{
    AddTileMaterialUses(-m_useCount);
    m_materials = materials;
    AddTileMaterialUses(m_useCount);
}

void CTilePattern::AddTileMaterialUses(int delta)
{
    // Nothing to pass on: the materials may already be gone (the registry
    // destroys pattern materials before the patterns).
    if (delta == 0)
        return;
    for (CMaterial* material : m_materials) {
        if (!IsLayable(material))
            continue;
        for (int i = 0; i < delta; ++i)
            material->AddUser();
        for (int i = 0; i < -delta; ++i)
            material->RemoveUser();
    }
}
