#include "FloorPlan/MemDC.h"

#include "FloorPlan/Paint/Rgn.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "platform/qt/QtDeviceContext.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>

struct CMemDC::Saved {
    CPen pen;
    CBrush brush;
    QFont font;
    TslColorRef textColour;
    TslColorRef bkColour;
    int bkMode;
    int fillMode;
};

namespace {

constexpr int kUnbounded = 1 << 24;
// The resolution a canvas over a scaled painter lays its pixels out in.
constexpr int kCanvasDpi = 96;

QColor ToQColor(TslColorRef colour)
{
    return QColor(TslRedOf(colour), TslGreenOf(colour), TslBlueOf(colour));
}

QRect NormalisedRect(int x1, int y1, int x2, int y2)
{
    // Right and bottom are the far edges, as everywhere in the plan.
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    return QRect(left, top, std::max(x1, x2) - left, std::max(y1, y2) - top);
}

QVector<qreal> DashPattern(int style, int width)
{
    QVector<qreal> pixels;
    switch (style) {
    case PS_DASH:
        pixels = { 18, 6 };
        break;
    case PS_DOT:
        pixels = { 3, 3 };
        break;
    case PS_DASHDOT:
        pixels = { 9, 6, 3, 6 };
        break;
    case PS_DASHDOTDOT:
        pixels = { 9, 3, 3, 3, 3, 3 };
        break;
    default:
        break;
    }
    // Qt measures a pattern in pen widths; the patterns are in pixels.
    for (qreal& length : pixels) {
        length /= std::max(width, 1);
    }
    return pixels;
}

// The size of the laid-out text: every line is one font height (ascent and
// descent), the width that of the widest line; with word breaks the lines
// are broken to the width.
QSize MeasureText(const QFontMetrics& metrics, const QString& text, unsigned int format, int width)
{
    if (text.isEmpty()) {
        return QSize(0, 0);
    }
    if ((format & DT_WORDBREAK) != 0 && (format & DT_SINGLELINE) == 0) {
        const QRect laid
            = metrics.boundingRect(QRect(0, 0, std::max(width, 1), kUnbounded), Qt::TextWordWrap, text);
        const int lines
            = std::max(1, (laid.height() + metrics.lineSpacing() / 2) / std::max(metrics.lineSpacing(), 1));
        return QSize(laid.width(), lines * metrics.height());
    }
    const QStringList lines = (format & DT_SINGLELINE) != 0
        ? QStringList { QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')) }
        : text.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return QSize(widest, static_cast<int>(lines.size()) * metrics.height());
}

} // namespace

CMemDC::CMemDC(QPainter* target, const QRect& rect)
    : m_target(target)
    , m_bounds(rect)
{
    // The image has the target's pixels, so that a high-resolution screen
    // gets a sharp drawing; the canvas keeps the target's coordinates. The
    // engine's device is the one drawn on: a widget's painter draws into the
    // window's backing store, or into an image the widget is rendered to.
    qreal ratio = 1.0;
    if (target != nullptr && target->paintEngine() != nullptr && target->paintEngine()->paintDevice() != nullptr) {
        ratio = target->paintEngine()->paintDevice()->devicePixelRatioF();
    }
    StartImage(rect, ratio, Qt::white);
    if (target != nullptr) {
        m_font = target->font();
    }
    m_painter->setFont(m_font);
    ApplyPen();
    ApplyBrush();
}

CMemDC::CMemDC(const QRect& rect, qreal ratio, const QColor& background)
    : m_bounds(rect)
{
    StartImage(rect, ratio, background);
    ApplyPen();
    ApplyBrush();
}

void CMemDC::StartImage(const QRect& rect, qreal ratio, const QColor& background)
{
    m_scale = ratio > 0.0 ? ratio : 1.0;
    m_image = QImage(static_cast<int>(std::ceil(std::max(rect.width(), 1) * m_scale)),
        static_cast<int>(std::ceil(std::max(rect.height(), 1) * m_scale)),
        background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(m_scale);
    m_image.fill(background);
    m_painter->begin(&m_image);
    m_painter->translate(-rect.left(), -rect.top());
    m_painter->setRenderHint(QPainter::Antialiasing, false);
}

CMemDC::CMemDC(QPaintDevice* device)
{
    if (device != nullptr) {
        m_bounds = QRect(0, 0, device->width(), device->height());
        m_scale = device->devicePixelRatioF();
        m_painter->begin(device);
    }
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    m_font = m_painter->font();
    ApplyPen();
    ApplyBrush();
}

CMemDC::CMemDC(QPainter* painter, const QRect& bounds, double scale)
    : m_painter(painter)
    , m_direct(true)
    , m_scale(scale > 0.0 ? scale : 1.0)
    , m_bounds(bounds)
{
    m_painter->save();
    m_painter->scale(m_scale, m_scale);
    m_painter->setRenderHint(QPainter::Antialiasing, false);
    ReplaceClip(QRegion(bounds));
    m_font = m_painter->font();
    m_painter->setFont(DeviceFont(m_font));
    ApplyPen();
    ApplyBrush();
}

CMemDC::~CMemDC()
{
    m_layer.reset();
    m_textContext.reset();
    if (m_direct) {
        while (!m_saved.empty()) {
            m_saved.pop_back();
            m_painter->restore();
        }
        m_painter->restore();
    } else if (m_painter->isActive()) {
        m_painter->end();
    }
    if (m_target != nullptr && !m_image.isNull()) {
        m_target->drawImage(m_bounds.topLeft(), m_image);
    }
}

QFont CMemDC::DeviceFont(const QFont& font) const
{
    // A size in points would be taken at the printer's resolution and then
    // scaled with the drawing a second time; in pixels of the canvas it
    // scales once.
    if (!m_direct || font.pixelSize() > 0 || font.pointSizeF() <= 0) {
        return font;
    }
    QFont sized(font);
    sized.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pointSizeF() * kCanvasDpi / 72.0))));
    return sized;
}

CDeviceContext* CMemDC::GetTextContext()
{
    if (!m_textContext) {
        m_textContext = m_direct ? std::make_unique<CQtDeviceContext>(m_painter, kCanvasDpi)
                                 : std::make_unique<CQtDeviceContext>(m_painter);
    }
    return m_textContext.get();
}

void CMemDC::ApplyPen()
{
    if (m_pen.IsNull()) {
        m_painter->setPen(Qt::NoPen);
        return;
    }
    QPen pen(ToQColor(m_pen.GetColour()));
    // Widths are canvas pixels: on a finer device (a printer, a 2x screen)
    // the pen grows with the drawing instead of staying one device pixel.
    pen.setCosmetic(m_scale == 1.0);
    pen.setWidth(std::max(m_pen.GetWidth(), 1));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    const QVector<qreal> dashes = DashPattern(m_pen.GetStyle(), m_pen.GetWidth());
    if (!dashes.isEmpty()) {
        pen.setDashPattern(dashes);
    }
    m_painter->setPen(pen);
}

void CMemDC::ApplyBrush()
{
    if (m_brush.IsNull()) {
        m_painter->setBrush(Qt::NoBrush);
    } else {
        m_painter->setBrush(ToQColor(m_brush.GetColour()));
    }
}

CPen CMemDC::SelectPen(const CPen& pen)
{
    const CPen previous = m_pen;
    m_pen = pen;
    ApplyPen();
    return previous;
}

CBrush CMemDC::SelectBrush(const CBrush& brush)
{
    const CBrush previous = m_brush;
    m_brush = brush;
    ApplyBrush();
    return previous;
}

QFont CMemDC::SelectFont(const QFont& font)
{
    const QFont previous = m_font;
    m_font = font;
    m_painter->setFont(DeviceFont(font));
    return previous;
}

TslColorRef CMemDC::SetTextColor(TslColorRef colour)
{
    return std::exchange(m_textColour, colour);
}

TslColorRef CMemDC::SetBkColor(TslColorRef colour)
{
    return std::exchange(m_bkColour, colour);
}

int CMemDC::SetBkMode(int mode)
{
    return std::exchange(m_bkMode, mode);
}

int CMemDC::SetPolyFillMode(int mode)
{
    return std::exchange(m_fillMode, mode);
}

int CMemDC::SaveDC()
{
    m_painter->save();
    m_saved.push_back({ m_pen, m_brush, m_font, m_textColour, m_bkColour, m_bkMode, m_fillMode });
    return static_cast<int>(m_saved.size());
}

bool CMemDC::RestoreDC(int saved)
{
    const int depth = static_cast<int>(m_saved.size());
    const int target = saved < 0 ? depth + saved + 1 : saved;
    if (target < 1 || target > depth) {
        return false;
    }
    while (static_cast<int>(m_saved.size()) >= target) {
        const Saved state = m_saved.back();
        m_saved.pop_back();
        m_painter->restore();
        m_pen = state.pen;
        m_brush = state.brush;
        m_font = state.font;
        m_textColour = state.textColour;
        m_bkColour = state.bkColour;
        m_bkMode = state.bkMode;
        m_fillMode = state.fillMode;
    }
    ApplyPen();
    ApplyBrush();
    m_painter->setFont(DeviceFont(m_font));
    return true;
}

void CMemDC::SelectClipRgn(const CRgn* region)
{
    if (region == nullptr || !region->HasHandle()) {
        ReplaceClip(QRegion());
        return;
    }
    ReplaceClip(*region->GetRegion());
}

void CMemDC::ReplaceClip(const QRegion& region)
{
    // A canvas over the caller's painter never draws outside its bounds: the
    // rest of the page is the caller's.
    if (m_direct) {
        m_painter->setClipRegion(region.isEmpty() ? QRegion(m_bounds) : region.intersected(m_bounds), Qt::ReplaceClip);
    } else if (region.isEmpty()) {
        m_painter->setClipping(false);
    } else {
        m_painter->setClipRegion(region, Qt::ReplaceClip);
    }
}

void CMemDC::IntersectClipRect(const QRect& rect)
{
    if (m_painter->hasClipping()) {
        m_painter->setClipRect(rect, Qt::IntersectClip);
    } else {
        m_painter->setClipRect(rect.intersected(m_bounds), Qt::ReplaceClip);
    }
}

TslRect CMemDC::GetClipBox() const
{
    QRect box = m_bounds;
    if (m_painter->hasClipping()) {
        box = m_painter->clipBoundingRect().toAlignedRect().intersected(m_bounds);
    }
    return { box.left(), box.top(), box.left() + box.width(), box.top() + box.height() };
}

QPoint CMemDC::Device(int x, int y) const
{
    if (m_transform == nullptr) {
        return QPoint(x, y);
    }
    const TslPoint device = m_transform->WorldToDevice(x, y);
    return QPoint(device.x, device.y);
}

QRect CMemDC::DeviceRect(int x1, int y1, int x2, int y2) const
{
    const QPoint a = Device(x1, y1);
    const QPoint b = Device(x2, y2);
    return NormalisedRect(a.x(), a.y(), b.x(), b.y());
}

const QPoint* CMemDC::ConvertPoints(const TslPoint* points, int count)
{
    if (static_cast<int>(m_scratch.size()) < count) {
        m_scratch.resize(static_cast<std::size_t>(count));
    }
    for (int i = 0; i < count; ++i) {
        m_scratch[static_cast<std::size_t>(i)] = Device(points[i]);
    }
    return m_scratch.data();
}

bool CMemDC::Polyline(const TslPoint* points, int count)
{
    if (count < 0 || (count > 0 && points == nullptr)) {
        return false;
    }
    if (count < 2) {
        return true;
    }
    m_painter->drawPolyline(ConvertPoints(points, count), count);
    return true;
}

bool CMemDC::PolyPolyline(const TslPoint* points, const int* counts, int polylines)
{
    if (points == nullptr || counts == nullptr || polylines < 0) {
        return false;
    }
    int at = 0;
    for (int i = 0; i < polylines; ++i) {
        if (counts[i] < 0) {
            return false;
        }
        Polyline(points + at, counts[i]);
        at += counts[i];
    }
    return true;
}

bool CMemDC::MoveTo(int x, int y)
{
    m_current = Device(x, y);
    return true;
}

bool CMemDC::LineTo(int x, int y)
{
    const QPoint to = Device(x, y);
    m_painter->drawLine(m_current, to);
    m_current = to;
    return true;
}

bool CMemDC::PolylineTo(const TslPoint* points, int count)
{
    if (points == nullptr || count < 0) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        LineTo(points[i].x, points[i].y);
    }
    return true;
}

bool CMemDC::Polygon(const TslPoint* points, int count)
{
    if (points == nullptr || count < 2) {
        return false;
    }
    const Qt::FillRule rule = m_fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    m_painter->drawPolygon(ConvertPoints(points, count), count, rule);
    return true;
}

bool CMemDC::PolyPolygon(const TslPoint* points, const int* counts, int polygons)
{
    if (points == nullptr || counts == nullptr || polygons < 0) {
        return false;
    }
    // One path, so that with alternate filling a polygon inside another is
    // a hole, as one call of the system's poly-polygon makes it.
    QPainterPath path;
    path.setFillRule(m_fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    int at = 0;
    for (int i = 0; i < polygons; ++i) {
        if (counts[i] < 0) {
            return false;
        }
        if (counts[i] >= 2) {
            const QPoint* device = ConvertPoints(points + at, counts[i]);
            path.addPolygon(QPolygonF(QPolygon(QList<QPoint>(device, device + counts[i]))));
            path.closeSubpath();
        }
        at += counts[i];
    }
    m_painter->drawPath(path);
    return true;
}

bool CMemDC::Rectangle(const TslRect& rect)
{
    const QRect box = DeviceRect(rect.left, rect.top, rect.right, rect.bottom);
    if (box.isEmpty()) {
        return true;
    }
    if (!m_brush.IsNull()) {
        m_painter->fillRect(box, ToQColor(m_brush.GetColour()));
    }
    if (!m_pen.IsNull()) {
        // The outline lies on the rectangle's inner pixels: right and bottom
        // are the far edges, not drawn.
        m_painter->save();
        m_painter->setBrush(Qt::NoBrush);
        m_painter->drawRect(box.adjusted(0, 0, -1, -1));
        m_painter->restore();
    }
    return true;
}

bool CMemDC::Ellipse(int x1, int y1, int x2, int y2)
{
    const QRect box = DeviceRect(x1, y1, x2, y2);
    if (!box.isEmpty()) {
        m_painter->drawEllipse(box.adjusted(0, 0, -1, -1));
    }
    return true;
}

bool CMemDC::DrawFocusRect(int x1, int y1, int x2, int y2)
{
    const QRect box = DeviceRect(x1, y1, x2, y2);
    if (box.isEmpty()) {
        return true;
    }
    // Drawn by inversion, so a second call takes the frame away again.
    m_painter->save();
    QPen pen(Qt::white);
    pen.setCosmetic(true);
    pen.setDashPattern({ 1, 1 });
    m_painter->setPen(pen);
    m_painter->setBrush(Qt::NoBrush);
    m_painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    m_painter->drawRect(box.adjusted(0, 0, -1, -1));
    m_painter->restore();
    return true;
}

bool CMemDC::FillRect(int x1, int y1, int x2, int y2, const CBrush* brush)
{
    if (brush == nullptr || brush->IsNull()) {
        return false;
    }
    m_painter->fillRect(DeviceRect(x1, y1, x2, y2), ToQColor(brush->GetColour()));
    return true;
}

void CMemDC::FillSolidRect(int x1, int y1, int x2, int y2, TslColorRef colour)
{
    m_painter->fillRect(DeviceRect(x1, y1, x2, y2), ToQColor(colour));
}

bool CMemDC::DrawImage(const QImage& image, const TslPoint& upperLeft, const TslPoint& upperRight,
    const TslPoint& lowerLeft, double opacity)
{
    if (image.isNull()) {
        return false;
    }
    const QPoint origin = Device(upperLeft);
    const QPoint across = Device(upperRight) - origin;
    const QPoint down = Device(lowerLeft) - origin;
    // The image's pixel edges map onto the two device edges.
    const double width = image.width();
    const double height = image.height();
    const QTransform placement(across.x() / width, across.y() / width, down.x() / height, down.y() / height,
        origin.x(), origin.y());
    if (!placement.isInvertible()) {
        return false;
    }
    m_painter->save();
    m_painter->setTransform(placement, true);
    m_painter->setOpacity(opacity);
    m_painter->drawImage(QPointF(0.0, 0.0), image);
    m_painter->restore();
    return true;
}

bool CMemDC::FrameRect(int x1, int y1, int x2, int y2, const CBrush* brush)
{
    if (brush == nullptr || brush->IsNull()) {
        return false;
    }
    const QRect box = DeviceRect(x1, y1, x2, y2);
    if (box.isEmpty()) {
        return true;
    }
    const QColor colour = ToQColor(brush->GetColour());
    m_painter->fillRect(QRect(box.left(), box.top(), box.width(), 1), colour);
    m_painter->fillRect(QRect(box.left(), box.bottom(), box.width(), 1), colour);
    m_painter->fillRect(QRect(box.left(), box.top(), 1, box.height()), colour);
    m_painter->fillRect(QRect(box.right(), box.top(), 1, box.height()), colour);
    return true;
}

bool CMemDC::InvertRect(int x1, int y1, int x2, int y2)
{
    m_painter->save();
    m_painter->setCompositionMode(QPainter::RasterOp_NotDestination);
    m_painter->fillRect(DeviceRect(x1, y1, x2, y2), Qt::black);
    m_painter->restore();
    return true;
}

void CMemDC::DrawTextAt(const QPoint& at, const QString& text)
{
    const QFontMetrics metrics = m_painter->fontMetrics();
    if (m_bkMode == OPAQUE) {
        m_painter->fillRect(
            QRect(at, QSize(metrics.horizontalAdvance(text), metrics.height())), ToQColor(m_bkColour));
    }
    m_painter->save();
    m_painter->setPen(ToQColor(m_textColour));
    m_painter->drawText(QPoint(at.x(), at.y() + metrics.ascent()), text);
    m_painter->restore();
}

bool CMemDC::TextOut(int x, int y, const std::string& text)
{
    DrawTextAt(Device(x, y), QString::fromStdString(text));
    return true;
}

bool CMemDC::ExtTextOut(int x, int y, unsigned int options, int x1, int y1, int x2, int y2,
    const std::string& text, const int* spacing)
{
    const QRect box = DeviceRect(x1, y1, x2, y2);
    m_painter->save();
    if ((options & ETO_OPAQUE) != 0) {
        m_painter->fillRect(box, ToQColor(m_bkColour));
    }
    if ((options & ETO_CLIPPED) != 0) {
        m_painter->setClipRect(box, m_painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    const QPoint at = Device(x, y);
    const QString qtext = QString::fromStdString(text);
    if (spacing == nullptr) {
        DrawTextAt(at, qtext);
    } else {
        int offset = 0;
        for (qsizetype i = 0; i < qtext.size(); ++i) {
            DrawTextAt(QPoint(at.x() + offset, at.y()), qtext.mid(i, 1));
            offset += spacing[i];
        }
    }
    m_painter->restore();
    return true;
}

int CMemDC::DrawText(const std::string& text, TslRect& rect, unsigned int format)
{
    const QString qtext = QString::fromStdString(text);
    const QRect box = DeviceRect(rect.left, rect.top, rect.right, rect.bottom);
    int flags = 0;
    flags |= (format & DT_CENTER) != 0 ? Qt::AlignHCenter
        : (format & DT_RIGHT) != 0     ? Qt::AlignRight
                                       : Qt::AlignLeft;
    if ((format & DT_SINGLELINE) != 0) {
        flags |= Qt::TextSingleLine;
        flags |= (format & DT_VCENTER) != 0 ? Qt::AlignVCenter
            : (format & DT_BOTTOM) != 0     ? Qt::AlignBottom
                                            : Qt::AlignTop;
    } else {
        flags |= Qt::AlignTop;
    }
    if ((format & DT_WORDBREAK) != 0) {
        flags |= Qt::TextWordWrap;
    }
    const QFontMetrics metrics = m_painter->fontMetrics();
    if ((format & DT_CALCRECT) != 0) {
        const QSize size = MeasureText(metrics, qtext, format, box.width());
        const QPoint topLeft = Device(rect.left, rect.top);
        const int right = topLeft.x() + size.width();
        const int bottom = topLeft.y() + size.height();
        if (m_transform != nullptr) {
            const TslPoint worldTopLeft = m_transform->DeviceToWorld(topLeft.x(), topLeft.y());
            const TslPoint worldBottomRight = m_transform->DeviceToWorld(right, bottom);
            rect = { worldTopLeft.x, worldTopLeft.y, worldBottomRight.x, worldBottomRight.y };
        } else {
            rect = { topLeft.x(), topLeft.y(), right, bottom };
        }
        return size.height();
    }
    if ((format & DT_NOCLIP) == 0) {
        m_painter->save();
        m_painter->setClipRect(box, m_painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    }
    const QRect used = metrics.boundingRect(box, flags, qtext);
    if (m_bkMode == OPAQUE) {
        m_painter->fillRect(used, ToQColor(m_bkColour));
    }
    m_painter->save();
    m_painter->setPen(ToQColor(m_textColour));
    m_painter->drawText(box, flags | Qt::TextDontClip, qtext);
    m_painter->restore();
    if ((format & DT_NOCLIP) == 0) {
        m_painter->restore();
    }
    return MeasureText(metrics, qtext, format, box.width()).height();
}

void CMemDC::MoveToDevice(int x, int y)
{
    m_current = QPoint(x, y);
}

void CMemDC::LineToDevice(int x, int y)
{
    const QPoint to(x, y);
    m_painter->drawLine(m_current, to);
    m_current = to;
}

bool CMemDC::PolylineDevice(const TslPoint* points, int count)
{
    if (points == nullptr || count < 0) {
        return false;
    }
    if (count > 0) {
        MoveToDevice(points[0].x, points[0].y);
    }
    for (int i = 1; i < count; ++i) {
        LineToDevice(points[i].x, points[i].y);
    }
    return true;
}

bool CMemDC::FillRgn(const CRgn* region, const CBrush* brush)
{
    if (region == nullptr || !region->HasHandle() || brush == nullptr || brush->IsNull()) {
        return false;
    }
    m_painter->save();
    m_painter->setClipRegion(
        *region->GetRegion(), m_painter->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    m_painter->fillRect(region->GetRegion()->boundingRect(), ToQColor(brush->GetColour()));
    m_painter->restore();
    return true;
}

bool CMemDC::AlphaFillRgn(CMemDC* destination, const CRgn* region, TslColorRef colour, int alpha)
{
    if (destination == nullptr || region == nullptr || !region->HasHandle()) {
        return false;
    }
    QPainter& painter = *destination->m_painter;
    painter.save();
    destination->ReplaceClip(*region->GetRegion());
    painter.setOpacity(std::clamp(alpha, 0, 255) / 255.0);
    painter.fillRect(region->GetRegion()->boundingRect(), ToQColor(colour));
    painter.restore();
    return true;
}

CMemDC* CMemDC::BeginAlphaLayer(const CRgn* region)
{
    if (region == nullptr || !region->HasHandle()) {
        return nullptr;
    }
    m_layer.reset();
    m_layerBox = region->GetRgnBox();
    const QRect box(m_layerBox.left, m_layerBox.top, m_layerBox.Width(), m_layerBox.Height());
    // The layer starts as a copy of what lies under it, so that blending it
    // leaves the parts of the box that the layer does not draw on unchanged;
    // over the caller's painter (a printer page) nothing can be read back,
    // so the layer starts clear.
    const QImage* under = !m_image.isNull() ? &m_image : dynamic_cast<QImage*>(m_painter->device());
    if (m_direct || under == nullptr) {
        m_layer.reset(new CMemDC(box, m_scale, Qt::transparent));
    } else {
        m_layer.reset(new CMemDC(box, m_scale, Qt::white));
        const QPoint offset = under == &m_image ? m_bounds.topLeft() : QPoint();
        const QRect source = box.translated(-offset);
        QImage copy = under->copy(QRect((source.topLeft() * m_scale), source.size() * m_scale));
        copy.setDevicePixelRatio(m_scale);
        m_layer->m_painter->drawImage(box.topLeft(), copy);
    }
    m_layer->m_font = m_font;
    m_layer->m_painter->setFont(m_layer->DeviceFont(m_font));
    m_layer->SetTransform(m_transform);
    m_layerOpen = true;
    return m_layer.get();
}

void CMemDC::EndAlphaLayer(int alpha)
{
    if (!m_layerOpen || !m_layer) {
        return;
    }
    m_layer->m_painter->end();
    m_painter->save();
    m_painter->setOpacity(std::clamp(alpha, 0, 255) / 255.0);
    m_painter->drawImage(QPoint(m_layerBox.left, m_layerBox.top), m_layer->m_image);
    m_painter->restore();
    // The blend is the only transfer: the layer has no target to copy to.
    m_layer.reset();
    m_layerOpen = false;
}
