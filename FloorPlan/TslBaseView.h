#pragma once

#include "core/WorldTypes.h"

#include <QAbstractScrollArea>
#include <QPoint>
#include <QTimer>

#include <memory>

class CClipboardCommands;
class CEstimateCommands;
class CHintLabel;
class CMemDC;
class CNewProjectCommand;
class CPlanImageExport;
class CTakeoffImageCommands;
class CViewTransform;
class QScrollBar;

// Command ids of the view's tool and zoom commands.
constexpr int kCmdNewProject = 57600;
constexpr int kCmdInsertRoom = 32802;
constexpr int kCmdInsertHallway = 32803;
constexpr int kCmdInsertCloset = 32804;
constexpr int kCmdInsertLanding = 32806;
constexpr int kCmdInsertStairway = 32805;
constexpr int kCmdInsertFreeDraw = 32807;
constexpr int kCmdInsertComment = 32808;
constexpr int kCmdInsertCircleRoom = 32926;
constexpr int kCmdAttachDoorway = 32810;
constexpr int kCmdAttachWindow = 32809;
constexpr int kCmdInsertDimension = 41798;
constexpr int kCmdUndo = 57643;
constexpr int kCmdRedo = 57644;
constexpr int kCmdArcWall = 32823;
constexpr int kCmdArcWallToolbar = 32913;
constexpr int kCmdZoomIn = 32824;
constexpr int kCmdZoomOut = 32825;
constexpr int kCmdZoomToFit = 32826;
constexpr int kCmdZoomToVertical = 32827;
constexpr int kCmdZoomToHorizontal = 32828;
constexpr int kCmdZoomToRectangle = 32951;
constexpr int kCmdSetImageScale = 32785;

// Mouse flags handed to the drawing states with every mouse event.
constexpr unsigned MK_LBUTTON = 0x0001u;
constexpr unsigned MK_RBUTTON = 0x0002u;
constexpr unsigned MK_SHIFT = 0x0004u;
constexpr unsigned MK_CONTROL = 0x0008u;
constexpr unsigned MK_MBUTTON = 0x0010u;

// The floor-plan view: the window in which the plan is drawn and edited. It
// keeps the shared world-to-window mapping (zoom and scroll position),
// converts every mouse and key event to world units for the drawing-state
// manager, turns the tool commands into tool codes, and paints the grid, the
// plan, the north arrow and the tools' feedback through one canvas.
//
// The transform is shared and outlives the view; the view installs the view
// mapper and itself as the active floor-plan view while it exists.
class CTslBaseView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit CTslBaseView(QWidget* parent = nullptr);
    ~CTslBaseView() override;

    CViewTransform* GetTransform() const { return m_transform; }
    TslSize GetExtent() const { return { m_extentX, m_extentY }; }
    int GetGridSpacing() const { return m_gridSpacing; }

    void SetZoom(float zoom);
    double GetZoom() const;
    // The scroll layout, then a full repaint.
    void UpdateScrollSizes();
    void UpdateScrollLayout();

    void ZoomIn();
    void ZoomOut();
    // Fits the plan (moved into the positive quadrant first); nothing for an
    // empty plan.
    void ZoomToFit();
    void ZoomToVertical();
    void ZoomToHorizontal();
    void ZoomToRect(const TslRect& rect);
    // Whether the fit commands have anything to fit.
    bool CanZoomToFit() const;
    // Shows a project just opened: at the zoom its file gave, with the plan's
    // top-left corner at the view's, or fitted when the file gave none. A
    // fitted plan fits again when the view changes size before the user
    // works in it, since the window manager may give the window its final
    // size only after the open.
    void ShowOpenedPlan(bool zoomFromFile);

    // Runs one of the view's commands by id (New, the tool, undo, redo,
    // arc-wall, zoom, estimate, clipboard and image export commands); false for an id that is not the
    // view's, and for a New the user cancelled.
    bool RunCommand(int commandId);
    // Whether the command can run now, and whether its menu entry is checked.
    bool IsCommandEnabled(int commandId) const;
    bool IsCommandChecked(int commandId) const;

    // The right and bottom edge scroll while the focused view has the
    // pointer resting inside it.
    void AutoScrollAtEdges();
    // The pointer has rested: the edges scroll, and the rooms and stairways
    // of the current floor under it show their hint.
    void OnMouseHover();
    // The hint of the rooms under the pointer, "" when there is none: each
    // room's name and floor area, one room a block.
    QString HoverHintText(const QPoint& pixel) const;
    CHintLabel* HoverHint() const { return m_hint; }

    // Draws the plan (the model, as the view does between grid and arrow)
    // with the view scrolled by the device offset, for printing and image
    // export; the scroll position is put back and returned.
    TslPoint DrawModelAt(CMemDC* dc, const TslPoint& deviceOffset);
    // One paint pass onto the canvas over the client area.
    void PaintPlan(CMemDC& dc);
    // The grid lines over the canvas's clip box, when the settings show one.
    void DrawGrid(CMemDC& dc);
    // The export of the whole plan as a picture (its silent mode, grid flag
    // and path are set here before the command runs).
    CPlanImageExport* GetImageExport() const { return m_imageExport.get(); }

signals:
    // The pointer's world position as length texts ("X: ...", "Y: ...").
    void CursorPositionChanged(const QString& x, const QString& y);
    // Control+wheel: the frame's zoom box zooms by the notches.
    void WheelZoomRequested(int notches);
    void ZoomChanged(int percent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class CViewSource;
    class CPlanWatcher;

    // The hover hint speaks of the plan as it was when the pointer came to
    // rest: anything else the user does (a click, a key, another window, a
    // new project or floor) takes it away.
    void HideHoverHint();
    void DrawNorthArrow(CMemDC& dc);
    void LogPaintFailure(const std::exception* error);
    void AfterZoom(int percent);
    void RefreshScaledLabels();
    void LayoutAxis(QScrollBar* bar, int client, int32_t& extent, bool horizontal);
    void ScrollBarTo(QScrollBar* bar, int position, bool horizontal);
    void ShowCursorPosition(const QPoint& pixel);
    bool PlanExtent(TslRect& rect) const;
    // The plan's extent after moving the plan out of negative coordinates.
    bool PositivePlanExtent(TslRect& rect);
    TslPoint ToWorld(const QPoint& pixel) const;

    CViewTransform* m_transform = nullptr;
    int32_t m_extentX = kDrawingExtent;
    int32_t m_extentY = kDrawingExtent;
    int m_pendingDeltaX = 0;
    int m_pendingDeltaY = 0;
    int m_gridSpacing = 10000;
    int m_minZoomPercent = 10;
    // A paint skipped while an operation held the thread is waiting.
    bool m_paintDeferred = false;
    bool m_inLayout = false;
    bool m_fitUntilUsed = false;
    QPoint m_lastPointer;
    bool m_pointerInside = false;
    QTimer m_hoverTimer;
    CHintLabel* m_hint = nullptr;
    std::unique_ptr<CViewSource> m_viewSource;
    std::unique_ptr<CPlanWatcher> m_planWatcher;
    std::unique_ptr<CEstimateCommands> m_estimates;
    std::unique_ptr<CClipboardCommands> m_clipboard;
    std::unique_ptr<CNewProjectCommand> m_newProject;
    std::unique_ptr<CPlanImageExport> m_imageExport;
    std::unique_ptr<CTakeoffImageCommands> m_takeoffImages;
};
