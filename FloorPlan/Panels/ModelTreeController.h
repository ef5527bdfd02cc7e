#pragma once

#include "FloorPlan/Panels/ModelTreeSource.h"
#include "TslModel/notify/PlanChangeListener.h"
#include "core/ColorRef.h"

#include <QIcon>
#include <QTimer>

#include <unordered_map>
#include <unordered_set>
#include <vector>

// Knows the model for the model tree: the root "Model Tree" with every room
// group, room, stairway and comment of every floor layer, and below each the
// parts it is made of (floor, shown ceiling, shown walls, borders, plan
// regions and the pieces of a tile-pattern material), with their captions
// and images. It follows the plan-wide change channel and tells the attached
// panel what to add, rebuild or remove; it never edits the model, except
// that choosing a shape in the tree selects it in the plan.
//
// Removals are passed on at once (the shape may be destroyed right after);
// additions, changes and the selection are gathered while an edit runs and
// passed on when the event loop comes back, so the tree never reads a shape
// in the middle of an edit. One object for the program
// (GetModelTreeController); user-interface thread only.
class CModelTreeController : public QObject, public CModelTreeSource, public CPlanChangeListener {
    Q_OBJECT
public:
    // Image indexes of the fixed icons.
    enum Image { kImageRoot = 0, kImageFloor, kImageComment, kImageBorder, kImageWall, kImageStairway,
        kImagePlanRegion, kImageRoom, kImageRule, kFixedImageCount };

    CModelTreeController();
    ~CModelTreeController() override;

    int GetImageCount() override;
    QIcon GetImageAt(int index) override;
    int GetImage(CShape* object) override;
    QString GetText(CShape* object) override;
    int GetPieceImage(CMaterial* material) override;
    QString GetPieceText(CMaterial* material) override;
    CShape* GetChild(CShape* object, int index) override;
    int GetChildCount(CShape* object, int* hasWalls) override;
    CShape* GetRoot() override;
    void OnItemSelected(CShape* object) override;
    void SetView(CModelTreeView* view) override;
    void ReleaseView(CModelTreeView* view) override;

    void OnShapeAdded(CShape* shape) override;
    void OnShapeRemoving(CShape* shape) override;
    void OnShapeChanged(CShape* shape) override;
    void OnSelectionChanged() override;

    // Passes on what was gathered now (the event loop does it otherwise).
    void Flush();

private:
    void BuildImages();
    int SwatchImage(TslColorRef colour);
    std::vector<CShape*> Children(CShape* object, int* hasWalls);
    void Schedule();

    CModelTreeView* m_view = nullptr;
    std::vector<QIcon> m_images;
    std::unordered_map<TslColorRef, int> m_swatches;
    // Top-level shapes added, and those with a changed part, since the last
    // flush, in the order they came.
    std::vector<CShape*> m_added;
    std::vector<CShape*> m_changed;
    std::unordered_set<CShape*> m_pending;
    bool m_selectionChanged = false;
    bool m_choosing = false;
    QTimer m_flushTimer;
};

CModelTreeController* GetModelTreeController();
