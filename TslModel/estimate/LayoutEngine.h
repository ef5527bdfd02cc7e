#pragma once

#include "core/WorldTypes.h"

#include <string>
#include <vector>

class CMaterial;
class CModelManager;
class CObjectList;
class CShape;
class CShapeFactory;

// The layout engine's globals and the links through which the estimator
// reaches the parts of the program that sit beside or above it. Each link is
// installed by its owner when it is made (null removes it) and never owned
// here. User-interface thread only.

// What the estimator reads of the model and its plan regions, and writes to
// the cut pieces. The model and the plan-region kinds install it. Shapes are
// handed over as CShape*; an operation on a shape of another kind answers 0,
// null or false.
class CLayoutModelLink {
public:
    // The materials the plan's regions carry, each once, in the model's
    // order (the count rebuilds the list).
    virtual int GetMaterialInUseCount() = 0;
    virtual CMaterial* GetMaterialInUseAt(int index) = 0;
    // The model's one shared list of the plan regions that carry the
    // material; every call replaces its content.
    virtual CObjectList* GetRegionsOfMaterial(CMaterial* material) = 0;
    // An estimate of every material: the count of materials in use, each
    // material's regions gathered in one walk where the model can; then
    // material i's regions in the shared list, as GetRegionsOfMaterial gives
    // them at that moment; then the rest forgotten.
    virtual int GatherRegionsOfMaterialsInUse() { return GetMaterialInUseCount(); }
    virtual CObjectList* TakeGatheredRegions(int, CMaterial* material) { return GetRegionsOfMaterial(material); }
    virtual void DropGatheredRegions() { }

    virtual CMaterial* GetRegionMaterial(CShape* region) = 0;
    // The layout direction code of a plan region or of a surface (floor,
    // ceiling, wall layer); 1 when the shape has none.
    virtual int GetDirectionCode(CShape* shape) = 0;
    // Absolute world point.
    virtual TslPoint GetPatternStart(CShape* region) = 0;
    // The angle (radians) by which a cut of the region is turned to lie as
    // its region's layout frame laid it (minus the frame's angle: the
    // owner's free angle, a stairway's angle, a wall's direction, a border
    // side's direction); 0.0 where none applies.
    virtual double GetLayoutAngle(CShape* region) = 0;
    // The free angle (radians) of a room, ceiling or wall layer; a
    // stairway's angle.
    virtual double GetFreeAngle(CShape* owner) = 0;
    // The base line of a wall, from its start to its end point.
    virtual bool GetWallBaseLine(CShape* wall, TslPoint& start, TslPoint& end) = 0;
    // The kind of a border: its cut style (0 one ring, 1 mitred, 2 laid
    // inward).
    virtual int GetBorderKind(CShape* border) = 0;
    virtual int GetSeamCount(CShape* region) = 0;
    // The two end points of the seam.
    virtual bool GetSeamEnds(CShape* region, int index, TslPoint& head, TslPoint& tail) = 0;
    // Builds the region's cut pieces and answers their count.
    virtual int BuildCutRegions(CShape* region) = 0;
    virtual CShape* GetCutRegionAt(CShape* region, int index) = 0;

    // Cut pieces.
    // Non-zero for a piece that is laid itself rather than copied.
    virtual int GetPieceFlag(CShape* piece) = 0;
    // A copy of the cut piece, owned by the caller.
    virtual CShape* CopyPiece(CShape* piece) = 0;
    virtual int GetLane(CShape* piece) = 0;
    virtual void SetLane(CShape* piece, int lane) = 0;
    virtual void SetLabel(CShape* piece, const std::string& label) = 0;
    virtual std::string GetLabel(CShape* piece) = 0;
    // The position and lane the user moved the piece to, when kept.
    virtual bool GetKeptPosition(CShape* piece, TslPoint& position, int& lane) = 0;
    // Stores the position and layout angle before the piece is turned.
    virtual void StorePlacement(CShape* piece, TslPoint position, double angle) = 0;

    // A room floor's region whose direction nobody fixed: its code, 0 or 1,
    // which the estimate may turn to the other; -1 for any other region.
    virtual int GetFreeDirection(CShape*) { return -1; }
    // Lays the region's room in the direction without fixing it; the
    // region's seams and cut regions are made again.
    virtual void TurnRegion(CShape*, int) { }
    // The region's room lies turned from its material's direction by an
    // estimate's choice.
    virtual bool IsRegionTurned(CShape*) { return false; }

    // Rooms and stairways.
    virtual std::string GetOwnerName(CShape* owner) = 0;
    virtual int GetPieceCounter(CShape* owner) = 0;
    virtual void SetPieceCounter(CShape* owner, int counter) = 0;
    // The areas of the room's walls that lie inside the room, one value per
    // area to subtract.
    virtual void GetWallAreasInRoom(CShape* room, std::vector<double>& areas) = 0;
    // The perimeter less openings of a room's or stairway's floor: its
    // outline less doors, French windows and the sides whose walls are out
    // of use. 0 for any other shape.
    virtual int GetPerimeterLessOpenings(CShape* room) = 0;

protected:
    ~CLayoutModelLink() = default;
};

// What the estimator asks of the floor-plan editor and the shell. The editor
// installs it; until then a link that does nothing answers, so the engine
// estimates the same with or without a window.
class CLayoutEditorLink {
public:
    // Rebuilds the diagram's labels from the cache's current layout; after
    // every estimate of a material and whenever a layout is made current.
    virtual void ArrangeLabels() = 0;
    // Forgets the labels of a layout whose record is freed.
    virtual void ResetLabels() = 0;
    // Invalidates the main window's active view, when there is one; after a
    // re-estimate that a model change started.
    virtual void RepaintActiveView() = 0;
    // Repaints the main window at once, so that the progress bar follows the
    // solver's loop.
    virtual void UpdateMainWindow() = 0;

protected:
    ~CLayoutEditorLink() = default;
};

// Null puts the model's own link (ModelLayoutLink.h) back.
void SetLayoutModelLink(CLayoutModelLink* link);
CLayoutModelLink* GetLayoutModelLink();
// Null puts the link that does nothing back; the getter never answers null.
void SetLayoutEditorLink(CLayoutEditorLink* link);
CLayoutEditorLink* GetLayoutEditorLink();

// Called once at start-up with the model and the shape factory; both are
// kept for the engine, and the model's own layout link (ModelLayoutLink.h)
// is installed unless another link is installed already.
void InitLayoutEngine(CModelManager* model, CShapeFactory* factory);
CModelManager* GetLayoutEngineModel();
// The factory given at start-up, else the program's one factory.
CShapeFactory* GetLayoutEngineFactory();

