#pragma once

#include "FloorPlan/State/DrawState.h"
#include "core/WorldTypes.h"

class QWidget;

// Takes the scale of the selected takeoff images from a line drawn over a
// known distance on them: two clicks, then "Angle and Dimension Scale
// Settings" asks for the line's real length; OK scales (and, when asked,
// turns) the images, Cancel leaves them. The tool ends with the dialog. A
// first point exactly on the world origin counts as no point; two clicks on
// one point measure nothing and are refused with a message.
class CReferenceLineState : public CDrawState {
public:
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Draw(CMemDC* dc) override;

    int IsStarted() const { return m_start != TslPoint {} ? 1 : 0; }

private:
    TslPoint m_start;
    TslPoint m_end;
};

CReferenceLineState* GetReferenceLineState();

// "Image Scale Settings" for an image that came into the plan: a scale from
// the list scales the selected images at once; the two-point choice starts
// the reference-line tool.
void RunImageScaleSettings(QWidget* parent);
