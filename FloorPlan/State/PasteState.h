#pragma once

#include "FloorPlan/State/DrawState.h"
#include "core/WorldTypes.h"

class CObjectList;
class CShape;

// Places copies of the shapes on the model's clipboard: their outlines
// follow the pointer, and a click adds fresh copies, laid out as on the
// clipboard, with the centre of the first one's bounds on the click, as one
// "Add Shapes" step joined to the open undo group. The clipboard is left as
// it was, so the same shapes can be pasted again.
class CPasteState : public CDrawState {
public:
    ~CPasteState() override;

    void Draw(CMemDC* dc) override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Enter() override;
    void Exit() override;

    // The copies the preview shows, in their order; null while not in use.
    CObjectList* GetPreview() const { return m_preview; }

protected:
    // Fills the preview from the clipboard: each copy goes through Prepare
    // and then to the end of the list, or to its head with atHead.
    void Load(int atHead);
    // What a variant does to each copy before it is stored.
    virtual void Prepare(CShape* copy) { (void)copy; }
    void DestroyPreviewShapes();

    int m_x = 0;
    int m_y = 0;
    CObjectList* m_preview = nullptr;
    int m_reload = 1;
};

// The centre of the shape's bounding rectangle, halves truncated.
TslPoint ShapeCentre(CShape* shape);

CPasteState* GetPasteState();
