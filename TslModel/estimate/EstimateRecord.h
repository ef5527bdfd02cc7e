#pragma once

#include "core/WorldTypes.h"

#include <cstdint>
#include <string>
#include <vector>

class CMaterial;
class CObjectList;

// One lane of a roll layout: positions along the roll diagram's x axis
// (tenths of a millimetre), the lane's start first, then the cut positions
// (the right ends of the pieces) in ascending order. Its used length is the
// last position minus the first.
struct CLaneRecord {
    std::vector<int32_t> positions;

    int32_t GetUsedLength() const { return positions.size() < 2 ? 0 : positions.back() - positions.front(); }
};

// Frees every lane record of the list, then the list; null does nothing.
void DestroyLaneList(CObjectList* lanes);

// The estimate of one material: element 0 of every layout list in the layout
// cache, which owns it with the list. Quantities are internal units: areas
// in hundredths of a square millimetre, lengths in tenths of a millimetre.
// The record owns its lane list. The legend and the painters read it: the
// gross quantity is the material usage (for roll goods roll width x used
// length), the room area the floor area, the used roll length the linear
// length.
class CEstimateRecord {
public:
    CEstimateRecord() = default;
    CEstimateRecord(const CEstimateRecord&) = delete;
    CEstimateRecord& operator=(const CEstimateRecord&) = delete;
    ~CEstimateRecord();

    // Replaces the lane list, freeing the old one (the same list is kept).
    void SetLanes(CObjectList* lanes);
    CObjectList* GetLanes() const { return m_lanes; }
    // The lane record at an index, null out of range.
    CLaneRecord* GetLaneAt(int index) const;
    int GetLaneRecordCount() const;

    // The estimated material, the key of the layout (not owned).
    CMaterial* m_material = nullptr;
    // 1 when the record holds what pattern materials need of this tile
    // material; 0 for a material's own estimate.
    int32_t m_patternShare = 0;
    // What to buy: for roll goods roll width x used roll length; else the net
    // area with waste, rounded up to whole containers.
    double m_grossQuantity = 0.0;
    double m_netArea = 0.0;
    // Roll goods: the summed length of every lane.
    int32_t m_usedRollLength = 0;
    // Roll goods: the least roll length that could hold the drops, however
    // they were placed (the larger of their area over the roll width and the
    // longest drop), so that the used length can be judged against it.
    int32_t m_rollLengthBound = 0;
    // The floor area of the rooms that own the regions. Wider than a 32-bit
    // word: that would end at about 21 square metres, smaller than many
    // rooms.
    int64_t m_roomArea = 0;
    // Roll goods: the names of the rooms that lie across their material's
    // direction because the estimate found the roll shorter so, in name
    // order.
    std::vector<std::string> m_turnedRooms;
    // Roll goods: the highest lane number of the placed pieces.
    int32_t m_laneCount = 0;
    // The show-data flag: while it is set the legend shows the usage lines and
    // the diagram its estimate figures; the view's toggle flips it. 1 for a
    // material estimated for the first time, else carried over from the
    // material's previous record, so the user's choice outlives a re-estimate.
    int32_t m_carriedOver = 1;
    // The rectangle of the cut-list block on the diagram, written by the
    // painter each time it draws the block (the label manager copies it).
    TslRect m_cutListRect {};
    // 1 for roll goods: the legend lists the cuts by roll lane, else piece by
    // piece.
    int32_t m_rollGoods = 0;
    int32_t m_wholeTiles = 0;
    int32_t m_tileCount = 0;
    int32_t m_seamLength = 0;
    // The perimeter less openings of the rooms that own the regions, for the
    // legend and for line items priced by the running length (cove base).
    int32_t m_perimeterLessOpenings = 0;
    // What the painters measure when they draw the layout's blocks, in device
    // units: the estimate figures' block, the cut list, and the bottom of what
    // was drawn. Every estimate starts them at 0.
    int32_t m_estimateDataHeight = 0;
    int32_t m_cutListHeight = 0;
    int32_t m_bottomHeight = 0;
    // The print items chosen in the print options: bit 0 seam diagram, 1 cut
    // sheet, 2 estimation data, 3 cut list.
    int32_t m_printItems = 0xFFFF;
    // 1 while the layout is being printed or previewed.
    int32_t m_printing = 0;

private:
    CObjectList* m_lanes = nullptr;
};

// One material's tile totals.
struct CTileCountSummary {
    int32_t wholeTiles = 0;
    int32_t tileCount = 0;
    double netArea = 0.0;
    double grossQuantity = 0.0;
};
