#pragma once

#include "core/ColorRef.h"
#include "core/WorldTypes.h"

#include <QFont>
#include <QSize>

#include <string>
#include <vector>

class CFontDesc;
class CMemDC;
class CPaintStyle;
class CPolygonShape;
class CShape;
class CWorldRgn;

// Small helpers the plan painters share. They only read what they are given.

// The screen font of a settings font; the default font while the
// descriptor is missing or no font maker is installed.
QFont PainterFont(CFontDesc* font);

// Styles other than the normal one grey or tint everything, texts included.
bool IsMutedStyle(const CPaintStyle* style);

// The shape's outline points (absolute world units), however many it has.
std::vector<TslPoint> OutlineOf(CShape* shape);

// The region of the shape's outline (winding fill) less the outlines of the
// holes; false, with the region left empty, when the outline makes none.
bool BuildRegionLessHoles(CShape* outline, const std::vector<CShape*>& holes, CWorldRgn& region);

// The hole polygons of a region shape (plan region, cut piece, floor
// region), in order.
std::vector<CShape*> HolesOf(CShape* region);

// The text's size in pixels in the canvas's current font: the widest line
// and one line's height.
QSize TextPixels(CMemDC* dc, const std::string& text);

// A label's text (a room's name, an opening's, a comment) in its world
// rectangle, and a dimension's text with its top-left corner at a world
// point, in the canvas's current font and the colour. While the drawing
// holds its texts (PlanTextLayout.h) they are handed to it, to be drawn over
// the plan at the end, and lengths keep clear of them.
void DrawLabelText(CMemDC* dc, const std::string& text, const TslRect& world, TslColorRef colour);
void DrawTextAtWorld(CMemDC* dc, const std::string& text, const TslPoint& world, TslColorRef colour);

// Whether the text rectangle (world units) lies wholly inside the shape's
// area less its holes; false when the shape makes no area.
bool TextFitsShape(CShape* shape, const TslRect& rect);

// A length of device pixels in world units at the current zoom.
int PixelsToWorld(int pixels);

// The length in the store's measurement system and unit.
std::string FormatStoreLength(int length);
