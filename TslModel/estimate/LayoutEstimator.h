#pragma once

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/notify/ChangeObserver.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/PatternTileCounting.h"
#include "TslModel/estimate/RollSettings.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct CSolvedRoll;

class CLayoutCache;
class CMaterial;
class CObjectList;
class CShape;

// The layout estimator: lays every material in use out over the plan
// regions that carry it and keeps one layout per material in its layout
// cache. Roll goods (carpet, vinyl) are cut into drops and placed on roll
// lanes; tiles are counted; laminate and hardwood go by area; a material
// made from a tile pattern is counted per tile material of its pattern.
//
// The estimate goes stale by one rule, on one path: every change the model
// reports reaches the estimator through the change-notification hub, once
// per batch (one user action), with the materials it touched. While an
// estimate is on display, a change of the whole plan (an open, a new
// project) always brings it back, and any other change re-estimates the
// touched materials when automatic estimating is on (materials no region
// lays any more leave the estimate) and takes the estimate off display when
// it is off. An estimate never starts another one:
// notifications are held back while it runs and a batch that arrives
// meanwhile is ignored.
//
// The model is reached through the layout model link (LayoutEngine.h);
// without it nothing is estimated. One instance (GetLayoutEstimator);
// user-interface thread only.
class CLayoutEstimator : public CChangeObserver, public CEstimatorLink {
public:
    CLayoutEstimator();
    CLayoutEstimator(const CLayoutEstimator&) = delete;
    CLayoutEstimator& operator=(const CLayoutEstimator&) = delete;
    virtual ~CLayoutEstimator();

    // The hub's per-shape callback: the shape is never taken for a material;
    // the work follows from the batch (OnModelChanged). Always 1.
    int OnNotify(CShape* subject, int event) override;
    int IsTransient() override { return 0; }
    // After every batch (see above); the cache's state word goes to 0.
    void OnModelChanged(const std::vector<CMaterial*>& touched) override;

    // Regions of one material, or null for every material in use; the full
    // estimate also frees the layouts of materials no longer in use. Failures
    // are logged; what was estimated before stays.
    virtual void EstimateAll(CObjectList* regions, int ignored = 0);
    // Estimates the material of the first region over all regions of the
    // list; answers the cache, null for an empty list.
    virtual CLayoutCache* EstimateMaterial(CObjectList* regions);
    // 1 when the piece of the current roll layout may move by (dx, dy); the
    // lane list and used roll length are brought up to date. The piece
    // itself ends where it was.
    virtual int MovePiece(CLayoutCache* cache, CShape* piece, int dx, int dy);

    CLayoutCache* GetCache();
    int GetLaneCount() const { return m_laneCount; }
    const CRollSettings& GetLastRollSettings() const { return m_lastRollSettings; }
    bool IsRegistered() const { return m_registered; }
    // Registers at the hub (mask 0x77) and installs the hub's links; tried
    // again on the next call after a failure.
    void EnsureRegistered();

    // The estimates by kind; each stores its layout in the cache itself.
    void EstimateByArea(CObjectList* regions, CEstimateRecord* record);
    void EstimateTiles(CObjectList* regions, CEstimateRecord* record);
    void EstimatePatternTiles(CObjectList* regions, CEstimateRecord* record);
    // Takes the record; frees it when no pieces come out.
    void EstimateRollGoods(CObjectList* regions, CEstimateRecord* record);
    void MergePatternTileCounts(CEstimateRecord* record);

    // Roll goods steps.
    void ReadRollSettings(CObjectList* regions, CMaterial* material, CRollSettings& settings);
    CObjectList* CutRollDrops(CObjectList* regions, double& netArea, double repeat);
    void FitRollLengthToPieces(CObjectList* pieces, CMaterial* material, CRollSettings& settings);
    // Turns each room nobody fixed the direction of the way the roll is
    // shorter; answers the names of the rooms that lie turned. `solved` gets
    // the solve the choice made of the rooms as they now lie, if it made one.
    std::vector<std::string> TurnFreeRooms(CObjectList* regions, const CRollSettings& settings, CSolvedRoll& solved);
    void LabelRollPieces(CObjectList* regions, CObjectList* pieces);
    void PlaceRollPiecesInLanes(CObjectList* pieces, CEstimateRecord* record, CRollSettings& settings);
    CObjectList* BuildLaneList(CObjectList* pieces, int32_t rollLength, int keep);
    int TryMovePiece(CLayoutCache* cache, CShape* piece, int dx, int dy);
    void RecountLanes();

    // The tile totals by material, emptied by a full re-estimate.
    std::unordered_map<CMaterial*, CTileCountSummary>& GetTileSummaries() { return m_tileSummaries; }
    // Per pattern material, the tile totals it needs of each tile material.
    std::unordered_map<CMaterial*, std::unordered_map<CMaterial*, CTileCountSummary>>& GetPatternSummaries()
    {
        return m_patternSummaries;
    }

private:
    // Frees the layouts of materials that no region lays any more (a
    // pattern's tile materials stay with the pattern); only a full estimate
    // knows every material in use.
    void DropLayoutsOutOfUse(const std::vector<CMaterial*>& inUse);

    struct Drop {
        CShape* region = nullptr;
        CShape* cut = nullptr;
        CShape* piece = nullptr;
        // The piece's bounding rectangle once turned to the roll: a cut
        // piece works its rectangle out from its outline at every ask.
        TslRect box;
    };

    // The roll length the pieces' rectangles need (FitRollLengthToPieces).
    static void FitRollLengthToBoxes(
        const std::vector<TslRect>& boxes, CMaterial* material, CRollSettings& settings);
    // The rectangles of the drops just cut, one per piece of the list.
    std::vector<TslRect> DropBoxes(CObjectList* pieces) const;

    CLayoutCache* m_cache = nullptr;
    int32_t m_laneCount = 0;
    CRollSettings m_lastRollSettings;
    bool m_registered = false;
    bool m_estimating = false;
    std::vector<Drop> m_drops;
    std::unordered_map<CMaterial*, CTileCountSummary> m_tileSummaries;
    std::unordered_map<CMaterial*, std::unordered_map<CMaterial*, CTileCountSummary>> m_patternSummaries;
};

CLayoutEstimator* GetLayoutEstimator();
CLayoutCache* GetLayoutCache();

// Degrees of a layout direction code: 0 -> 270, 1 -> 0, 2 -> 45, 3 -> 90,
// 4 -> 135, 5 -> 180, 6 -> 225, 7 -> 315; any other code 0.
double DirectionCodeToDegrees(int code);

// The area of the rooms that own the regions, each room once: its outline's
// area less the areas of its walls inside it, each term truncated.
int64_t ComputeRoomArea(CObjectList* regions);
// The perimeter less openings of the rooms that own the regions, each room
// once, as the layout model link measures it.
int32_t ComputePerimeterLessOpenings(CObjectList* regions);
// The summed lengths of the regions' seams, each truncated.
int32_t ComputeSeamLength(CObjectList* regions);
// Region areas less their holes, signed as the shapes give them.
double ComputeNetArea(CObjectList* regions);
// |area| less |area| of each hole; for a shape without holes its outline.
double AbsoluteNetArea(CShape* region);

// net x (1 + waste / 100) with the percentage taken as single precision
// times 0.01 in single precision, computed in extended precision.
double GrossWithWaste(double net, float wastePercent);
// Rounds the gross up to whole containers of the material (sfbox in the
// material's unit); unchanged for a container size of 0.
double RoundUpToContainers(double gross, const CMaterial* material);

// The progress callback of the solver: drives the status bar's pane.
void ShowEstimatingProgress(int position);
// 1 when the piece's bounding rectangle moved by (dx, dy) lies inside the
// rectangle, edges included.
int PieceFitsInRect(CShape* piece, int dx, int dy, const TslRect& rect);
int32_t SumLaneLengths(CObjectList* lanes);
