#pragma once

class CMemDC;
class CPaintStyle;
class CShape;

// Draws the edit handles of a selected shape: its own handles (a door
// without a leaf shows only its two end handles), then those of a room's
// floor regions, of a wall's section (a wall layer's wall) and of a
// ceiling's regions. Handles are red with a black rim; hole handles grey on
// a red box. Stateless; one process-wide instance (GetHandlePainter).
class CHandlePainter {
public:
    CHandlePainter() = default;
    CHandlePainter(const CHandlePainter&) = delete;
    CHandlePainter& operator=(const CHandlePainter&) = delete;

    // Nothing for a null canvas or shape; the style is not used.
    virtual void Draw(CMemDC* dc, CShape* shape, CPaintStyle* style);
    virtual ~CHandlePainter() = default;

private:
    void DrawChildren(CMemDC* dc, CShape* shape);
    void DrawHandle(CMemDC* dc, CShape* handle);
};

CHandlePainter* GetHandlePainter();
