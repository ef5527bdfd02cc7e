#pragma once

#include "core/WorldTypes.h"

#include <QWidget>

#include <vector>

// The room outline on the Wall(s) page: a closed polygon stretched to fill
// the control less a 16-pixel margin (each direction on its own scale), one
// edge (a wall) drawn in red. Edge i joins point i and the next point. A click
// near an edge highlights it and sends EdgeClicked.
class CShapePreview : public QWidget {
    Q_OBJECT
public:
    explicit CShapePreview(QWidget* parent = nullptr);

    // Takes a copy of the outline and its bounding rectangle, fitted to the
    // control at the next paint. Null points or a count below 1 keep the
    // outline there is.
    void SetOutline(const TslPoint* points, int count, const TslRect& bounds);
    int GetHighlight() const { return m_highlight; }
    // -1 highlights nothing.
    void SetHighlight(int edge);

    // The fitted points, once painted (for the owner and the tests).
    const std::vector<TslPoint>& GetPoints() const { return m_points; }

signals:
    void EdgeClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // False when the outline or the control is too small to scale: a flat
    // outline or a control of 32 pixels or less.
    bool Fit();

    bool m_needsFitting = false;
    bool m_fitted = false;
    int m_highlight = -1;
    std::vector<TslPoint> m_points;
    TslRect m_bounds;
};
