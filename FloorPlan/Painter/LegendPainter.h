#pragma once

#include "core/ColorRef.h"
#include "core/WorldTypes.h"

#include <cstdint>
#include <string>

class CMaterial;
class CMemDC;
class CShape;

// The material diagram of the shown layout (while an estimate is valid):
// the cut pieces in the material's colour with their labels, the roll lanes
// of roll goods, and the legend beside them: "Material = " with swatches and
// names, the estimate figures of the material's type and, for roll goods,
// the piece or roll cut list. On paper the print items of the label manager
// switch the diagram (2), the figures (4) and the cut list (8) off. One
// process-wide instance (GetLegendPainter); x and y are the legend's pen
// position, recomputed at every Draw.
class CLegendPainter {
public:
    CLegendPainter() = default;
    CLegendPainter(const CLegendPainter&) = delete;
    CLegendPainter& operator=(const CLegendPainter&) = delete;

    // The two further arguments are not used.
    virtual void Draw(CMemDC* dc, int reserved = 0, int reservedToo = 0);
    virtual ~CLegendPainter() = default;

    // The lines of the estimate figures of the shown layout, in order; empty
    // without one.
    std::string BuildFigures(CMaterial* material);

private:
    bool IsOptionOn(int bit) const;
    void DrawDiagram(CMemDC* dc, CMaterial* material);
    void DrawPieceLabels(CMemDC* dc, CShape* piece);
    void DrawRollLanes(CMemDC* dc, CMaterial* material);
    void DrawLaneGrid(CMemDC* dc, CMaterial* material, const TslRect& inner);
    void DrawMaterialLine(CMemDC* dc, CMaterial* material);
    void DrawFigures(CMemDC* dc, CMaterial* material);
    void DrawCutList(CMemDC* dc);
    int LineHeight(CMemDC* dc) const;
    // Draws the text at the pen position and moves x past it.
    void TextRun(CMemDC* dc, const std::string& text, TslColorRef colour);
    void Swatch(CMemDC* dc, CMaterial* material);

    int32_t m_x = 0;
    int32_t m_y = 0;
    double m_usage = 0.0;
    double m_floorArea = 0.0;
    double m_perimeter = 0.0;
    double m_wasteRatio = 0.0;
};

CLegendPainter* GetLegendPainter();

// Whether the shown layout belongs on the current floor: a layout cut from
// rooms of other floors only is theirs, and is not drawn over this floor's
// rooms (nor is room made for it on this floor's paper or picture). A layout
// without pieces shows its figures anywhere.
bool LayoutOnCurrentFloor();
