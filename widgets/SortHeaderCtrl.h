#pragma once

#include <QHeaderView>
#include <QSet>

class QDataStream;

// The header of a sortable list: the sort column shows its direction as a
// small embossed triangle, and the column widths can be saved and restored.
class CSortHeaderCtrl : public QHeaderView {
    Q_OBJECT
public:
    explicit CSortHeaderCtrl(QWidget* parent = nullptr);

    // Marks the column and its direction and repaints.
    void SetSortArrow(int column, bool ascending);
    int GetSortColumn() const { return m_sortColumn; }
    bool IsAscending() const { return m_ascending; }

    // Storing writes the column count and each width as 32-bit integers.
    // Loading reads the count and, only when it is the header's own, the
    // widths; otherwise the widths stay as they are.
    void Serialize(QDataStream& archive, bool storing);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_sortColumn = -1;
    bool m_ascending = true;
    int m_pressed = -1;
    // Columns drawn by this header rather than the style, once an arrow was
    // set on them.
    QSet<int> m_ownerDrawn;
};
