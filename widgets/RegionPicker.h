#pragma once

#include <QRegion>
#include <QWidget>

#include <array>

// The picture on the Border(s) page: up to three nested rectangular rings,
// one per border, the outermost first, each 10 pixels wide. Clicking a ring
// selects it (painted red) and sends RingClicked with its number, 1 to 3.
class CRegionPicker : public QWidget {
    Q_OBJECT
public:
    explicit CRegionPicker(QWidget* parent = nullptr);

    // Adds the next ring inside the last, shaped by the control's size now,
    // and selects it; nothing at three rings.
    void AddRing();
    // Drops the last ring and selects the one before it (none when it was
    // the only one); nothing without rings.
    void RemoveRing();
    int GetRingCount() const { return m_count; }
    // 0 for none, else 1 to 3.
    int GetSelectedRing() const { return m_selected; }
    void SetSelectedRing(int ring);

signals:
    void RingClicked(int ring);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::array<QRegion, 3> m_rings;
    int m_selected = 0;
    int m_count = 0;
};
