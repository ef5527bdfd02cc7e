#pragma once

#include <QDockWidget>
#include <QSize>

#include <algorithm>

class QMainWindow;
class QSettings;

// A docking panel of the main frame that the user resizes by dragging its
// inner edge, docked at any side or floating. It remembers three sizes (while
// docked at the top or bottom, at the left or right, and floating) in the
// profile section "<profile>-SCBar-<id>" and never goes below its minimums
// (33 x 32 docked, 37 x 32 floating).
class CSizingControlBar : public QDockWidget {
    Q_OBJECT
public:
    CSizingControlBar(const QString& title, QMainWindow* frame, int id);

    int BarId() const { return m_id; }

    // The six sizes from the profile; a missing key keeps the current value,
    // a value below its minimum is raised to it. The loaded size of the
    // bar's present place is applied.
    virtual void LoadState(QSettings& profile, const QString& profileName);
    // The bar's present size goes to the size of its place, then all six are
    // written.
    virtual void SaveState(QSettings& profile, const QString& profileName);

    QSize HorzSize() const { return m_horz; }
    QSize VertSize() const { return m_vert; }
    QSize FloatSize() const { return m_float; }

    static constexpr QSize kMinHorz { 33, 32 };
    static constexpr QSize kMinVert { 33, 32 };
    static constexpr QSize kMinFloat { 37, 32 };

protected:
    // The widget that shows the bar's size: the bar itself, or for a tabbed
    // bar the bar of the tab on top (the others keep stale sizes).
    virtual QDockWidget* SizeWidget() { return this; }
    void ApplySize();
    void RecordSize();
    QMainWindow* Frame() const { return m_frame; }
    // Widens the size used while docked at the left or right (before the
    // profile is read, so a width the user chose still wins).
    void WidenVertSize(int width) { m_vert.setWidth(std::max(m_vert.width(), width)); }

private:
    QMainWindow* m_frame;
    int m_id;
    QSize m_horz { 200, 200 };
    QSize m_vert { 200, 200 };
    QSize m_float { 200, 200 };
};
