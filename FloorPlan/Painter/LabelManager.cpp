#include "FloorPlan/Painter/LabelManager.h"

#include "FloorPlan/Painter/PainterSupport.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/plan/PlanRegionCutShape.h"
#include "materials/Material.h"

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <vector>

namespace {

// A piece whose ends lie within this distance of a drop's ends still counts
// as cut from it: cut positions are rounded, the pieces' outlines are not.
constexpr int32_t kDropTolerance = 3;

bool IsRollGoods(const CMaterial* material)
{
    return material != nullptr
        && (material->GetType() == CMaterial::kCarpet || material->GetType() == CMaterial::kVinyl);
}

std::string Numbered(int number)
{
    char text[32];
    std::snprintf(text, sizeof text, "(%d)  ", number);
    return text;
}

void AppendOnce(std::vector<CMaterial*>& list, CMaterial* material)
{
    if (material != nullptr && std::find(list.begin(), list.end(), material) == list.end()) {
        list.push_back(material);
    }
}

} // namespace

const CDropLabel* CLabelManager::GetDropLabel(int index) const
{
    if (index < 0 || index >= GetDropLabelCount()) {
        return nullptr;
    }
    return m_dropLabels[static_cast<std::size_t>(index)].get();
}

void CLabelManager::ArrangeLabels()
{
    if (GetLayoutCache()->GetCurrentRecord() == nullptr) {
        Reset();
        return;
    }
    CopyHeader();
    CollectMaterials();
    BuildDropLabels();
    BuildPieceLines();
    CountCuts();
}

void CLabelManager::Reset()
{
    m_lanes.clear();
    m_pieceLines.clear();
    m_dropLabels.clear();
    m_materials.clear();
    m_material = nullptr;
}

void CLabelManager::CopyHeader()
{
    const CEstimateRecord* record = GetLayoutCache()->GetCurrentRecord();
    m_material = record->m_material;
    m_patternShare = record->m_patternShare;
    m_grossQuantity = record->m_grossQuantity;
    m_netQuantity = record->m_netArea;
    m_usedRollLength = record->m_usedRollLength;
    m_rollLengthBound = record->m_rollLengthBound;
    m_laneCount = record->m_laneCount;
    m_carriedOver = record->m_carriedOver;
    m_cutListRect = record->m_cutListRect;
    m_rollGoods = record->m_rollGoods;
    m_wholeTiles = record->m_wholeTiles;
    m_tileCount = record->m_tileCount;
    m_seamLength = record->m_seamLength;
    m_displayFlags = record->m_printItems;
    m_lanes.clear();
    for (int i = 0; i < record->GetLaneRecordCount(); ++i) {
        const CLaneRecord* lane = record->GetLaneAt(i);
        m_lanes.push_back(lane != nullptr ? lane->positions : std::vector<int32_t> {});
    }
}

void CLabelManager::CollectMaterials()
{
    m_materials.clear();
    CModelManager* model = GetModelManager();
    const int count = model->CollectMaterialsInUse();
    for (int i = 0; i < count; ++i) {
        CMaterial* material = model->GetMaterialInUseAt(i);
        if (material != nullptr && material->GetType() == CMaterial::kTilePattern) {
            for (CMaterial* tile : material->GetComponentMaterials()) {
                AppendOnce(m_materials, tile);
            }
        } else {
            AppendOnce(m_materials, material);
        }
    }
}

void CLabelManager::BuildDropLabels()
{
    m_dropLabels.clear();
    if (!IsRollGoods(m_material)) {
        return;
    }
    // A drop claims, in the cache's order, every piece not claimed before
    // whose box lies along the roll between the drop's ends. The pieces are
    // sorted by their left edge once, so each drop looks only at those that
    // start within its ends instead of at every piece of the plan.
    struct CPiece {
        TslRect box;
        CPlanRegionCutShape* cut;
        bool claimed;
    };
    CLayoutCache* cache = GetLayoutCache();
    std::vector<CPiece> pieces;
    for (int i = 1; i < cache->GetCount(); ++i) {
        if (auto* cut = dynamic_cast<CPlanRegionCutShape*>(static_cast<CShape*>(cache->GetAt(i)))) {
            pieces.push_back({ cut->GetBoundingRect(), cut, false });
        }
    }
    // Indexes in the cache's order; a box whose right edge lies left of its
    // left edge is looked at by every drop.
    std::vector<std::size_t> byLeft;
    std::vector<std::size_t> inverted;
    for (std::size_t p = 0; p < pieces.size(); ++p) {
        (pieces[p].box.right < pieces[p].box.left ? inverted : byLeft).push_back(p);
    }
    std::stable_sort(byLeft.begin(), byLeft.end(),
        [&pieces](std::size_t a, std::size_t b) { return pieces[a].box.left < pieces[b].box.left; });

    const std::string width = FormatStoreLength(m_material->GetWidth());
    int number = 1;
    std::vector<std::size_t> claims;
    for (const std::vector<int32_t>& lane : m_lanes) {
        for (std::size_t k = 0; k + 1 < lane.size(); ++k) {
            auto drop = std::make_unique<CDropLabel>();
            drop->SetText(Numbered(number++) + width + " x " + FormatStoreLength(lane[k + 1] - lane[k]) + "  ");
            const int64_t low = static_cast<int64_t>(lane[k]) - kDropTolerance;
            const int64_t high = static_cast<int64_t>(lane[k + 1]) + kDropTolerance;
            auto fits = [&](std::size_t p) {
                return !pieces[p].claimed && pieces[p].box.right <= high && pieces[p].box.left >= low;
            };
            claims.clear();
            auto first = std::lower_bound(byLeft.begin(), byLeft.end(), low,
                [&pieces](std::size_t p, int64_t value) { return pieces[p].box.left < value; });
            for (auto it = first; it != byLeft.end() && pieces[*it].box.left <= high; ++it) {
                if (fits(*it)) {
                    claims.push_back(*it);
                }
            }
            for (std::size_t p : inverted) {
                if (fits(p)) {
                    claims.push_back(p);
                }
            }
            std::sort(claims.begin(), claims.end());
            for (std::size_t p : claims) {
                drop->AddPieceLabel(pieces[p].cut->GetLabel());
                pieces[p].claimed = true;
            }
            m_dropLabels.push_back(std::move(drop));
        }
    }
}

void CLabelManager::BuildPieceLines()
{
    m_pieceLines.clear();
    CLayoutCache* cache = GetLayoutCache();
    for (int i = 1; i < cache->GetCount(); ++i) {
        auto* piece = static_cast<CShape*>(cache->GetAt(i));
        auto* cut = dynamic_cast<CPlanRegionCutShape*>(piece);
        const TslRect box = piece != nullptr ? piece->GetBoundingRect() : TslRect {};
        m_pieceLines.push_back(Numbered(i) + FormatStoreLength(box.Height()) + " x "
            + FormatStoreLength(box.Width()) + "  " + (cut != nullptr ? cut->GetLabel() : std::string()));
    }
}

void CLabelManager::CountCuts()
{
    m_cutCount = std::max(GetLayoutCache()->GetCount() - 1, 0);
    if (m_cutListMode != 0) {
        int drops = 0;
        for (const std::vector<int32_t>& lane : m_lanes) {
            drops += lane.empty() ? 0 : static_cast<int>(lane.size()) - 1;
        }
        m_cutCount = drops;
    }
}

CLabelManager* GetLabelManager()
{
    static CLabelManager manager;
    return &manager;
}
