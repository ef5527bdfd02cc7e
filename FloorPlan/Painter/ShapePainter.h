#pragma once

#include "core/ColorRef.h"

class CBorderShape;
class CCeilingShape;
class CCommentShape;
class CFloorShape;
class CMaterial;
class CMemDC;
class CPaintStyle;
class CPlanRegionShape;
class CPolygonShape;
class CRoomShape;
class CSeamShape;
class CShape;
class CWallShape;
class CWorldRgn;

// Draws a room of any kind (room, hallway, closet, landing, free-drawn
// room) with everything that belongs to it, bottom to top: ceiling, walls
// and their layers, wall sections, the floor with its borders and holes,
// the label, the outline, the side lengths and the doors and windows; and
// every laid-out area (plan region) with its fill, pattern grid, planks,
// tile pattern, cut pieces, labels, direction markers and seams.
//
// The same drawing serves the screen, printing, preview and image export:
// it has no mode of its own. The colours come from the style the caller
// passes, what is shown from the view flags and the settings, read at each
// call. Everything is drawn through the canvas in world units. Every
// operation does nothing for a null canvas, shape or style and puts back the
// pen, brush, font, text colour, background mode and clip it changed (a
// seam leaves the background mode opaque).
//
// One process-wide instance (GetShapePainter); it holds no state. The
// stairway painter derives from it.
class CShapePainter {
public:
    CShapePainter() = default;
    CShapePainter(const CShapePainter&) = delete;
    CShapePainter& operator=(const CShapePainter&) = delete;

    virtual void DrawRoom(CMemDC* dc, CRoomShape* room, CPaintStyle* style);
    virtual ~CShapePainter() = default;
    virtual void DrawOpenings(CMemDC* dc, CRoomShape* room, CPaintStyle* style);
    virtual void DrawOutline(CMemDC* dc, CShape* shape, CPaintStyle* style);
    virtual void DrawCeiling(CMemDC* dc, CCeilingShape* ceiling, CPaintStyle* style);
    virtual void DrawWall(CMemDC* dc, CWallShape* wall, CPaintStyle* style);
    virtual void DrawFloor(CMemDC* dc, CFloorShape* floor, CPaintStyle* style);
    virtual void DrawBorder(CMemDC* dc, CBorderShape* border, CPaintStyle* style);
    virtual void DrawWallSections(CMemDC* dc, CRoomShape* room, CPaintStyle* style);
    // A room, door or window label.
    virtual void DrawComment(CMemDC* dc, CCommentShape* comment, CPaintStyle* style);
    // The length of every side (of a rectangle only the top and right side;
    // of a circle its radius), outside or inside the polygon.
    virtual void DrawSideLengths(CMemDC* dc, CPolygonShape* polygon, CPaintStyle* style, int outside);

    // Laid-out areas.
    virtual void DrawPlanRegion(CMemDC* dc, CPlanRegionShape* planRegion, CPaintStyle* style);
    virtual void FillRegion(CMemDC* dc, int directionCode, CWorldRgn* region, CMaterial* material, int startX,
        int startY, CPaintStyle* style);
    // The angle (radians) that the area's owner adds to its direction code.
    virtual double GetBaseAngle(CPlanRegionShape* planRegion);
    virtual bool HasPatternGrid(CMaterial* material);
    virtual void DrawLayout(CMemDC* dc, CPlanRegionShape* planRegion, CPaintStyle* style);
    virtual void DrawCutLabels(CMemDC* dc, CPlanRegionShape* planRegion, CPaintStyle* style);
    // The area less its holes; false when the outline makes no region.
    virtual bool BuildAreaRegion(CShape* planRegion, CWorldRgn* region);
    virtual void DrawPatternGrid(CMemDC* dc, double angle, int directionCode, CWorldRgn* region,
        CMaterial* material, int startX, int startY, CPaintStyle* style);
    // The random plank pattern; the plank lengths come from a generator
    // seeded with the seed, so one room always shows the same planks.
    virtual void DrawPlanks(CMemDC* dc, double angle, int directionCode, CWorldRgn* region, CMaterial* material,
        int startX, int startY, unsigned int seed);
    virtual void DrawSeam(CMemDC* dc, CSeamShape* seam, CPaintStyle* style);
    virtual void DrawTilePattern(CMemDC* dc, CWorldRgn* region, CPlanRegionShape* planRegion, CMaterial* material);
    // Called after each area; nothing here.
    virtual void AfterPlanRegion(CMemDC* dc);
};

CShapePainter* GetShapePainter();

// The angle (radians) of a layout direction code: 0 1.5 pi, 1 0, 2 0.25 pi,
// 3 0.5 pi, 4 0.75 pi, 5 pi, 6 1.25 pi, 7 1.75 pi; any other code 0.
double DirectionToAngle(int code);
// Black for a colour whose red, green and blue all exceed 230, else white:
// the grid and plank lines over a fill.
TslColorRef ContrastColour(TslColorRef colour);
// Whether a fill in the colour over the material goes translucent: a shown
// takeoff image lies under the current floor and the colour is the
// material's own.
bool IsTranslucentFill(TslColorRef colour, const CMaterial* material);
// While a layout is printed without the print item (bit of the print-items
// word of the label manager), the painters leave its drawing out.
bool IsLayoutPrintWithout(int itemBit);
