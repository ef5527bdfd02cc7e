#pragma once

#include "FloorPlan/Paint/Brush.h"
#include "FloorPlan/Paint/Pen.h"
#include "FloorPlan/Paint/Rgn.h"
#include "core/ColorRef.h"
#include "core/WorldTypes.h"
#include "platform/DeviceContext.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <memory>
#include <string>
#include <vector>

class CQtDeviceContext;
class CViewTransform;

// Text formats beyond those of platform/DeviceContext.h.
constexpr unsigned int DT_CENTER = 0x001u;
constexpr unsigned int DT_VCENTER = 0x004u;
constexpr unsigned int DT_BOTTOM = 0x008u;
constexpr unsigned int DT_WORDBREAK = 0x010u;
constexpr unsigned int DT_SINGLELINE = 0x020u;
constexpr unsigned int DT_NOCLIP = 0x100u;

// Options of ExtTextOut.
constexpr unsigned int ETO_OPAQUE = 0x0002u;
constexpr unsigned int ETO_CLIPPED = 0x0004u;

// Background modes of text.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// The one drawing surface of the floor-plan editor: the view, the drawing
// states, the painters, printing and image export all draw through it, so
// the screen and paper show one drawing. Most operations take world
// coordinates and convert every point through the canvas's transform; the
// "Device" operations take pixels. Antialiasing is off, so a point lands on
// the pixel the transform gives.
//
// Over a target painter the canvas draws into an off-screen image of the
// target rectangle at the target's device pixel ratio, filled white, and
// copies it onto the target once, when it is destroyed; device coordinates
// are the target's. Over a paint device (an image) it draws straight onto
// the device; over a painter with a scale (a printer page) straight onto
// that painter, so that lines and text stay lines and text.
//
// The transform is not owned; whoever makes the canvas sets it before
// drawing. Pens, brushes and fonts are values: selecting one returns the
// previous, which the caller selects back.
class CMemDC {
public:
    CMemDC(QPainter* target, const QRect& rect);
    explicit CMemDC(QPaintDevice* device);
    // Over a painter that is already drawing (a printer page): draws straight
    // onto it, every canvas pixel scale device pixels, and never outside the
    // bounds (canvas pixels); the painter is as it was when the canvas goes.
    CMemDC(QPainter* painter, const QRect& bounds, double scale);
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;
    virtual ~CMemDC();

    void SetTransform(CViewTransform* transform) { m_transform = transform; }
    CViewTransform* GetTransform() const { return m_transform; }
    QPainter* GetPainter() { return m_painter; }
    // Device pixels per canvas pixel (the screen's ratio, a printer's scale).
    double GetScale() const { return m_scale; }
    // The canvas's whole area in canvas pixels.
    QRect GetBounds() const { return m_bounds; }
    // A text context over the same painter, for the helpers that measure and
    // draw text in device units (the printed legend, page frames).
    CDeviceContext* GetTextContext();

    // Drawing state.
    CPen SelectPen(const CPen& pen);
    CBrush SelectBrush(const CBrush& brush);
    const CPen& GetPen() const { return m_pen; }
    const CBrush& GetBrush() const { return m_brush; }
    QFont SelectFont(const QFont& font);
    TslColorRef SetTextColor(TslColorRef colour);
    TslColorRef SetBkColor(TslColorRef colour);
    int SetBkMode(int mode);
    // The fill mode of Polygon and PolyPolygon (ALTERNATE or WINDING).
    int SetPolyFillMode(int mode);

    // Clipping: the saved state holds the clip, pen, brush, font and text
    // settings. RestoreDC(-1) restores the latest save; false when none.
    int SaveDC();
    bool RestoreDC(int saved);
    // Clips to the region (device pixels); null removes the clip.
    void SelectClipRgn(const CRgn* region);
    void IntersectClipRect(const QRect& rect);
    // The smallest device rectangle around what may be drawn.
    TslRect GetClipBox() const;

    // World-coordinate drawing.
    bool Polyline(const TslPoint* points, int count);
    bool PolyPolyline(const TslPoint* points, const int* counts, int polylines);
    bool MoveTo(int x, int y);
    bool LineTo(int x, int y);
    bool PolylineTo(const TslPoint* points, int count);
    bool Polygon(const TslPoint* points, int count);
    bool PolyPolygon(const TslPoint* points, const int* counts, int polygons);
    bool Rectangle(const TslRect& rect);
    bool Ellipse(int x1, int y1, int x2, int y2);
    bool DrawFocusRect(int x1, int y1, int x2, int y2);
    bool FillRect(int x1, int y1, int x2, int y2, const CBrush* brush);
    void FillSolidRect(int x1, int y1, int x2, int y2, TslColorRef colour);
    bool FrameRect(int x1, int y1, int x2, int y2, const CBrush* brush);
    bool InvertRect(int x1, int y1, int x2, int y2);
    // Text with its top-left corner at the point, on one line.
    bool TextOut(int x, int y, const std::string& text);
    bool TextOut(const TslPoint& point, const std::string& text) { return TextOut(point.x, point.y, text); }
    // Text with its top-left corner at the point; ETO_OPAQUE fills the world
    // rectangle with the background colour first, ETO_CLIPPED keeps the text
    // inside it. With spacing, character i advances spacing[i] pixels.
    bool ExtTextOut(int x, int y, unsigned int options, int x1, int y1, int x2, int y2,
        const std::string& text, const int* spacing = nullptr);
    // Text laid out in the world rectangle; a line feed starts a new line.
    // With DT_CALCRECT nothing is drawn and the rectangle comes back, in
    // world units, holding all lines. Returns the text's height in pixels.
    int DrawText(const std::string& text, TslRect& rect, unsigned int format);

    // The names the painters and the states use for the world operations.
    bool DrawWorldPolyline(const TslPoint* points, int count) { return Polyline(points, count); }
    bool FillWorldPolygon(const TslPoint* points, int count) { return Polygon(points, count); }
    bool DrawWorldText(int x, int y, const std::string& text) { return TextOut(x, y, text); }
    int DrawWorldTextRect(const std::string& text, TslRect& rect, unsigned int format)
    {
        return DrawText(text, rect, format);
    }

    // Lays the picture onto the parallelogram whose upper-left, upper-right
    // and lower-left corners are the world points (the fourth follows), at
    // the opacity (0 to 1); false, drawing nothing, for a null picture or
    // corners that span no area on the device.
    bool DrawImage(const QImage& image, const TslPoint& upperLeft, const TslPoint& upperRight,
        const TslPoint& lowerLeft, double opacity = 1.0);

    // Device-pixel drawing, for what stays put on the window whatever the
    // zoom (the north arrow) and for regions, which are in pixels already.
    void MoveToDevice(int x, int y);
    void LineToDevice(int x, int y);
    bool PolylineDevice(const TslPoint* points, int count);
    bool FillRgn(const CRgn* region, const CBrush* brush);

    // Fills the region on the destination with the colour at a constant
    // alpha (0 to 255); false, drawing nothing, without a destination or a
    // region.
    static bool AlphaFillRgn(CMemDC* destination, const CRgn* region, TslColorRef colour, int alpha);
    bool FillRgnAlpha(const CRgn* region, TslColorRef colour, int alpha)
    {
        return AlphaFillRgn(this, region, colour, alpha);
    }
    // Opens a translucent layer over the region's box and returns the canvas
    // to draw it on (owned by this canvas, with the same transform), or null
    // when the region holds none. A layer that was open is dropped.
    CMemDC* BeginAlphaLayer(const CRgn* region);
    // Blends the open layer onto this canvas at the constant alpha and
    // closes it; nothing when no layer is open.
    void EndAlphaLayer(int alpha);

private:
    struct Saved;

    // A layer: an image of its own at the ratio, filled with the background.
    CMemDC(const QRect& rect, qreal ratio, const QColor& background);
    void StartImage(const QRect& rect, qreal ratio, const QColor& background);
    // The clip as the region, or none (an empty region), inside the bounds.
    void ReplaceClip(const QRegion& region);
    // The font as the painter gets it: over a scaled painter sized in
    // canvas pixels.
    QFont DeviceFont(const QFont& font) const;

    void ApplyPen();
    void ApplyBrush();
    QPoint Device(int x, int y) const;
    QPoint Device(const TslPoint& point) const { return Device(point.x, point.y); }
    // Converts the world points into the scratch array, which only grows.
    const QPoint* ConvertPoints(const TslPoint* points, int count);
    QRect DeviceRect(int x1, int y1, int x2, int y2) const;
    // Draws the text with its top-left corner at the device point.
    void DrawTextAt(const QPoint& at, const QString& text);

    QImage m_image;
    QPainter m_ownPainter;
    // The canvas's own painter, or the direct mode's painter of the caller.
    QPainter* m_painter = &m_ownPainter;
    bool m_direct = false;
    double m_scale = 1.0;
    QPainter* m_target = nullptr;
    QRect m_bounds;
    CViewTransform* m_transform = nullptr;
    std::unique_ptr<CMemDC> m_layer;
    TslRect m_layerBox;
    bool m_layerOpen = false;
    std::unique_ptr<CQtDeviceContext> m_textContext;

    CPen m_pen;
    CBrush m_brush { 0xFFFFFFu };
    QFont m_font;
    TslColorRef m_textColour = 0;
    TslColorRef m_bkColour = 0xFFFFFFu;
    int m_bkMode = OPAQUE;
    int m_fillMode = ALTERNATE;
    QPoint m_current;
    std::vector<QPoint> m_scratch;
    std::vector<Saved> m_saved;
};
