#pragma once

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>
#include <QTextItem>

#include <vector>

// One drawing call as the canvas's painter made it, in device pixels, with
// the pen and brush colours it was made with.
struct TslDrawCall {
    enum Kind { Line, Polyline, Polygon, Rect, Text, Path, Ellipse };
    Kind kind = Line;
    std::vector<QPoint> points;
    QRgb pen = 0;
    bool penNone = false;
    QRgb brush = 0;
    bool brushNone = true;
    QString text;
    QFont font;
};

// A paint engine that draws nothing and records every call, so that a test
// can check what a painter drew and in which order.
class CRecordingPaintEngine : public QPaintEngine {
public:
    CRecordingPaintEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyPen) {
            m_pen = state.pen();
        }
        if (state.state() & QPaintEngine::DirtyBrush) {
            m_brush = state.brush();
        }
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            Record(TslDrawCall::Line, { lines[i].p1(), lines[i].p2() });
        }
    }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            Record(TslDrawCall::Line, { lines[i].p1().toPoint(), lines[i].p2().toPoint() });
        }
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        Record(mode == PolylineMode ? TslDrawCall::Polyline : TslDrawCall::Polygon,
            std::vector<QPoint>(points, points + count));
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        std::vector<QPoint> whole;
        for (int i = 0; i < count; ++i) {
            whole.push_back(points[i].toPoint());
        }
        Record(mode == PolylineMode ? TslDrawCall::Polyline : TslDrawCall::Polygon, whole);
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            Record(TslDrawCall::Rect, { rects[i].topLeft(), rects[i].bottomRight() });
        }
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            Record(TslDrawCall::Rect, { rects[i].topLeft().toPoint(), rects[i].bottomRight().toPoint() });
        }
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        Record(TslDrawCall::Text, { at.toPoint() });
        m_calls.back().text = item.text();
        m_calls.back().font = item.font();
    }
    void drawPath(const QPainterPath& path) override
    {
        Record(TslDrawCall::Path, { path.boundingRect().topLeft().toPoint() });
    }
    void drawEllipse(const QRect& rect) override { Record(TslDrawCall::Ellipse, { rect.topLeft() }); }

    std::vector<TslDrawCall> m_calls;

private:
    void Record(TslDrawCall::Kind kind, std::vector<QPoint> points)
    {
        TslDrawCall call;
        call.kind = kind;
        call.points = std::move(points);
        call.pen = m_pen.color().rgb();
        call.penNone = m_pen.style() == Qt::NoPen;
        call.brush = m_brush.color().rgb();
        call.brushNone = m_brush.style() == Qt::NoBrush;
        m_calls.push_back(call);
    }

    QPen m_pen;
    QBrush m_brush;
};

// A device of the given size whose painter only records (see above).
class CRecordingPaintDevice : public QPaintDevice {
public:
    CRecordingPaintDevice(int width = 800, int height = 600)
        : m_width(width)
        , m_height(height)
    {
    }
    ~CRecordingPaintDevice() override = default;

    QPaintEngine* paintEngine() const override { return &m_engine; }
    const std::vector<TslDrawCall>& Calls() const { return m_engine.m_calls; }
    void Clear() { m_engine.m_calls.clear(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_width;
        case PdmHeight:
            return m_height;
        case PdmWidthMM:
            return m_width * 254 / 960;
        case PdmHeightMM:
            return m_height * 254 / 960;
        case PdmNumColors:
            return 0x7FFFFFFF;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    mutable CRecordingPaintEngine m_engine;
    int m_width;
    int m_height;
};
