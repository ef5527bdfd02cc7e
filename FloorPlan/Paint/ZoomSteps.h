#pragma once

// The zoom percentages of the view's Zoom In and Zoom Out commands, from the
// current zoom factor (1.0 is 100 %): 10, 50, 100, 150 ... 500.
int NextZoomInPercent(double zoom);
int NextZoomOutPercent(double zoom);
