#pragma once

#include "core/WorldTypes.h"

#include <QWidget>

#include <vector>

class CMaterial;

// The tile editor's free grid: one repeat of a pattern drawn to scale on a
// grid, with the neighbouring repeats shown faintly where the repeats put
// them. A left click on an empty place lays the current tile there (its
// corner on the grid point at or before the click), a drag moves a tile
// from grid point to grid point, a right click or Delete removes one. A tile
// is never laid or moved onto another tile of the repeat: such a click or
// drag leaves it where it was. Positions are tenths of a millimetre from the
// repeat's corner, never negative.
class CTileGridEditor : public QWidget {
    Q_OBJECT
public:
    struct Tile {
        CMaterial* material = nullptr;
        TslPoint position;
        bool turned = false;
    };

    explicit CTileGridEditor(QWidget* parent = nullptr);

    void SetTiles(const std::vector<Tile>& tiles);
    const std::vector<Tile>& GetTiles() const { return m_tiles; }
    // What a click on an empty place lays; null lays nothing.
    void SetCurrentTile(CMaterial* material, bool turned);
    // The steps to the neighbouring repeats, for the faint copies.
    void SetRepeats(TslPoint across, TslPoint down);
    // The tile under the pointer or being moved; -1 for none.
    int GetSelected() const { return m_selected; }

    // The grid step: the largest length that divides every side of the
    // tiles on the grid and of the current tile, at least a quarter inch.
    int32_t GetGridStep() const;
    // Pixel of a pattern point and back (the latter before snapping).
    QPoint ToPixel(TslPoint point) const;
    TslPoint ToPattern(QPoint pixel) const;
    // A tile's rectangle as it lies (turned: sides exchanged).
    static TslRect TileRect(const Tile& tile);

    QSize sizeHint() const override { return QSize(360, 300); }

signals:
    void TilesChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int TileAt(TslPoint point) const;
    bool Fits(const Tile& tile, int ignore) const;
    TslPoint Snap(TslPoint point) const;
    void DeleteTile(int index);
    // Fits the view to the tiles; not while a tile is dragged, so that the
    // grid stays under the pointer.
    void UpdateScale();

    std::vector<Tile> m_tiles;
    CMaterial* m_current = nullptr;
    bool m_currentTurned = false;
    TslPoint m_across;
    TslPoint m_down;
    int m_selected = -1;
    bool m_dragging = false;
    // From the dragged tile's corner to the point it was picked at.
    TslPoint m_grip;
    double m_scale = 0.01;
};
