#pragma once

#include "FloorPlan/Painter/DropLabel.h"
#include "core/WorldTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CMaterial;

// What the material diagram and its printed form write beside the cut
// pieces of the layout that is shown (the current layout of the layout
// cache): a copy of the estimate's header, the materials the legend lists,
// the numbered roll drops with the labels of their pieces, one numbered line
// per cut piece and the number of cuts. The estimator rebuilds it whenever
// a layout is estimated or made current (through the editor link) and
// clears it when a layout is freed; the painters and the print dialog read
// and set its fields. It draws nothing itself. User-interface thread only.
class CLabelManager {
public:
    CLabelManager() = default;
    CLabelManager(const CLabelManager&) = delete;
    CLabelManager& operator=(const CLabelManager&) = delete;
    virtual ~CLabelManager() = default;

    // Rebuilds every field from the cache's current layout: the header, the
    // materials, the drop labels, the piece lines and the cut count, in that
    // order. Without a current layout the lists are emptied as by Reset.
    void ArrangeLabels();
    // Empties the lanes, drops, piece lines and materials and forgets the
    // material; the figures, the flags and the cut count stay.
    void Reset();
    // The cut count alone: the pieces, or the drops while the cut-list mode
    // is not 0.
    void CountCuts();

    // The cut-list switch of the diagram: 1 lists the cuts by roll drop, 0
    // piece by piece. Flipped by the "Switch CutList Data" command.
    int GetCutListMode() const { return m_cutListMode; }
    void SetCutListMode(int mode) { m_cutListMode = mode; }

    int GetDropLabelCount() const { return static_cast<int>(m_dropLabels.size()); }
    const CDropLabel* GetDropLabel(int index) const;
    const std::vector<std::string>& GetPieceLines() const { return m_pieceLines; }
    const std::vector<CMaterial*>& GetMaterials() const { return m_materials; }
    const std::vector<std::vector<int32_t>>& GetLanes() const { return m_lanes; }

    // Copied from the estimate record.
    CMaterial* m_material = nullptr;
    int32_t m_patternShare = 0;
    double m_grossQuantity = 0.0;
    double m_netQuantity = 0.0;
    int32_t m_usedRollLength = 0;
    int32_t m_rollLengthBound = 0;
    int32_t m_laneCount = 0;
    int32_t m_carriedOver = 1;
    // The hit area of the cut-list switch, in world units like the clicks
    // tested against it; the legend painter overwrites it each time it draws
    // the cut list.
    TslRect m_cutListRect {};
    // Where the legend's material line shows each material (swatch and
    // name), in world units; rewritten at every drawing of the legend.
    struct MaterialArea {
        CMaterial* material;
        TslRect area;
    };
    std::vector<MaterialArea> m_materialAreas;
    int32_t m_rollGoods = 1;
    int32_t m_wholeTiles = 0;
    int32_t m_tileCount = 0;
    int32_t m_cutCount = 0;
    int32_t m_seamLength = 0;
    // The print items of the record (bit 0 seam diagram, 1 cut sheet, 2
    // estimation data, 3 cut list).
    int32_t m_displayFlags = 0xF;

private:
    void CopyHeader();
    void CollectMaterials();
    void BuildDropLabels();
    void BuildPieceLines();

    int m_cutListMode = 1;
    std::vector<std::vector<int32_t>> m_lanes;
    std::vector<CMaterial*> m_materials;
    std::vector<std::unique_ptr<CDropLabel>> m_dropLabels;
    std::vector<std::string> m_pieceLines;
};

CLabelManager* GetLabelManager();
