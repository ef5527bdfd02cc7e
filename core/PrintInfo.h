#pragma once

#include "core/WorldTypes.h"

// What one print job tells the code that draws its pages: the page range,
// the page being drawn and the drawing rectangle of that page in the
// device's own units. One record per print job, preview or image export.
struct TslPrintInfo {
    TslRect rectDraw {};
    int nMinPage = 1;
    int nMaxPage = 1;
    int nCurPage = 1;
    // 1 portrait, 2 landscape; set by OnPreparePrinting.
    int orientation = 1;
    // The output is a printer page (printer, preview, PDF); false for an image.
    bool printing = true;
    // True while the pages go to a preview instead of a printer.
    bool preview = false;
};
