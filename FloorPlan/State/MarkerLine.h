#pragma once

#include "FloorPlan/State/MarkerElement.h"
#include "core/WorldTypes.h"

#include <string>

// A dimension of the tools' feedback: extension lines from the two ends of
// a segment, a dimension line with an arrowhead at each end two thirds of
// the way out, and the segment's length as its label. The layout is worked
// out in the segment's own frame (the segment along +x from its first
// point, the extension lines towards -y) and turned back onto the segment;
// the offset shifts the whole dimension in that frame. Arrowheads are world
// sizes and grow with the zoom like the rest of the plan.
class CMarkerLine : public CMarkerElement {
public:
    static constexpr int kDefaultExtension = 6000;

    CMarkerLine() = default;
    ~CMarkerLine() override = default;

    int GetType() override;
    // The marker itself when the dimension line, as last laid out, passes
    // within 250 units of the point in x and in y.
    CShape* HitTest(int x, int y) override;
    // The offset in the segment's frame (the shape protocol's move).
    void Offset(int dx, int dy) override { SetOffset(dx, dy); }
    // The rectangle around the segment and its extension lines as last laid
    // out (the marker has no outline of its own).
    TslRect GetBoundingRect() override;

    // Lays out, then draws with the canvas's pen and the dimension font.
    void Draw(CMemDC* dc) override;
    void SetSide(CLineShape* side) override;
    void SetPoints(int x1, int y1, int x2, int y2) override;
    void SetOffset(int ox, int oy);
    void SetExtension(int length) { m_extension = length; }

    // Works out every point and the label; the label's width is measured on
    // the canvas (none without one).
    void Layout(CMemDC* dc);

    TslPoint GetStart() const { return m_p1; }
    TslPoint GetEnd() const { return m_p2; }
    const std::string& GetLabel() const { return m_label; }
    TslPoint GetDimensionStart() const { return m_d1; }
    TslPoint GetDimensionEnd() const { return m_d2; }
    TslPoint GetExtensionStart() const { return m_e1; }
    TslPoint GetExtensionEnd() const { return m_e2; }
    TslPoint GetLabelPoint() const { return m_labelPoint; }
    // The two barbs of the arrowhead at the start (0) or the end (1).
    TslPoint GetArrowPoint(int end, int barb) const { return m_arrows[end * 2 + barb]; }

private:
    std::string m_label;
    TslPoint m_p1;
    TslPoint m_p2;
    TslPoint m_d1;
    TslPoint m_d2;
    TslPoint m_arrows[4];
    TslPoint m_labelPoint;
    TslPoint m_e1;
    TslPoint m_e2;
    int32_t m_ox = 0;
    int32_t m_oy = 0;
    int32_t m_extension = kDefaultExtension;
};
