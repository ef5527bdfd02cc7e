#pragma once

#include <cstdint>

class CMemDC;
class CModelingLayer;
class CModelManager;
class CPaintStyle;
class CShape;

// Draws the whole floor plan for the view, printing and image export: the
// other visible floors in light grey under the current one, the material
// diagram's legend between them while an estimate is shown, each floor's
// takeoff images under its shapes, and every shape with its painter and
// colour style (inactive rooms of the current floor grey). The selection's
// highlight and edit handles come on top, on the screen only. It draws
// nothing itself but the highlight outlines.
class CModelDrawer {
public:
    explicit CModelDrawer(CModelManager* model);
    virtual ~CModelDrawer() = default;

    // Nothing for a null canvas.
    void DrawModel(CMemDC* dc);
    void DrawLayer(CMemDC* dc, CModelingLayer* layer, CPaintStyle* style);
    // The highlight and the edit handles of every selected shape.
    void DrawSelection(CMemDC* dc);
    // DrawSelection; a failure clears the selection and is logged.
    void DrawSelectionSafe(CMemDC* dc);
    void HighlightShape(CMemDC* dc, CShape* shape);

private:
    void DrawShapes(CMemDC* dc, CModelingLayer* layer, CPaintStyle* style);
    void HighlightFloorOutline(CMemDC* dc, CShape* shape);
    void HighlightWall(CMemDC* dc, CShape* wall);

    CModelManager* m_model;
    // Set by the highlight of a ceiling, wall section or wall layer, so that
    // the room highlighted next does not add its floor's outline.
    int32_t m_skipFloorOutlineOnce = 0;
};

CModelDrawer* GetModelDrawer();
