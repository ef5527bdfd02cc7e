#pragma once

class CMemDC;
class CModelingLayer;
class CModelManager;
class CPaintStyle;
class CShape;

// Draws the whole floor plan: the other visible floors in light grey, then
// the current floor, and the highlight of the selection. The shape painters
// are not built yet, so every room, room-group member and stairway is drawn
// as its outline in its colour style; comments and dimension lines wait for
// their painters.
class CModelDrawer {
public:
    explicit CModelDrawer(CModelManager* model);
    virtual ~CModelDrawer() = default;

    // Nothing for a null canvas.
    void DrawModel(CMemDC* dc);
    void DrawLayer(CMemDC* dc, CModelingLayer* layer, CPaintStyle* style);
    void DrawSelection(CMemDC* dc);
    // DrawSelection; a failure clears the selection and is logged.
    void DrawSelectionSafe(CMemDC* dc);
    void HighlightShape(CMemDC* dc, CShape* shape);

private:
    CModelManager* m_model;
};

CModelDrawer* GetModelDrawer();
