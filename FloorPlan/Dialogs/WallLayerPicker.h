#pragma once

#include "core/ColorRef.h"
#include "core/WorldTypes.h"

#include <QWidget>

#include <memory>
#include <vector>

class CWallLayerPicker;

// One draggable line between two layers of the picker, at a pixel distance
// from the start side of the wall's picture.
class CLayerDivider {
public:
    explicit CLayerDivider(CWallLayerPicker* owner)
        : m_owner(owner)
    {
    }
    virtual ~CLayerDivider() = default;

    int m_position = 0;
    // Where a drag began; a drop outside the neighbours goes back here.
    int m_savedPosition = 0;
    // 1 idle, 0 dragging.
    int m_state = 1;
    // 1 while pressed or dragged.
    int m_hot = 0;
    CWallLayerPicker* m_owner = nullptr;
};

// The picture of one wall in the Set Wall Layer dialog: the wall as a
// rectangle scaled into the control, its layers as coloured bands with the
// chosen one framed in red, and a divider between each two layers that the
// user drags by its yellow handle. Sizes cross the interface in world units;
// inside, the picker works in pixels. A click in a layer emits
// Notify(0, layer); the end of a divider drag emits Notify(1, divider + 1).
class CWallLayerPicker : public QWidget {
    Q_OBJECT
public:
    explicit CWallLayerPicker(QWidget* parent = nullptr);
    ~CWallLayerPicker() override;

    // (0, 0, length, height) in world units; lays the picture out again.
    void SetWallRect(const TslRect& rect);
    // Ignored for 0 or less; the colours become white.
    void SetLayerCount(int count);
    int GetLayerCount() const { return static_cast<int>(m_dividers.size()) + 1; }
    void SetCutMode(int mode);
    int GetCutMode() const { return m_mode; }
    // Places the dividers at the running sums of the sizes; refused for a
    // single layer or when n is not the layer count.
    bool SetLayerSizes(const int* sizes, int n);
    // The layer's size in world units from its pixel extent; a single layer
    // is the whole extent of the wall.
    int GetLayerSize(int index) const;
    // Ignored outside the layers; repaints.
    void SelectLayer(int index);
    int GetSelectedLayer() const { return m_selected; }
    void SetLayerColor(int index, TslColorRef color);
    // 0 outside the layers.
    TslColorRef GetLayerColor(int index) const;

    // The wall's picture inside the control, and world units per pixel.
    QRect GetPictureRect() const { return m_picture; }
    double GetScale() const { return m_scale; }
    // The divider's pixel distance from the start side; its handle square.
    int GetDividerPosition(int index) const;
    QRect GetDividerHandle(int index) const;
    // The pixels of a layer (the whole picture for a single layer).
    QRect GetLayerRect(int index) const;

signals:
    void Notify(int kind, int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Layout();
    bool IsHorizontalCut() const { return m_mode == 0 || m_mode == 1; }
    // The extent of the picture along the stack, in pixels.
    int StackExtent() const;
    // The device coordinate along the stack of a position from the start
    // side, and back.
    int PositionToDevice(int position) const;
    int DeviceToPosition(const QPoint& point) const;
    int ToPixels(int world) const;
    int ToWorld(int pixels) const;
    void DrawDimension(class QPainter& painter, int layer) const;

    std::vector<std::unique_ptr<CLayerDivider>> m_dividers;
    CLayerDivider* m_dragged = nullptr;
    std::vector<TslColorRef> m_colors { TslRgb(255, 255, 255) };
    int m_mode = 0;
    TslRect m_wall {};
    double m_scale = 1.0;
    QRect m_picture;
    int m_selected = -1;
};
