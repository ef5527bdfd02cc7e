#include "FloorPlan/TslBaseView.h"

#include "platform/ProgressReporter.h"

#include "FloorPlan/AddBackImageCommand.h"
#include "FloorPlan/Actions/ClipboardCommands.h"
#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Actions/EstimateCommands.h"
#include "FloorPlan/MemDC.h"
#include "FloorPlan/Actions/NewProjectCommand.h"
#include "FloorPlan/PlanImageExport.h"
#include "FloorPlan/Actions/TakeoffImageCommands.h"
#include "FloorPlan/Paint/ModelDrawer.h"
#include "FloorPlan/Paint/ViewMapper.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/Paint/ZoomSteps.h"
#include "FloorPlan/Painter/LabelEditorLink.h"
#include "FloorPlan/Actions/SwitchCutListCommand.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/ReferenceLineState.h"
#include "FloorPlan/State/ZoomRectState.h"
#include "TslModel/document/AreaCalculator.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelMove.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/notify/PlanChangeChannel.h"
#include "TslModel/notify/PlanChangeListener.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "widgets/HintLabel.h"
#include "core/SystemSetting.h"
#include "core/TslException.h"
#include "core/UnitService.h"
#include "platform/ActiveViewSource.h"
#include "platform/MainFrameRefresh.h"
#include "platform/ProgressReporter.h"
#include "projectfile/AppUtil.h"

#include <functional>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cstdint>
#include <exception>

namespace {

constexpr char kSourceName[] = "FloorPlan\\TslBaseView";
constexpr int kPaintFailureLine = 276;
constexpr TslColorRef kGridColour = 0xDEDEDEu; // RGB(222, 222, 222)
constexpr TslColorRef kNorthArrowColour = 0x634221u; // RGB(33, 66, 99)
constexpr int kEdgeZone = 10;
constexpr int kEdgeStep = 3;
constexpr int kWheelStep = 40;
constexpr int kHoverMs = 400;
// The hover hint stands this far below the pointer.
constexpr int kHintDrop = 24;

// The shapes the fit commands fit: room groups, rules, rooms, stairways,
// comments and background images.
constexpr int kFitTypes[] = { 16, 25, 26, 29, 32, 34 };

struct ToolCommand {
    int command;
    int code;
    bool takesFocus;
};

constexpr ToolCommand kToolCommands[] = {
    { kCmdInsertRoom, kToolRoom, true },
    { kCmdInsertHallway, kToolHallway, true },
    { kCmdInsertCloset, kToolCloset, true },
    { kCmdInsertLanding, kToolLanding, true },
    { kCmdInsertStairway, kToolStairway, true },
    { kCmdInsertFreeDraw, kToolFreeDraw, false },
    { kCmdInsertComment, kToolComment, true },
    { kCmdInsertCircleRoom, kToolCircleRoom, true },
    { kCmdAttachDoorway, kToolDoorway, false },
    { kCmdAttachWindow, kToolWindow, false },
    { kCmdInsertDimension, kToolDimension, true },
    { kCmdUndo, kToolUndo, false },
    { kCmdRedo, kToolRedo, false },
};

unsigned MouseFlags(const QMouseEvent* event)
{
    unsigned flags = 0;
    const Qt::MouseButtons buttons = event->buttons();
    if (buttons & Qt::LeftButton) {
        flags |= MK_LBUTTON;
    }
    if (buttons & Qt::RightButton) {
        flags |= MK_RBUTTON;
    }
    if (buttons & Qt::MiddleButton) {
        flags |= MK_MBUTTON;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        flags |= MK_SHIFT;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        flags |= MK_CONTROL;
    }
    return flags;
}

// The key code the tools know a key by (the desktop's virtual-key codes).
unsigned KeyCode(const QKeyEvent* event)
{
    const int key = event->key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return static_cast<unsigned>(key);
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
        return static_cast<unsigned>(0x70 + key - Qt::Key_F1);
    }
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Select:
        return 0x29;
    case Qt::Key_Plus:
        return (event->modifiers() & Qt::KeypadModifier) != 0 ? 0x6B : 0xBB;
    case Qt::Key_Equal:
        return 0xBB;
    case Qt::Key_Minus:
        return (event->modifiers() & Qt::KeypadModifier) != 0 ? 0x6D : 0xBD;
    default:
        return 0;
    }
}

const ToolCommand* FindToolCommand(int command)
{
    for (const ToolCommand& tool : kToolCommands) {
        if (tool.command == command) {
            return &tool;
        }
    }
    return nullptr;
}

} // namespace

class CTslBaseView::CViewSource final : public CActiveViewSource {
public:
    explicit CViewSource(CTslBaseView* view)
        : m_view(view)
    {
    }
    CTslBaseView* GetActiveBaseView() override { return m_view; }

private:
    CTslBaseView* m_view;
};

// Any change of what the plan shows asks for one repaint when the event
// loop comes back; Qt folds the requests of one edit into one paint.
class CTslBaseView::CPlanWatcher final : public CPlanChangeListener {
public:
    CPlanWatcher(QWidget* viewport, std::function<void()> planReplaced)
        : m_viewport(viewport)
        , m_planReplaced(std::move(planReplaced))
    {
    }
    void OnShapeAdded(CShape*) override { m_viewport->update(); }
    void OnShapeRemoving(CShape*) override
    {
        m_planReplaced();
        m_viewport->update();
    }
    void OnShapeChanged(CShape*) override { m_viewport->update(); }
    void OnLayersChanged() override
    {
        m_planReplaced();
        m_viewport->update();
    }
    void OnSelectionChanged() override { m_viewport->update(); }
    void OnUndoHistoryChanged() override { m_viewport->update(); }

private:
    QWidget* m_viewport;
    std::function<void()> m_planReplaced;
};

CTslBaseView::CTslBaseView(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_transform(GetViewTransform())
    , m_viewSource(std::make_unique<CViewSource>(this))
    , m_estimates(std::make_unique<CEstimateCommands>([this] { viewport()->update(); }))
    , m_clipboard(std::make_unique<CClipboardCommands>([this] { viewport()->update(); }))
    , m_newProject(std::make_unique<CNewProjectCommand>([this] { viewport()->update(); }))
    , m_imageExport(std::make_unique<CPlanImageExport>(this))
    , m_takeoffImages(std::make_unique<CTakeoffImageCommands>(
          [this] { viewport()->update(); }, [this] { UpdateScrollSizes(); }))
{
    // The legend's switches are clicked on the plan.
    CSwitchCutListCommand::Register();
    CAddBackImageCommand::Register();
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // Every pixel is painted from the off-screen picture.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setSingleStep(1);
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
        // Stepping right past the end widens the scrollable plan.
        QScrollBar* bar = horizontalScrollBar();
        if (action == QAbstractSlider::SliderSingleStepAdd && bar->value() >= bar->maximum()) {
            bar->setMaximum(bar->maximum() + 1);
        }
    });
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this](int action) {
        QScrollBar* bar = verticalScrollBar();
        if (action == QAbstractSlider::SliderSingleStepAdd && bar->value() >= bar->maximum()) {
            bar->setMaximum(bar->maximum() + 1);
        }
    });
    m_hoverTimer.setSingleShot(true);
    m_hoverTimer.setInterval(kHoverMs);
    connect(&m_hoverTimer, &QTimer::timeout, this, &CTslBaseView::OnMouseHover);
    m_hint = new CHintLabel(viewport());
    m_hint->hide();
    InstallViewMapper(GetViewMapper());
    SetLayoutEditorLink(GetLabelEditorLink());
    ActiveViewSourceSlot::Install(m_viewSource.get());
    m_planWatcher = std::make_unique<CPlanWatcher>(viewport(), [this] { HideHoverHint(); });
    GetChangeNotifier()->GetPlanChannel()->AddListener(m_planWatcher.get());
}

CTslBaseView::~CTslBaseView()
{
    GetChangeNotifier()->GetPlanChannel()->RemoveListener(m_planWatcher.get());
    if (ActiveViewSourceSlot::Get() == m_viewSource.get()) {
        ActiveViewSourceSlot::Install(nullptr);
    }
    if (GetInstalledViewMapper() == GetViewMapper()) {
        InstallViewMapper(nullptr);
    }
    if (GetLayoutEditorLink() == GetLabelEditorLink()) {
        SetLayoutEditorLink(nullptr);
    }
}

void CTslBaseView::SetZoom(float zoom)
{
    m_fitUntilUsed = false;
    if (GetViewMapper()->SetZoom(zoom)) {
        UpdateScrollSizes();
    }
}

double CTslBaseView::GetZoom() const
{
    return m_transform->GetZoom();
}

void CTslBaseView::UpdateScrollSizes()
{
    UpdateScrollLayout();
    viewport()->update();
}

void CTslBaseView::LayoutAxis(QScrollBar* bar, int client, int32_t& extent, bool horizontal)
{
    const TslSize device = horizontal ? m_transform->WorldLengthToDevice(extent, 0)
                                      : m_transform->WorldLengthToDevice(0, extent);
    const int e = horizontal ? device.cx : device.cy;
    if (e <= client) {
        const TslPoint origin = m_transform->GetOrigin();
        m_transform->SetOrigin(horizontal ? 0 : origin.x, horizontal ? origin.y : 0);
        bar->setRange(0, 0);
        return;
    }
    const int range = std::max(e, client);
    const TslSize world = m_transform->DeviceLengthToWorld(range, range);
    extent = horizontal ? world.cx : world.cy;
    const TslPoint origin = m_transform->GetDeviceOrigin();
    bar->setPageStep(client);
    bar->setRange(0, range - client);
    bar->setValue(horizontal ? origin.x : origin.y);
}

void CTslBaseView::UpdateScrollLayout()
{
    m_inLayout = true;
    LayoutAxis(horizontalScrollBar(), viewport()->width(), m_extentX, true);
    LayoutAxis(verticalScrollBar(), viewport()->height(), m_extentY, false);
    m_inLayout = false;
}

void CTslBaseView::scrollContentsBy(int, int)
{
    if (m_inLayout) {
        return;
    }
    m_fitUntilUsed = false;
    // The bars hold the scroll position in pixels; the transform follows.
    const TslPoint origin = m_transform->GetDeviceOrigin();
    m_pendingDeltaX = horizontalScrollBar()->value() - origin.x;
    m_pendingDeltaY = verticalScrollBar()->value() - origin.y;
    m_transform->ScrollByDevice(m_pendingDeltaX, m_pendingDeltaY);
    m_pendingDeltaX = 0;
    m_pendingDeltaY = 0;
    viewport()->update();
    ShowCursorPosition(m_lastPointer);
}

void CTslBaseView::ScrollBarTo(QScrollBar* bar, int position, bool horizontal)
{
    if (position > bar->maximum()) {
        // Scrolling past the end widens the plan's scrollable extent.
        m_inLayout = true;
        bar->setMaximum(position);
        m_inLayout = false;
        const int range = position + bar->pageStep();
        const TslSize world = m_transform->DeviceLengthToWorld(range, range);
        (horizontal ? m_extentX : m_extentY) = horizontal ? world.cx : world.cy;
    }
    bar->setValue(std::max(position, 0));
}

void CTslBaseView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (m_fitUntilUsed) {
        ZoomToFit();
    }
    UpdateScrollLayout();
}

void CTslBaseView::AfterZoom(int percent)
{
    m_fitUntilUsed = false;
    m_transform->SetZoom(percent * 0.01);
    if (CMainFrameRefresh* frame = MainFrameRefreshSlot::Get()) {
        frame->UpdateZoomCombo();
    }
    emit ZoomChanged(percent);
    UpdateScrollSizes();
    RefreshScaledLabels();
}

void CTslBaseView::ZoomIn()
{
    AfterZoom(NextZoomInPercent(m_transform->GetZoom()));
}

void CTslBaseView::ZoomOut()
{
    AfterZoom(std::max(NextZoomOutPercent(m_transform->GetZoom()), m_minZoomPercent));
}

void CTslBaseView::RefreshScaledLabels()
{
    // Labels sized in pixels re-measure themselves when their shape moves,
    // so a move by nothing lays them out again at the new zoom.
    CModelManager* model = GetModelManager();
    CModelingLayer* layer = model->GetCurrentLayer();
    if (layer == nullptr) {
        return;
    }
    for (int i = 0; i < model->GetRoomCount(layer); ++i) {
        CShape* room = model->GetRoomAt(i, layer);
        if (room != nullptr && (room->GetType() == 26 || room->GetType() == 31)) {
            room->Offset(0, 0);
        }
    }
    for (int i = 0; i < model->GetRuleCount(layer); ++i) {
        if (CShape* rule = model->GetRuleAt(i, layer)) {
            rule->Offset(0, 0);
        }
    }
}

bool CTslBaseView::PlanExtent(TslRect& rect) const
{
    rect = TslRect {};
    return GetAppUtil()->GetPlanExtent(rect) != 0;
}

bool CTslBaseView::CanZoomToFit() const
{
    CModelManager* model = GetModelManager();
    int count = 0;
    for (int i = 0; i < model->GetLayerCount(); ++i) {
        for (int type : kFitTypes) {
            count += model->GetShapeCountOfType(type, model->GetLayerAt(i));
        }
    }
    return count >= 1;
}

void CTslBaseView::ZoomToRect(const TslRect& rect)
{
    const int w = rect.Width();
    const int h = rect.Height();
    const TslSize client = m_transform->DeviceLengthToWorld(viewport()->width(), viewport()->height());
    // A rectangle without width or height fits by its other side alone;
    // one without either has nothing to fit.
    double factor = 0.0;
    if (w > 0 && h > 0) {
        factor = std::min(static_cast<double>(client.cx) / w, static_cast<double>(client.cy) / h);
    } else if (w > 0) {
        factor = static_cast<double>(client.cx) / w;
    } else if (h > 0) {
        factor = static_cast<double>(client.cy) / h;
    }
    if (!(factor > 0.0)) {
        return;
    }
    m_transform->SetZoom(m_transform->GetZoom() * factor);
    const int percent = TruncateToInt(m_transform->GetZoom() * 100.0 + 0.5);
    if (CMainFrameRefresh* frame = MainFrameRefreshSlot::Get()) {
        frame->UpdateZoomCombo();
    }
    emit ZoomChanged(percent);
    m_transform->SetOrigin(rect.left, rect.top);
    UpdateScrollSizes();
    RefreshScaledLabels();
}

bool CTslBaseView::PositivePlanExtent(TslRect& rect)
{
    if (!PlanExtent(rect)) {
        return false;
    }
    // The fit commands show the plan from the world origin on.
    if (rect.left < 0 || rect.top < 0) {
        ShiftModelToPositive(GetModelManager(), rect);
        return PlanExtent(rect);
    }
    return true;
}

void CTslBaseView::ZoomToFit()
{
    TslRect rect;
    if (PositivePlanExtent(rect)) {
        ZoomToRect(rect);
    }
}

void CTslBaseView::ShowOpenedPlan(bool zoomFromFile)
{
    m_fitUntilUsed = !zoomFromFile;
    if (!zoomFromFile) {
        ZoomToFit();
        return;
    }
    TslRect rect;
    if (PositivePlanExtent(rect)) {
        m_transform->SetOrigin(rect.left, rect.top);
    }
    const int percent = TruncateToInt(m_transform->GetZoom() * 100.0 + 0.5);
    if (CMainFrameRefresh* frame = MainFrameRefreshSlot::Get()) {
        frame->UpdateZoomCombo();
    }
    emit ZoomChanged(percent);
    UpdateScrollSizes();
    RefreshScaledLabels();
}

void CTslBaseView::ZoomToVertical()
{
    TslRect rect;
    if (PositivePlanExtent(rect)) {
        ZoomToRect({ rect.left, rect.top, rect.left, rect.bottom });
    }
}

void CTslBaseView::ZoomToHorizontal()
{
    TslRect rect;
    if (PositivePlanExtent(rect)) {
        ZoomToRect({ rect.left, rect.top, rect.right, rect.top });
    }
}

bool CTslBaseView::RunCommand(int commandId)
{
    if (commandId == kCmdNewProject) {
        return m_newProject->Run();
    }
    if (commandId == kCmdExportPlanImage) {
        m_imageExport->Run();
        return true;
    }
    if (m_estimates->Run(commandId) || m_clipboard->Run(commandId) || m_takeoffImages->Run(commandId)) {
        return true;
    }
    if (const ToolCommand* tool = FindToolCommand(commandId)) {
        GetStateDrawMgr()->OnCommand(tool->code);
        if (tool->takesFocus) {
            setFocus();
        }
        viewport()->update();
        return true;
    }
    switch (commandId) {
    case kCmdArcWall:
    case kCmdArcWallToolbar: {
        StateDrawMgr* states = GetStateDrawMgr();
        states->SetEditMode(states->GetEditMode() == kEditModeArcWall ? kEditModeNormal : kEditModeArcWall);
        return true;
    }
    case kCmdZoomIn:
        ZoomIn();
        return true;
    case kCmdZoomOut:
        ZoomOut();
        return true;
    case kCmdZoomToFit:
        ZoomToFit();
        return true;
    case kCmdZoomToVertical:
        ZoomToVertical();
        return true;
    case kCmdZoomToHorizontal:
        ZoomToHorizontal();
        return true;
    case kCmdZoomToRectangle:
        if (CZoomRectState::IsActive() == 0) {
            GetStateDrawMgr()->SetState(GetZoomRectState(), 0);
            setFocus();
        }
        return true;
    case kCmdSetImageScale:
        GetStateDrawMgr()->SetState(GetReferenceLineState(), 0);
        setFocus();
        return true;
    default:
        return false;
    }
}

bool CTslBaseView::IsCommandEnabled(int commandId) const
{
    if (m_estimates->Handles(commandId)) {
        return m_estimates->IsEnabled(commandId);
    }
    if (m_clipboard->Handles(commandId)) {
        return m_clipboard->IsEnabled(commandId);
    }
    if (m_takeoffImages->Handles(commandId)) {
        return m_takeoffImages->IsEnabled(commandId);
    }
    switch (commandId) {
    case kCmdSetImageScale:
        return CTakeoffImageCommands::IsImageSelected();
    case kCmdZoomIn:
        return m_transform->GetZoom() <= 4.99;
    case kCmdZoomOut:
        return m_transform->GetZoom() >= 0.11;
    case kCmdZoomToFit:
    case kCmdZoomToVertical:
    case kCmdZoomToHorizontal:
        return CanZoomToFit();
    case kCmdUndo:
        return GetCommandManager()->CanUndo() != 0 || GetStateDrawMgr()->CanStateUndo() != 0;
    case kCmdRedo:
        return GetCommandManager()->CanRedo() != 0 || GetStateDrawMgr()->CanStateRedo() != 0;
    default:
        return FindToolCommand(commandId) != nullptr || commandId == kCmdArcWall
            || commandId == kCmdArcWallToolbar || commandId == kCmdZoomToRectangle || commandId == kCmdExportPlanImage;
    }
}

bool CTslBaseView::IsCommandChecked(int commandId) const
{
    if (m_estimates->Handles(commandId)) {
        return m_estimates->IsChecked(commandId);
    }
    return commandId == kCmdArcWall && GetStateDrawMgr()->GetEditMode() == kEditModeArcWall;
}

TslPoint CTslBaseView::ToWorld(const QPoint& pixel) const
{
    return m_transform->DeviceToWorld(pixel.x(), pixel.y());
}

void CTslBaseView::mousePressEvent(QMouseEvent* event)
{
    m_fitUntilUsed = false;
    HideHoverHint();
    const TslPoint world = ToWorld(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        GetStateDrawMgr()->OnLButtonDown(MouseFlags(event), world.x, world.y);
    } else if (event->button() == Qt::RightButton) {
        GetStateDrawMgr()->OnRButtonDown(MouseFlags(event), world.x, world.y);
    } else {
        return;
    }
    viewport()->update();
}

void CTslBaseView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const TslPoint world = ToWorld(event->position().toPoint());
    GetStateDrawMgr()->OnLButtonDblClk(MouseFlags(event), world.x, world.y);
    viewport()->update();
}

void CTslBaseView::mouseReleaseEvent(QMouseEvent* event)
{
    const TslPoint world = ToWorld(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        GetStateDrawMgr()->OnLButtonUp(MouseFlags(event), world.x, world.y);
    } else if (event->button() == Qt::RightButton) {
        GetStateDrawMgr()->OnRButtonUp(MouseFlags(event), world.x, world.y);
    } else {
        return;
    }
    viewport()->update();
}

void CTslBaseView::mouseMoveEvent(QMouseEvent* event)
{
    m_lastPointer = event->position().toPoint();
    m_pointerInside = viewport()->rect().contains(m_lastPointer);
    const TslPoint world = ToWorld(m_lastPointer);
    // A failing tool must not take the window with it: the move is dropped.
    try {
        GetStateDrawMgr()->OnMouseMove(MouseFlags(event), world.x, world.y);
    } catch (const std::exception& error) {
        GetTslException()
            ->Fill(kTslKindDraw, kSourceName, __LINE__, &error, kNoErrorMessageId, kTslSeverityNull)
            ->WriteToLog();
    } catch (...) {
    }
    ShowCursorPosition(m_lastPointer);
    // The hint stays while the pointer stands where the hint was shown for.
    if (m_hint->isVisible() && m_hint->GetPosition() != m_lastPointer + QPoint(0, kHintDrop))
        m_hint->Hide();
    m_hoverTimer.start();
}

void CTslBaseView::keyPressEvent(QKeyEvent* event)
{
    m_fitUntilUsed = false;
    HideHoverHint();
    GetStateDrawMgr()->OnKeyDown(KeyCode(event), 1, event->isAutoRepeat() ? kKeyWasDown : 0u);
    viewport()->update();
}

void CTslBaseView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat()) {
        return;
    }
    GetStateDrawMgr()->OnKeyUp(KeyCode(event), 1, 0u);
    viewport()->update();
}

void CTslBaseView::wheelEvent(QWheelEvent* event)
{
    m_fitUntilUsed = false;
    const int notches = event->angleDelta().y() / 120;
    const bool control = (event->modifiers() & Qt::ControlModifier) != 0;
    const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    if (control && !shift) {
        emit WheelZoomRequested(notches);
        event->accept();
        return;
    }
    QScrollBar* bar = shift && !control ? horizontalScrollBar() : verticalScrollBar();
    ScrollBarTo(bar, std::max(bar->value() - notches * kWheelStep, 0), bar == horizontalScrollBar());
    event->accept();
}

bool CTslBaseView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave) {
        m_pointerInside = false;
        HideHoverHint();
        viewport()->unsetCursor();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void CTslBaseView::changeEvent(QEvent* event)
{
    // A dialog or the file chooser over the window.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        HideHoverHint();
    QAbstractScrollArea::changeEvent(event);
}

void CTslBaseView::focusOutEvent(QFocusEvent* event)
{
    HideHoverHint();
    QAbstractScrollArea::focusOutEvent(event);
}

void CTslBaseView::HideHoverHint()
{
    m_hoverTimer.stop();
    if (m_hint != nullptr)
        m_hint->Hide();
}

QString CTslBaseView::HoverHintText(const QPoint& pixel) const
{
    CModelManager* model = GetModelManager();
    CModelingLayer* layer = model->GetCurrentLayer();
    if (layer == nullptr)
        return QString();
    const TslPoint world = ToWorld(pixel);
    // Every shape hit in turn takes the hint: the last one, drawn on top of
    // the others, is the one the user sees under the pointer.
    QString text;
    auto add = [&](CShape* shape) {
        CRoomShape* room = AsRoom(shape);
        if (room == nullptr || model->HitTest(shape, world.x, world.y) == nullptr)
            return;
        std::string area;
        GetUnitService()->FormatArea(area, GetAreaCalculator()->GetFloorArea(room->GetFloor()));
        text = QString::fromStdString(room->GetName()) + QStringLiteral("\r\nArea: ") + QString::fromStdString(area);
    };
    for (int i = 0; i < model->GetRoomCount(layer); ++i)
        add(model->GetRoomAt(i, layer));
    for (int i = 0; i < model->GetStairwayCount(layer); ++i)
        add(model->GetStairwayAt(i, layer));
    return text;
}

void CTslBaseView::OnMouseHover()
{
    AutoScrollAtEdges();
    if (!m_pointerInside)
        return;
    const QString text = HoverHintText(m_lastPointer);
    if (text.isEmpty())
        return;
    QFont font = m_hint->font();
    font.setPixelSize(24);
    m_hint->SetLineSeparator(QStringLiteral("\r\n"));
    m_hint->ShowAt(text, m_lastPointer.x(), m_lastPointer.y() + kHintDrop,
        palette().color(QPalette::ToolTipBase), 2, &font, 255);
}

void CTslBaseView::AutoScrollAtEdges()
{
    if (!hasFocus() || !m_pointerInside) {
        return;
    }
    const QRect client = viewport()->rect();
    const int x = m_lastPointer.x();
    const int y = m_lastPointer.y();
    const bool right = x > client.right() + 1 - kEdgeZone && x < client.right() + 1;
    const bool bottom = y > client.bottom() + 1 - kEdgeZone && y < client.bottom() + 1;
    if (right) {
        ScrollBarTo(horizontalScrollBar(), horizontalScrollBar()->value() + kEdgeStep, true);
    }
    if (bottom) {
        ScrollBarTo(verticalScrollBar(), verticalScrollBar()->value() + kEdgeStep, false);
    }
    if (right || bottom) {
        viewport()->repaint();
        // The next step comes as a posted event, as long as the pointer
        // rests in the zone.
        QMetaObject::invokeMethod(this, &CTslBaseView::AutoScrollAtEdges, Qt::QueuedConnection);
    }
    if (right && bottom) {
        viewport()->setCursor(Qt::SizeFDiagCursor);
    } else if (right) {
        viewport()->setCursor(Qt::SizeHorCursor);
    } else if (bottom) {
        viewport()->setCursor(Qt::SizeVerCursor);
    } else {
        viewport()->unsetCursor();
    }
}

void CTslBaseView::ShowCursorPosition(const QPoint& pixel)
{
    const TslSize world = m_transform->DeviceLengthToWorld(pixel.x(), pixel.y());
    const TslPoint origin = m_transform->GetOrigin();
    std::string x;
    std::string y;
    GetUnitService()->FormatLength(x, world.cx + origin.x);
    GetUnitService()->FormatLength(y, world.cy + origin.y);
    emit CursorPositionChanged(
        QStringLiteral("X: ") + QString::fromStdString(x), QStringLiteral("Y: ") + QString::fromStdString(y));
}

void CTslBaseView::paintEvent(QPaintEvent*)
{
    // In the middle of a long operation only the progress bar is meant to
    // paint: the plan may be half read or half estimated, and a large one
    // costs the operation far more than the bar. The viewport paints
    // opaquely, so what it showed stays, and the plan is painted once the
    // operation is back in the event loop.
    if (const CProgressPlatform* progress = ProgressPlatformSlot::Get();
        progress != nullptr && progress->IsPumpingPaints()) {
        if (!m_paintDeferred) {
            m_paintDeferred = true;
            QTimer::singleShot(0, viewport(), [this] {
                m_paintDeferred = false;
                viewport()->update();
            });
        }
        return;
    }
    QPainter painter(viewport());
    CMemDC dc(&painter, viewport()->rect());
    PaintPlan(dc);
}

void CTslBaseView::PaintPlan(CMemDC& dc)
{
    dc.SetTransform(m_transform);
    // A failing painter leaves what was drawn before it on the screen.
    try {
        if (GetViewFlags()->GetEstimateState() != 1) {
            DrawGrid(dc);
        }
        GetModelDrawer()->DrawModel(&dc);
        if (GetAppUtil()->IsPrinting() == 0) {
            GetModelDrawer()->DrawSelectionSafe(&dc);
        }
        DrawNorthArrow(dc);
        GetStateDrawMgr()->DrawStates(&dc);
    } catch (const std::exception& error) {
        LogPaintFailure(&error);
    } catch (...) {
        LogPaintFailure(nullptr);
    }
    dc.SetTransform(nullptr);
}

void CTslBaseView::LogPaintFailure(const std::exception* error)
{
    GetTslException()
        ->Fill(kTslKindDraw, kSourceName, kPaintFailureLine, error, kNoErrorMessageId, kTslSeverityNull)
        ->WriteToLog();
}

void CTslBaseView::DrawGrid(CMemDC& dc)
{
    if (GetSystemSetting()->GetDisplayGrid() == 0) {
        return;
    }
    const int g = GetSystemSetting()->GetGridScale();
    m_gridSpacing = g;
    // A spacing of no length (a damaged settings file) has no lines to draw.
    if (g <= 0) {
        return;
    }
    const CPen previous = dc.SelectPen(CPen(PS_SOLID, 1, kGridColour));
    const TslRect box = GetViewMapper()->DeviceToWorldRect(dc.GetClipBox());
    const int64_t left = box.left - box.left % g;
    const int64_t top = box.top - box.top % g;
    const int64_t right = box.right + (g - box.right % g);
    const int64_t bottom = box.bottom + (g - box.bottom % g);
    for (int64_t y = top; y <= bottom; y += g) {
        dc.MoveTo(0, static_cast<int>(y));
        dc.LineTo(static_cast<int>(right), static_cast<int>(y));
    }
    for (int64_t x = left; x <= right; x += g) {
        dc.MoveTo(static_cast<int>(x), 0);
        dc.LineTo(static_cast<int>(x), static_cast<int>(bottom));
    }
    dc.SelectPen(previous);
}

void CTslBaseView::DrawNorthArrow(CMemDC& dc)
{
    const int w = viewport()->width();
    const int h = viewport()->height();
    const TslPoint arrow[] = { { w - 50, h - 40 }, { w - 35, h - 48 }, { w - 20, h - 40 }, { w - 30, h - 40 },
        { w - 30, h - 20 }, { w - 40, h - 20 }, { w - 40, h - 40 }, { w - 50, h - 40 } };
    const TslPoint letter[] = { { w - 46, h - 55 }, { w - 46, h - 77 }, { w - 41, h - 77 },
        { w - 29, h - 62 }, { w - 29, h - 77 }, { w - 24, h - 77 }, { w - 24, h - 55 }, { w - 29, h - 55 },
        { w - 41, h - 70 }, { w - 41, h - 55 }, { w - 46, h - 55 } };
    const CPen previous = dc.SelectPen(CPen(PS_SOLID, 1, kNorthArrowColour));
    dc.PolylineDevice(arrow, static_cast<int>(std::size(arrow)));
    dc.PolylineDevice(letter, static_cast<int>(std::size(letter)));
    dc.SelectPen(previous);
}

TslPoint CTslBaseView::DrawModelAt(CMemDC* dc, const TslPoint& deviceOffset)
{
    const TslPoint remembered = m_transform->GetDeviceOrigin();
    m_transform->ScrollByDevice(deviceOffset.x, deviceOffset.y);
    dc->SetTransform(m_transform);
    GetModelDrawer()->DrawModel(dc);
    m_transform->SetOriginFromDevice(remembered.x, remembered.y);
    return remembered;
}
