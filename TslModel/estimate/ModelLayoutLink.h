#pragma once

#include "TslModel/estimate/LayoutEngine.h"

#include <unordered_map>
#include <vector>

class CModelManager;

// The layout model link over the program's own model: the model manager
// for the materials and regions in use, the plan regions, their seams and
// cut pieces, and the rooms, floors, walls and surfaces through the role
// interfaces of TslModel/document/ModelParts.h. InitLayoutEngine installs it.
//
// The pieces the roll diagram lays are clones of the plan regions' cut
// pieces; a piece's lane is its roll id. Rooms keep no piece counter of their
// own, so the link keeps one per owner for the labels of the roll diagram.
class CModelLayoutLink : public CLayoutModelLink {
public:
    CModelLayoutLink() = default;
    CModelLayoutLink(const CModelLayoutLink&) = delete;
    CModelLayoutLink& operator=(const CModelLayoutLink&) = delete;
    virtual ~CModelLayoutLink() = default;

    int GetMaterialInUseCount() override;
    CMaterial* GetMaterialInUseAt(int index) override;
    CObjectList* GetRegionsOfMaterial(CMaterial* material) override;
    int GatherRegionsOfMaterialsInUse() override;
    CObjectList* TakeGatheredRegions(int index, CMaterial* material) override;
    void DropGatheredRegions() override;
    CMaterial* GetRegionMaterial(CShape* region) override;
    int GetDirectionCode(CShape* shape) override;
    TslPoint GetPatternStart(CShape* region) override;
    double GetLayoutAngle(CShape* region) override;
    double GetFreeAngle(CShape* owner) override;
    bool GetWallBaseLine(CShape* wall, TslPoint& start, TslPoint& end) override;
    int GetBorderKind(CShape* border) override;
    int GetSeamCount(CShape* region) override;
    bool GetSeamEnds(CShape* region, int index, TslPoint& head, TslPoint& tail) override;
    int BuildCutRegions(CShape* region) override;
    CShape* GetCutRegionAt(CShape* region, int index) override;
    int GetPieceFlag(CShape* piece) override;
    CShape* CopyPiece(CShape* piece) override;
    int GetLane(CShape* piece) override;
    void SetLane(CShape* piece, int lane) override;
    void SetLabel(CShape* piece, const std::string& label) override;
    std::string GetLabel(CShape* piece) override;
    bool GetKeptPosition(CShape* piece, TslPoint& position, int& lane) override;
    void StorePlacement(CShape* piece, TslPoint position, double angle) override;
    int GetFreeDirection(CShape* region) override;
    void TurnRegion(CShape* region, int direction) override;
    bool IsRegionTurned(CShape* region) override;
    std::string GetOwnerName(CShape* owner) override;
    int GetPieceCounter(CShape* owner) override;
    void SetPieceCounter(CShape* owner, int counter) override;
    // The part of each wall-in-use's footprint (its wall section) that lies
    // inside the room's outline.
    void GetWallAreasInRoom(CShape* room, std::vector<double>& areas) override;
    // The area calculator's perimeter of the room's floor.
    int GetPerimeterLessOpenings(CShape* room) override;

private:
    CModelManager* Model();

    std::unordered_map<CShape*, int> m_pieceCounters;
};

CModelLayoutLink* GetModelLayoutLink();
