#pragma once

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/document/LayerNameList.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeList.h"
#include "core/ObjectList.h"
#include "core/WorldTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CChangeObserver;
class CLineItem;
class CLineShape;
class CMaterial;
class CModelListener;
class CModelingLayer;

// The floor plan in memory: the floor layers in creation order with the
// current one, every top-level shape of every layer (rooms of every kind,
// room groups, stairways, comments, rules, background images) in insertion
// order, which is drawing order, the selection, the clipboard, and the
// queries the editor, the estimator, the proposal and the project files ask
// of the plan as a whole. Kinds are told apart by their type ids; room parts
// are reached through the role interfaces of TslModel/document/ModelParts.h.
//
// Per-layer operations take a layer: null for all layers together,
// TSL_CURRENT_LAYER for the current one, otherwise a layer of the model. The
// add operations add to the current layer and store nothing while there is
// none. Hit tests take the last-added shape first and background images
// last.
//
// Ownership: the model owns the shapes it holds (ClearModel and the removal
// of a floor layer destroy them; the remove operations only detach) and its
// layers; the clipboard owns its copies; listeners and the installed
// estimator and tree observers are borrowed. One process-wide object
// (GetModelManager); tests may make their own. User-interface thread only;
// the scratch list of the list-form queries is shared.
class CModelManager : public CModelMembership {
public:
    CModelManager();
    CModelManager(const CModelManager&) = delete;
    CModelManager& operator=(const CModelManager&) = delete;
    virtual ~CModelManager();

    // Observer callback; the model ignores what it hears.
    virtual int OnNotify(CShape* subject, int event);
    // 2: tells the model from shapes (which answer 0) at the hub.
    virtual int GetSubjectKind();

    virtual int GetLayerCount();
    virtual CModelingLayer* GetLayerAt(int index);
    // Appends a new layer (enabled, visible and name set in that order); it is
    // not made current.
    virtual CModelingLayer* AddLayer(const std::string& name, int visible, int enabled);
    // Refused (0) for the current layer and for a layer the model does not
    // have. Otherwise the layer's shapes are destroyed (listeners told first,
    // as ClearModel does) and the layer leaves every list and is deleted.
    virtual int RemoveLayer(CModelingLayer* layer);
    virtual void RemoveLayerAt(int index);
    virtual CModelingLayer* GetCurrentLayer();
    virtual int GetCurrentLayerIndex();
    virtual int GetLayerIndex(CModelingLayer* layer);
    // 0 and no change outside 0 .. count-1.
    virtual int SetCurrentLayer(int index);
    virtual int SetCurrentLayerObject(CModelingLayer* layer);

    virtual int GetListenerCount();
    virtual CModelListener* GetListenerAt(int index);
    virtual void AddListener(CModelListener* listener);
    virtual int RemoveListener(CModelListener* listener);
    virtual CModelListener* RemoveListenerAt(int index);

    // A new list with the same elements in the same order (the caller
    // destroys it); null for a null list.
    virtual CObjectList* CopyList(CObjectList* list);

    virtual int GetRoomGroupCount(CModelingLayer* layer);
    virtual CShape* GetRoomGroupAt(int index, CModelingLayer* layer);
    virtual void AddRoomGroup(CShape* group);
    virtual void RemoveRoomGroup(CShape* group);
    virtual void AddBackgroundImage(CShape* image);
    virtual int RemoveBackgroundImage(CShape* image);
    virtual int GetBackgroundImageCount(CModelingLayer* layer);
    virtual CShape* GetBackgroundImageAt(int index, CModelingLayer* layer);
    // Rooms of every kind: room, hallway, closet, landing, free-drawn room.
    virtual void AddRoom(CShape* room);
    virtual int RemoveRoom(CShape* room);
    virtual int GetRoomCount(CModelingLayer* layer);
    virtual CShape* GetRoomAt(int index, CModelingLayer* layer);
    virtual void AddStairway(CShape* stairway);
    virtual void RemoveStairway(CShape* stairway);
    virtual int GetStairwayCount(CModelingLayer* layer);
    virtual CShape* GetStairwayAt(int index, CModelingLayer* layer);
    virtual void AddComment(CShape* comment);
    virtual void RemoveCommentAt(int index);
    virtual void RemoveComment(CShape* comment);
    virtual int GetCommentCount(CModelingLayer* layer);
    virtual CShape* GetCommentAt(int index, CModelingLayer* layer);
    virtual void AddRule(CShape* rule);
    virtual void RemoveRuleAt(int index);
    virtual void RemoveRule(CShape* rule);
    virtual int GetRuleCount(CModelingLayer* layer);
    virtual CShape* GetRuleAt(int index, CModelingLayer* layer);

    // Every shape of the current layer under the point, topmost first (no
    // descent into room parts); 1 when any.
    virtual int HitTestAll(int x, int y, CObjectList* list);
    virtual CObjectList* HitTestAllScratch(int x, int y);
    // Stores at most `capacity` shapes; *count is the number found. A null
    // array or one whose first entry is null on entry gives 0 and count 0.
    virtual int HitTestToArray(int x, int y, CShape** array, int capacity, int* count);
    // The one shape under the point: a room part (or the room itself for its
    // floor), otherwise the topmost shape, background images last. With a
    // shape given, only that shape is tried.
    virtual CShape* HitTest(CShape* shape, int x, int y);
    virtual CShape* FindRoomCornerAt(int x, int y, CLineShape** previousSide, CLineShape** side);
    virtual CShape* FindRoomSideAt(
        int x, int y, CLineShape** side, CLineShape** previousSide, CLineShape** nextSide);
    virtual CShape* FindWallAt(int x, int y, CShape** wall);
    virtual int GetShapesInRect(const TslRect* rect, CObjectList* list);
    virtual CObjectList* GetShapesInRectScratch(const TslRect* rect);
    // Adds to *count (callers pass 0); stores while the count is below the
    // capacity.
    virtual int GetShapesInRectToArray(const TslRect* rect, CShape** array, int capacity, int* count);

    virtual void ClearSelection();
    virtual void Deselect(CShape* shape);
    virtual int GetSelectionCount();
    virtual CShape* GetSelectedAt(int index);
    virtual void Select(CShape* shape);
    // No handle sets are kept: a shape has no handles here.
    virtual void RemoveHandle(CShape* shape, CShape* handle);
    virtual int GetHandleCount(CShape* shape);
    virtual CShape* GetHandleAt(CShape* shape, int index);

    virtual int CollectMaterialsInUse();
    virtual CMaterial* GetMaterialInUseAt(int index);
    // The plan regions that carry the material, each handed its cut
    // placement; the list belongs to the model.
    virtual CObjectList* GetRegionsOfMaterial(CMaterial* material);
    // An estimate of every material in one walk of the model: the materials
    // in use as CollectMaterialsInUse lists them (the count), and for each
    // the regions that GetRegionsOfMaterial would list, kept until taken.
    // TakeGatheredRegions makes material i's regions the model's shared list
    // and hands them their cut placement, as GetRegionsOfMaterial does at
    // that moment (a material not gathered at i is walked for afresh); each
    // list is taken once. Drop forgets what is left.
    int GatherRegionsOfMaterialsInUse();
    CObjectList* TakeGatheredRegions(int index, CMaterial* material);
    void DropGatheredRegions();
    virtual int CollectProjectLineItems();
    virtual CLineItem* GetProjectLineItemAt(int index);
    virtual double GetLineItemQuantity(CLineItem* item);
    virtual void CollectRoomLineItems(CShape* room);
    virtual void SumOpeningLineItem(CShape* room, CLineItem* item, double* quantity);

    // Ignored for a shape already there and for surfaces (walls, ceilings,
    // plan regions, wall sections).
    virtual void AddToClipboard(CShape* shape);
    virtual int GetClipboardCount();
    virtual CShape* GetClipboardAt(int index);
    // Removes and destroys; 1 when the shape was there.
    virtual int RemoveFromClipboard(CShape* shape);
    virtual void ClearClipboard();
    // Detaches the shape from the model and puts its copy (no parent, no
    // owner) on the clipboard; nothing when the model does not hold it.
    virtual void CutToClipboard(CShape* shape);
    virtual int GetClipboardSize();
    virtual CShape* GetClipboardEntry(int index);
    virtual int DetachFromClipboard(CShape* shape);
    virtual void DetachAllFromClipboard();

    // Left and top: the minimum over every shape (from the first shape's);
    // right and bottom: the maximum starting from 0. Rooms are grown by
    // their used and visible walls.
    virtual void GetExtent(TslRect* extent);
    // Destroys every shape and every layer; the model is left with none.
    virtual void ClearModel();
    // The name, or when a room or stairway of any layer bears it, the name
    // with its trailing number raised until none does ("%s%d").
    virtual std::string& MakeUniqueName(std::string& out, const std::string& name);

    // Adds a top-level shape (one read from a file) to the layer through the
    // add operation of its kind; false, storing nothing, for a kind the model
    // does not hold or a layer it does not have. The current layer stays.
    bool AddShapeToLayer(CShape* shape, CModelingLayer* layer);
    // Destroys every shape of every layer (listeners told first, as
    // ClearModel does); the layers stay.
    void ClearShapes();
    // That many top-level shapes are about to be added (a file's layer being
    // read): the hub makes room for their parts at once.
    void ExpectShapes(std::size_t count);

    // What the model holds of the parts of one owner reference (a room or
    // stairway): the parts selected in any layer, in selection order, then
    // the plan regions of the last regions-of-material list. A part counts
    // for the owner it had when the model took it, so that these never ask a
    // shape anything; the shapes themselves may since have been destroyed by
    // a path that did not drop them first, so callers compare them and do
    // not use them.
    int GetOwnerShapeCount(CShape* owner);
    CShape* GetOwnerShapeAt(CShape* owner, int index);
    // Drops every entry of the shape from those lists; 1 when any was there.
    // The shape is not destroyed. Owners drop parts before destroying them.
    int RemoveOwnerShape(CShape* owner, CShape* shape);
    // The model while it exists, without making it (for destructors that may
    // run at exit).
    static CModelManager* GetIfAlive();

    // The shapes of the type in the layer, in drawing order.
    int GetShapeCountOfType(int type, CModelingLayer* layer);
    CShape* GetShapeOfType(int type, int index, CModelingLayer* layer);
    // Room, hallway, closet, stairway, landing, free-drawn room (26 to 31).
    static bool IsRoomKind(int type);
    // The room kinds without the stairway.
    static bool IsRoomOfAnyKind(int type);

    CShapeList* GetAllShapes() { return &m_allShapes; }
    CShapeList* GetSelection() { return &m_selection; }
    // The subject under which the model reports itself to the hub (kind 2).
    CShape* GetHubSubject() { return &m_subject; }

    // The layout estimator: subscribed to the model with mask 3 once, and to
    // every added stairway with mask 7; GetModelManager installs
    // GetLayoutEstimator(). (The model tree's listener comes from
    // GetModelTreeListener.)
    void SetLayoutEstimator(CChangeObserver* estimator);
    // How a line item's quantity basis is read (2: "Perimeter(Less
    // Openings)"); installed with the materials at start-up.
    void SetQuantityBasisReader(int (*reader)(CLineItem* item)) { m_basisReader = reader; }

    // Hub membership: whether the model holds the top-level shape.
    int ContainsShape(int type, CShape* shape) override;
    // Its answers follow the list of every shape alone.

    // The floor-layer name list's view of the layers. Removing a name takes
    // its layer with it even when it is the current one (the list has already
    // dropped the name), and the layer now at that index becomes current, so
    // entry i and layer i stay the same floor.
    CLayerModel* GetLayerLink() { return &m_layerLink; }

private:
    friend CModelManager* GetModelManager();

    class CLayerLink : public CLayerModel {
    public:
        explicit CLayerLink(CModelManager* model)
            : m_model(model)
        {
        }
        void AddLayer(const std::string& name, int visible, int enabled) override;
        int SetCurrentLayer(int index) override;
        int RemoveLayer(const std::string& name) override;
        int CountLayerShapes(const std::string& name) override;
        void UpdateLayer(int index, const std::string& name, int visible, int enabled) override;

    private:
        CModelManager* m_model;
    };

    // The model as a hub subject: kind 2, no type.
    class CModelSubject : public CShape {
    public:
        int GetType() override { return 0; }
        int IsTransient() override { return 2; }
        void Destroy() override { }
        ~CModelSubject() override = default;
    };

    CChangeNotifier* Hub();
    // The plan-wide channel's reports; null channel (at exit) reports nothing.
    CPlanChangeChannel* Channel();
    // Only for a shape the model holds; ReportRemoving answers whether the
    // selection holds it as well.
    void ReportAdded(CShape* shape);
    bool ReportRemoving(CShape* shape);
    void ReportLayers();
    void ReportSelection();
    // True when the shape left the selection.
    bool DeselectQuietly(CShape* shape);
    void AddToCurrent(CShape* shape);
    void Detach(CShape* shape);
    void DestroyLayerShapes(CModelingLayer* layer);
    void DeleteLayerAt(int index);
    CShape* HitTestRoom(CShape* room, int x, int y);
    template <typename Visit> void ForEachActiveRoom(Visit visit);
    // Every plan region an estimate lays, in the model's order:
    // visit(region, flag, angleOf, listed) with the flag and, from
    // angleOf(), the angle its cuts are placed with (computed only when
    // Placed, and only when asked for); listed is false for a
    // region that counts as in use but that no list of a material holds.
    template <bool Placed, typename Visit> void ForEachLaidRegion(Visit visit);
    // Appends to the shared region list and places the region's cuts.
    void ListRegion(CShape* region, CShape* owner, int flag, double angle);
    // The layer's top-level shapes of the type (rooms of every kind for the
    // room type) in drawing order. Callers walk rooms by index all over the
    // editor: the shapes are sorted by type in one walk of the layer the first
    // time one is asked for after the list changed, and answered from there.
    const std::vector<CShape*>& ShapesOfType(int type, CModelingLayer* layer);

    CShapeList m_allShapes { this, 0 };
    // Per layer (null: all layers), the shapes of each type; valid while the
    // list's change count is the one recorded.
    std::unordered_map<CModelingLayer*, std::unordered_map<int, std::vector<CShape*>>> m_typeIndex;
    uint64_t m_typeIndexChanges = 0;
    CShapeList m_selection { this, 1 };
    CObjectList m_scratch;
    CObjectList m_clipboard;
    CObjectList m_materials;
    CObjectList m_regions;
    // The owner each entry of m_regions had when it was listed.
    std::vector<CShape*> m_regionOwners;
    // How many entries of m_regions each region has.
    std::unordered_map<const CShape*, int> m_listedRegions;
    struct CGatheredRegion {
        CShape* region;
        CShape* owner;
        int flag;
        double angle;
    };
    struct CGatheredMaterial {
        CMaterial* material;
        std::vector<CGatheredRegion> regions;
    };
    // Per material in use, the regions an estimate has yet to take.
    std::vector<CGatheredMaterial> m_gathered;
    // The owner each selected shape had when it was selected.
    std::unordered_map<CShape*, CShape*> m_selectedOwners;
    CObjectList m_listeners;
    CObjectList m_layers;
    CModelingLayer* m_current = nullptr;
    CObjectList m_lineItems;
    CModelSubject m_subject;
    CChangeObserver* m_estimator = nullptr;
    int (*m_basisReader)(CLineItem* item) = nullptr;
    bool m_closing = false;
    bool m_linked = false;
    CLayerLink m_layerLink { this };
};

// The model; made on first use, with the hub's membership test and the
// floor-layer name list linked to it and the layout estimator subscribed.
CModelManager* GetModelManager();
