#include "app/MainFrame.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Dialogs/BlueprintScaleDlg.h"
#include "FloorPlan/Dialogs/ImageScaleTarget.h"
#include "FloorPlan/Panels/LayerTabCtrl.h"
#include "FloorPlan/Panels/ModelTreePanel.h"
#include "FloorPlan/Panels/RoomTemplatePanel.h"
#include "FloorPlan/SizeEntryEdit.h"
#include "FloorPlan/TslBaseView.h"
#include "app/AboutDlg.h"
#include "app/BackgroundWorker.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/ContextHelp.h"
#include "app/HtmlHelp.h"
#include "app/PopupCommands.h"
#include "app/ProgStatusBar.h"
#include "app/ProjectMailer.h"
#include "app/ProgressReporter.h"
#include "app/Profile.h"
#include "app/PromptEULACommand.h"
#include "app/QuickStartGuideDlg.h"
#include "app/SearchProjectDlg.h"
#include "app/FileZoomWatch.h"
#include "app/TabbedControlBar.h"
#include "platform/qt/WindowTitleFit.h"
#include "app/TaskPanelCtrl.h"
#include "app/TessalineApp.h"
#include "app/TessalineDoc.h"
#include "app/UpdateCheck.h"
#include "app/UploadProjectCommand.h"
#include "app/OnlineOpen.h"
#include "app/UploadState.h"
#include "widgets/TipComboBoxEx.h"
#include "widgets/ZoomComboBox.h"
#include "app/online/AccountSetupDlg.h"
#include "app/online/ProductHome.h"
#include "app/online/WebServiceUrls.h"
#include "TslModel/document/LayerNameList.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/AppFolders.h"
#include "core/ColorRef.h"
#include "core/StringTable.h"
#include "core/SystemSetting.h"
#include "dialogs/customer/CustomerDatabaseDlg.h"
#include "dialogs/materials/MaterialPropertySheet.h"
#include "dialogs/materials/TileEditorDlg.h"
#include "dialogs/project/ProjectInfomationSheet.h"
#include "dialogs/settings/SysSettingDlg.h"
#include "materials/DatabaseFiles.h"
#include "materials/LineItemDatabase.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "platform/GuidGenerator.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "platform/qt/DialogRunner.h"
#include "platform/qt/QtMessageBox.h"
#include "projectfile/AppUtil.h"
#include "projectfile/CustomerDatabaseXml.h"
#include "projectfile/DiagramImageList.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectInfo.h"
#include "projectfile/ProjectState.h"
#include "projectfile/SystemSettingXml.h"
#include "projectfile/TileEditorXml.h"
#include "FloorPlan/Print/PlanPrinter.h"
#include "reports/print/MultiPagePreviewView.h"
#include "reports/print/ReportPrinter.h"
#include "reports/print/ReportPrintingDlg.h"
#include "reports/print/ReportRowCollector.h"
#include "reports/proposal/ProposalDlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPixmap>
#include <QResizeEvent>
#include <QStandardPaths>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

constexpr unsigned int kAppTitleId = 57344u; // "Tessaline"
constexpr unsigned int kSaveChangesId = 41449u;
constexpr unsigned int kStopUploadId = 41616u; // "Uploading file! Do you want to stop it?"
constexpr unsigned int kMailSaveFirstId = 41511u;
constexpr unsigned int kSaveSettingsFailedId = 41603u;
constexpr unsigned int kTaskPanelCaptionId = 41535u;
constexpr unsigned int kRoomTemplatesCaptionId = 41536u;
constexpr unsigned int kModelTreeCaptionId = 41537u;
constexpr unsigned int kServiceSiteId = 41539u; // the service's web site
constexpr unsigned int kBarStateId = 41653u; // "barstate"
constexpr unsigned int kMainFloorId = 41500u;

constexpr int kTaskPanelBarId = 123;
constexpr int kModelTreeBarId = 124;
constexpr int kRoomTemplateBarId = 125;
constexpr int kIdleUpdateMs = 250;

QString Text(unsigned int id)
{
    return QString::fromStdString(GetTslString(id));
}

const char* const kZoomEntries[] = { "200%", "175%", "150%", "125%", "100%", "95%", "90%", "85%", "80%",
    "75%", "70%", "65%", "60%", "55%", "50%", "45%", "40%", "35%", "30%", "25%", "20%", "15%", "10%",
    "Zoom To Fit", "Zoom To Vertical", "Zoom To Horizontal" };

struct TaskRow {
    const char* group;
    const char* text;
    int icon;
    int command;
};

constexpr TaskRow kTaskRows[] = {
    { "1. Project Setting", "Project Information", 0, TslCmd::kCmdProjectInformation },
    { "2. Draw Floor Plan", "Insert Room", 8, TslCmd::kCmdInsertRoom },
    { "2. Draw Floor Plan", "Insert Hallway", 9, TslCmd::kCmdInsertHallway },
    { "2. Draw Floor Plan", "Insert Closet", 10, TslCmd::kCmdInsertCloset },
    { "2. Draw Floor Plan", "Insert Stairway", 11, TslCmd::kCmdInsertStairway },
    { "2. Draw Floor Plan", "Insert Landing", 12, TslCmd::kCmdInsertLanding },
    { "2. Draw Floor Plan", "Insert Free-drawing Area", 13, TslCmd::kCmdInsertFreeDrawing },
    { "2. Draw Floor Plan", "Insert Comment", 14, TslCmd::kCmdInsertComment },
    { "2. Draw Floor Plan", "Attach Doorway", 15, TslCmd::kCmdInsertDoorway },
    { "2. Draw Floor Plan", "Attach Window", 16, TslCmd::kCmdInsertWindow },
    { "3. Estimate", "Material Layout", 18, TslCmd::kCmdEstimateAutomatic },
    { "3. Estimate", "Horizontal", 19, TslCmd::kCmdLayoutHorizontal },
    { "3. Estimate", "Vertical", 20, TslCmd::kCmdLayoutVertical },
    { "4. Quote and Report", "Proposal", 23, TslCmd::kCmdProposal },
    { "4. Quote and Report", "Report", 0, TslCmd::kCmdReport },
    { "Save", "Save", 2, TslCmd::kCmdFileSave },
    { "Print", "Print", 4, TslCmd::kCmdPrintPreview },
};

} // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent)
    , m_commands(new CCommandTable(this))
    , m_contextHelp(new CContextHelp(this, [this](unsigned int context) { WinHelp(context, kWinHelpContext); }))
    , m_document(std::make_unique<CTessalineDoc>(this))
    , m_recentFiles(TslCmd::kRecentFileCount)
{
    setObjectName(QStringLiteral("mainFrame"));
    SetCommandTable(m_commands);
    InitAppFolders();
    InstallWindowTitleFit();
    resize(1280, 800);

    m_statusBar = new CProgStatusBar(this);
    setStatusBar(m_statusBar);
    ProgressPlatformSlot::Install(GetProgressReporter());

    m_view = new CTslBaseView(this);
    setCentralWidget(m_view);
    m_getZoom = [this] { return m_view->GetZoom(); };
    m_setZoom = [this](double zoom) { m_view->SetZoom(static_cast<float>(zoom)); };

    // The layer tabs run along the bottom of the plan.
    auto* layerBar = new QToolBar(tr("Layers"), this);
    layerBar->setObjectName(QStringLiteral("layerBar"));
    layerBar->setMovable(false);
    layerBar->setFloatable(false);
    m_layerTabs = new CLayerTabCtrl(layerBar);
    m_layerTabs->setObjectName(QStringLiteral("layerTabs"));
    m_layerTabs->setShape(QTabBar::RoundedSouth);
    m_layerTabs->setExpanding(false);
    m_layerTabs->setDrawBase(false);
    layerBar->addWidget(m_layerTabs);
    addToolBar(Qt::BottomToolBarArea, layerBar);
    connect(m_layerTabs, &QTabBar::currentChanged, this, &CMainFrame::OnLayerTabChange);

    LoadDatabases();
    CreateToolBar();
    CreateMenus();
    GetSystemSetting()->SetDefaultMaterial(GetMaterialDatabase()->GetCurrentMaterial());
    LoadSystemSettingFile(GetSystemSettingFilePath());
    LoadTilePatternFile(GetAppDataPath(kAppDataTilePattern));
    CreateDockingPanels();
    FillMaterialCombo();
    LoadCustomerDatabaseFile(GetCustomerDatabaseFilePath());

    GetLayerNameList()->AddLayer(GetTslString(kMainFloorId), 1, 1);
    GetLayerNameList()->SelectLayer(GetTslString(kMainFloorId));
    RebuildLayerTabs();
    GetProjectInfo()->SetName("0");
    UpdateTitle(QString());
    GetLoadedDiagramList()->Clear();
    GetLoadedDiagramList()->SetProjectId(GetGuidGenerator()->GetGuidText());
    SetProjectModified(0);

    {
        CProfile profile;
        m_recentFiles.ReadList(profile);
    }
    AttachHandlers();
    AttachViewCommands();
    m_popupCommands = std::make_unique<CPopupCommands>(m_commands);
    UpdateRecentFileActions();
    LoadBarState();
    DeleteTempImages();
    GetAppUtil()->SetFrameWindow(ToTslWindow(this));
    MainFrameRefreshSlot::Install(this);
    SetSizeEntryHost([this](CSizeEntryEdit* edit) { SetSizeEntryEdit(edit); });
    setAcceptDrops(true);

    auto* idle = new QTimer(this);
    idle->setInterval(kIdleUpdateMs);
    connect(idle, &QTimer::timeout, m_commands, &CCommandTable::UpdateActions);
    // The engine's edits set the flag without telling the window.
    connect(idle, &QTimer::timeout, this, [this] { setWindowModified(IsProjectModified() != 0); });
    idle->start();
    m_commands->UpdateActions();
}

CMainFrame::~CMainFrame()
{
    RemoveGuardedWork(&GetUploadState()->Worker());
    if (MainFrameRefreshSlot::Get() == this)
        MainFrameRefreshSlot::Install(nullptr);
    SetSizeEntryHost(nullptr);
    if (GetAppUtil()->GetFrameWindow() == ToTslWindow(this))
        GetAppUtil()->SetFrameWindow(nullptr);
    if (GetCommandTable() == m_commands)
        SetCommandTable(nullptr);
}

void CMainFrame::LoadDatabases()
{
    LoadLineItemDatabaseFile();
    if (GetLineItemDatabase()->GetCount() == 0)
        GetLineItemDatabase()->LoadDefaults();
    LoadMaterialDatabaseFile();
    if (GetMaterialDatabase()->GetCount() == 0) {
        GetMaterialDatabase()->LoadDefaults();
        GetMaterialDatabase()->SetCurrentIndex(0);
    }
}

void CMainFrame::CreateToolBar()
{
    m_toolBar = new QToolBar(tr("Toolbar"), this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setIconSize(QSize(24, 22));
    addToolBar(Qt::TopToolBarArea, m_toolBar);

    m_materialCombo = new CTipComboBoxEx(m_toolBar);
    m_materialCombo->setObjectName(QStringLiteral("materialCombo"));
    m_materialCombo->setFixedWidth(170);
    m_materialCombo->setIconSize(QSize(16, 16));
    m_zoomCombo = new CZoomComboBox(m_toolBar);
    m_zoomCombo->setObjectName(QStringLiteral("zoomCombo"));
    m_zoomCombo->setMinimumWidth(m_zoomCombo->fontMetrics().horizontalAdvance(QStringLiteral("Zoom To Horizontal")) + 40);
    for (const char* entry : kZoomEntries)
        m_zoomCombo->addItem(QString::fromLatin1(entry));
    m_zoomCombo->setCurrentIndex(4);
    connect(m_zoomCombo, &CZoomComboBox::SelectionChanged, this, &CMainFrame::OnZoomSelChange);
    connect(m_materialCombo, &QComboBox::activated, this, &CMainFrame::OnMaterialSelChange);

    auto add = [this](int id) { m_toolBar->addAction(m_commands->Action(id)); };
    for (int id : { TslCmd::kCmdFileNew, TslCmd::kCmdFileOpen, TslCmd::kCmdFileSave, TslCmd::kCmdPrintPreview, TslCmd::kCmdMaterialDatabase })
        add(id);
    m_toolBar->addSeparator();
    m_toolBar->addWidget(m_materialCombo);
    m_toolBar->addSeparator();
    for (int id : { TslCmd::kCmdInsertRoom, TslCmd::kCmdInsertHallway, TslCmd::kCmdInsertCloset })
        add(id);
    m_toolBar->addSeparator();
    for (int id : { TslCmd::kCmdInsertStairway, TslCmd::kCmdInsertLanding, TslCmd::kCmdInsertFreeDrawing, TslCmd::kCmdInsertComment,
             TslCmd::kCmdInsertDoorway, TslCmd::kCmdInsertWindow, TslCmd::kCmdArcWallMode })
        add(id);
    m_toolBar->addSeparator();
    for (int id : { TslCmd::kCmdEstimateAutomatic, TslCmd::kCmdLayoutHorizontal, TslCmd::kCmdLayoutVertical, TslCmd::kCmdShowEstimates,
             TslCmd::kCmdSwitchMode })
        add(id);
    m_toolBar->addSeparator();
    add(TslCmd::kCmdProposal);
    m_toolBar->addSeparator();
    m_toolBar->addWidget(m_zoomCombo);
    m_toolBar->addSeparator();
    add(TslCmd::kCmdUploadProject);
    m_toolBar->addSeparator();
    add(TslCmd::kCmdAbout);
    m_toolBar->addSeparator();
    add(TslCmd::kCmdContextHelp);
}

void CMainFrame::CreateMenus()
{
    QMenuBar* bar = menuBar();
    auto menu = [this](QMenu* parent, std::initializer_list<int> ids) {
        for (int id : ids) {
            if (id == 0)
                parent->addSeparator();
            else
                parent->addAction(m_commands->Action(id));
        }
        connect(parent, &QMenu::aboutToShow, m_commands, &CCommandTable::UpdateActions);
    };

    QMenu* file = bar->addMenu(tr("&File"));
    menu(file, { TslCmd::kCmdFileNew, TslCmd::kCmdFileOpen, TslCmd::kCmdFileSave, TslCmd::kCmdFileSaveAs, 0 });
    QMenu* import = file->addMenu(tr("&Import"));
    menu(import, { TslCmd::kCmdImportQuillmere, TslCmd::kCmdImportLegacy, TslCmd::kCmdImportImage, TslCmd::kCmdImportDodge, TslCmd::kCmdImportPdf,
                     TslCmd::kCmdImportCad });
    QMenu* exportMenu = file->addMenu(tr("&Export"));
    menu(exportMenu, { TslCmd::kCmdExportJpg });
    menu(file, { 0, TslCmd::kCmdSearchProject, 0, TslCmd::kCmdSystemSettings, TslCmd::kCmdCustomerDatabase, TslCmd::kCmdMaterialDatabase, 0,
                   TslCmd::kCmdPageSetup, TslCmd::kCmdFilePrint, TslCmd::kCmdPrintPreview, 0 });
    for (int i = 0; i < TslCmd::kRecentFileCount; ++i)
        file->addAction(m_commands->Action(TslCmd::kCmdRecentFile1 + i));
    menu(file, { 0, TslCmd::kCmdAppExit });

    QMenu* edit = bar->addMenu(tr("&Edit"));
    menu(edit, { TslCmd::kCmdUndo, TslCmd::kCmdRedo, 0, TslCmd::kCmdCut, TslCmd::kCmdCopy, TslCmd::kCmdPaste, 0, TslCmd::kCmdSelectAll });

    QMenu* view = bar->addMenu(tr("&View"));
    menu(view, { TslCmd::kCmdViewToolbar, TslCmd::kCmdViewStatusBar, TslCmd::kCmdToggleTaskPanel, 0 });
    QMenu* zoom = view->addMenu(tr("&Zoom"));
    menu(zoom, { TslCmd::kCmdZoomIn, TslCmd::kCmdZoomOut, 0, TslCmd::kCmdZoomToFit, TslCmd::kCmdZoomToVertical, TslCmd::kCmdZoomToHorizontal,
                   TslCmd::kCmdZoomToRectangle });
    QMenu* room = view->addMenu(tr("&Room Control"));
    menu(room, { TslCmd::kCmdShowLabel, TslCmd::kCmdShowDimension, TslCmd::kCmdShowWallSection, TslCmd::kCmdShowWall, TslCmd::kCmdShowCeiling });
    menu(view, { 0, TslCmd::kCmdQuickStartGuide });

    QMenu* project = bar->addMenu(tr("&Project"));
    menu(project, { TslCmd::kCmdProjectInformation, TslCmd::kCmdMailProject, 0, TslCmd::kCmdStartDigitizer, TslCmd::kCmdBlueprintScale, 0,
                      TslCmd::kCmdTileEditor });

    QMenu* insert = bar->addMenu(tr("&Insert"));
    menu(insert, { TslCmd::kCmdInsertRoom, TslCmd::kCmdInsertHallway, TslCmd::kCmdInsertCloset, TslCmd::kCmdInsertStairway, TslCmd::kCmdInsertLanding,
                     TslCmd::kCmdInsertCircleRoom, TslCmd::kCmdInsertFreeDrawing, TslCmd::kCmdInsertDimension, TslCmd::kCmdInsertComment, 0,
                     TslCmd::kCmdInsertDoorway, TslCmd::kCmdInsertWindow, 0, TslCmd::kCmdArcWall, 0, TslCmd::kCmdTakeoffScale,
                     TslCmd::kCmdToggleImageBackground });

    QMenu* estimate = bar->addMenu(tr("E&stimate"));
    menu(estimate, { TslCmd::kCmdEstimateAutomatic, TslCmd::kCmdEstimateHorizontal, TslCmd::kCmdEstimateVertical, 0, TslCmd::kCmdShowEstimates,
                       TslCmd::kCmdSwitchMode });

    QMenu* quote = bar->addMenu(tr("&Quote"));
    menu(quote, { TslCmd::kCmdProposalSheet, TslCmd::kCmdReport });

    QMenu* online = bar->addMenu(tr("P&lankhub"));
    menu(online, { TslCmd::kCmdVisitServiceSite, TslCmd::kCmdUploadProject, TslCmd::kCmdAccountSetup });

    QMenu* help = bar->addMenu(tr("&Help"));
    menu(help, { TslCmd::kCmdHelpTopics, 0, TslCmd::kCmdProductHome, TslCmd::kCmdProductUpdate, TslCmd::kCmdSoftwareAgreement, 0, TslCmd::kCmdAbout });

    m_recentMenu = file;
}

CTaskPanelCtrl* CMainFrame::FillTaskPanel()
{
    if (m_taskPanel)
        return m_taskPanel;
    m_taskPanel = new CTaskPanelCtrl(this);
    // The panel's icons are the commands' own.
    QList<QIcon> icons(24);
    for (const TaskRow& row : kTaskRows) {
        if (QAction* action = m_commands->Action(row.command); action && row.icon > 0)
            icons[row.icon] = action->icon();
    }
    m_taskPanel->SetImageList(icons, 16);
    const char* group = nullptr;
    int groupIndex = -1;
    for (const TaskRow& row : kTaskRows) {
        if (!group || QByteArray(group) != QByteArray(row.group)) {
            group = row.group;
            if (QByteArray(row.group) == QByteArray(row.text)) {
                groupIndex = m_taskPanel->AddGroup(QString::fromLatin1(row.group), row.icon, row.icon, row.command);
                continue;
            }
            groupIndex = m_taskPanel->AddGroup(QString::fromLatin1(row.group), -1, -1, 0);
        }
        m_taskPanel->AddItem(groupIndex, QString::fromLatin1(row.text), row.icon, row.command, 0);
    }
    // A click posts its command, as a menu choice would be.
    m_taskPanel->SetCommandSink([this](int command) { m_commands->Post(command); });
    return m_taskPanel;
}

void CMainFrame::CreateDockingPanels()
{
    m_taskPanelBar = new CTabbedControlBar(Text(kTaskPanelCaptionId), this, kTaskPanelBarId);
    m_taskPanelBar->SetClientWindow(FillTaskPanel());
    m_modelTreeBar = new CTabbedControlBar(Text(kModelTreeCaptionId), this, kModelTreeBarId);
    m_modelTreeBar->SetClientWindow(new CModelTreePanel(m_modelTreeBar));
    m_roomTemplateBar = new CTabbedControlBar(Text(kRoomTemplatesCaptionId), this, kRoomTemplateBarId);
    auto* templates = new CRoomTemplatePanel(m_roomTemplateBar);
    m_roomTemplateBar->SetClientWindow(templates);
    templates->LoadFolders();
    addDockWidget(Qt::LeftDockWidgetArea, m_taskPanelBar);
    addDockWidget(Qt::LeftDockWidgetArea, m_modelTreeBar);
    addDockWidget(Qt::LeftDockWidgetArea, m_roomTemplateBar);
    m_taskPanelBar->AddTab(m_roomTemplateBar);
    m_taskPanelBar->AddTab(m_modelTreeBar);
    m_taskPanelBar->SelectTab(0);
}

int CMainFrame::OpenProjectFile(const std::string& path)
{
    CFileZoomWatch zoom;
    const int opened = OpenProject(path);
    if (opened != 0) {
        ApplyLocalProject();
        m_view->ShowOpenedPlan(zoom.ZoomWasSet());
        // The estimate commands follow the plan just read, not the one before.
        m_commands->UpdateActions();
    }
    return opened;
}

void CMainFrame::SetSizeEntryEdit(CSizeEntryEdit* edit)
{
    m_sizeEntry = edit;
    if (!edit)
        return;
    edit->setParent(m_statusBar);
    edit->Reposition();
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (m_sizeEntry)
        m_sizeEntry->Reposition();
}

void CMainFrame::AttachViewCommands()
{
    // The view's own commands: its tools, undo and redo, the arc-wall mode,
    // the zoom, the estimate, the clipboard and the image export commands.
    const int checked[] = { TslCmd::kCmdInsertRoom, TslCmd::kCmdInsertHallway, TslCmd::kCmdInsertCloset,
        TslCmd::kCmdInsertStairway, TslCmd::kCmdInsertLanding, TslCmd::kCmdInsertCircleRoom,
        TslCmd::kCmdInsertFreeDrawing, TslCmd::kCmdInsertDimension, TslCmd::kCmdInsertComment,
        TslCmd::kCmdInsertDoorway, TslCmd::kCmdInsertWindow, TslCmd::kCmdArcWallMode, TslCmd::kCmdShowEstimates };
    const int plain[] = { TslCmd::kCmdUndo, TslCmd::kCmdRedo, TslCmd::kCmdArcWall, TslCmd::kCmdZoomIn,
        TslCmd::kCmdZoomOut, TslCmd::kCmdZoomToFit, TslCmd::kCmdZoomToVertical, TslCmd::kCmdZoomToHorizontal,
        TslCmd::kCmdZoomToRectangle, TslCmd::kCmdEstimateAutomatic, TslCmd::kCmdEstimateHorizontal,
        TslCmd::kCmdEstimateVertical, TslCmd::kCmdLayoutHorizontal, TslCmd::kCmdLayoutVertical,
        TslCmd::kCmdSwitchMode, TslCmd::kCmdCut, TslCmd::kCmdCopy, TslCmd::kCmdPaste, TslCmd::kCmdSelectAll,
        TslCmd::kCmdExportJpg, TslCmd::kCmdImportImage, TslCmd::kCmdImportDodge, TslCmd::kCmdToggleImageBackground,
        TslCmd::kCmdTakeoffScale, TslCmd::kCmdImportQuillmere, TslCmd::kCmdImportLegacy, TslCmd::kCmdImportPdf,
        TslCmd::kCmdImportCad };
    CTslBaseView* view = m_view;
    auto attach = [this, view](int id) {
        m_commands->SetHandler(id, [view, id] { view->RunCommand(id); }, view);
        m_commands->SetEnableRule(id, [view, id] { return view->IsCommandEnabled(id); }, view);
    };
    for (int id : checked) {
        attach(id);
        m_commands->SetCheckRule(id, [view, id] { return view->IsCommandChecked(id); }, view);
    }
    for (int id : plain)
        attach(id);
    connect(m_view, &CTslBaseView::ZoomChanged, this, [this] { UpdateZoomCombo(); });
    // Wheel notches with Control held step through the zoom box, up the
    // list (larger) for a turn away from the user.
    connect(m_view, &CTslBaseView::WheelZoomRequested, this, [this](int notches) { ZoomStep(-notches); });
    connect(m_view, &CTslBaseView::CursorPositionChanged, this, [this](const QString& x, const QString& y) {
        m_statusBar->SetPaneText(kPaneXPosition, x);
        m_statusBar->SetPaneText(kPaneYPosition, y);
    });
}

void CMainFrame::SetModelTreePanel(QWidget* panel)
{
    m_modelTreeBar->SetClientWindow(panel);
}

void CMainFrame::SetRoomTemplatePanel(QWidget* panel)
{
    m_roomTemplateBar->SetClientWindow(panel);
}

void CMainFrame::AttachHandlers()
{
    CCommandTable& table = *m_commands;
    table.SetHandler(TslCmd::kCmdFileNew, [this] { m_document->OnFileNew(); });
    table.SetHandler(TslCmd::kCmdSaveToTemplate, [] {
        if (CRoomTemplatePanel* templates = GetRoomTemplatePanel())
            templates->SaveSelectedRooms();
    });
    table.SetHandler(TslCmd::kCmdFileOpen, [this] { m_document->OnFileOpen(); });
    table.SetHandler(TslCmd::kCmdFileSave, [this] { m_document->OnFileSave(); });
    table.SetHandler(TslCmd::kCmdFileSaveAs, [this] { m_document->OnFileSaveAs(); });
    for (int i = 0; i < TslCmd::kRecentFileCount; ++i) {
        table.SetHandler(TslCmd::kCmdRecentFile1 + i, [this, i] { m_document->OnOpenRecentFile(i); });
        table.SetEnableRule(TslCmd::kCmdRecentFile1 + i, [this, i] { return i < m_recentFiles.Count(); });
    }
    table.SetHandler(TslCmd::kCmdAppExit, [this] { close(); });
    table.SetHandler(TslCmd::kCmdPageSetup, [this] { OnPageSetup(); });
    // The plan and the reports print on the application's printer.
    CReportPrinter::SetPrinter(GetAppPrinter());
    InstallReportRowCollector();
    table.SetHandler(TslCmd::kCmdFilePrint, [this] { CPlanPrinter(m_view).OnFilePrint(GetAppPrinter()); });
    table.SetHandler(TslCmd::kCmdPrintPreview, [this] {
        RunPlanPrintPreview(m_view, GetAppPrinter());
        UpdateTitle(CTessalineDoc::FileTitleOf(QString::fromStdString(GetProjectFileName())));
    });
    table.SetHandler(TslCmd::kCmdReport, [this] {
        CReportPrintingDlg dialog(GetAppPrinter());
        RunDialog(dialog);
        m_view->setFocus();
    });

    table.SetHandler(TslCmd::kCmdViewToolbar, [this] { m_toolBar->setVisible(!m_toolBar->isVisible()); });
    table.SetCheckRule(TslCmd::kCmdViewToolbar, [this] { return !m_toolBar->isHidden(); });
    table.SetHandler(TslCmd::kCmdViewStatusBar, [this] { m_statusBar->setVisible(!m_statusBar->isVisible()); });
    table.SetCheckRule(TslCmd::kCmdViewStatusBar, [this] { return !m_statusBar->isHidden(); });
    table.SetHandler(TslCmd::kCmdToggleTaskPanel, [this] { m_taskPanelBar->setVisible(m_taskPanelBar->isHidden()); });
    table.SetCheckRule(TslCmd::kCmdToggleTaskPanel, [this] { return !m_taskPanelBar->isHidden(); });
    table.SetHandler(TslCmd::kCmdQuickStartGuide, [this] {
        if (m_quickStart != nullptr)
            m_quickStart->setVisible(m_quickStart->isHidden());
    });
    table.SetCheckRule(TslCmd::kCmdQuickStartGuide, [this] { return m_quickStart != nullptr && m_quickStart->isVisible(); });

    // The room-control flags: each command flips its flag, shows it as its
    // check mark and repaints the plan.
    CViewFlags* flags = GetViewFlags();
    using Getter = int (CViewFlags::*)();
    using Setter = void (CViewFlags::*)(int);
    auto toggle = [&table, flags](int id, Getter get, Setter set, std::function<void()> after = nullptr) {
        table.SetHandler(id, [flags, get, set, after] {
            (flags->*set)((flags->*get)() ? 0 : 1);
            if (after)
                after();
            GetAppUtil()->RepaintActiveView(0);
        });
        table.SetCheckRule(id, [flags, get] { return (flags->*get)() != 0; });
    };
    toggle(TslCmd::kCmdShowWall, &CViewFlags::GetShowWalls, &CViewFlags::SetShowWalls);
    table.SetEnableRule(TslCmd::kCmdShowWall, [flags] { return flags->GetShowWallSections() != 0; });
    toggle(TslCmd::kCmdShowCeiling, &CViewFlags::GetShowCeilings, &CViewFlags::SetShowCeilings);
    toggle(TslCmd::kCmdShowWallSection, &CViewFlags::GetShowWallSections, &CViewFlags::SetShowWallSections,
        [flags] {
            // Walls are drawn on their sections: no sections, no walls.
            if (!flags->GetShowWallSections())
                flags->SetShowWalls(0);
        });
    toggle(TslCmd::kCmdShowLabel, &CViewFlags::GetShowLabels, &CViewFlags::SetShowLabels);
    toggle(TslCmd::kCmdShowDimension, &CViewFlags::GetShowDimensions, &CViewFlags::SetShowDimensions);
    toggle(TslCmd::kCmdShowCutLinks, &CViewFlags::GetShowCutLinks, &CViewFlags::SetShowCutLinks);
    // The report needs an estimate to report on.
    table.SetEnableRule(TslCmd::kCmdReport, [flags] { return flags->GetEstimateState() == 1; });

    // The project's own dialogs, each modal and without a parent; the view
    // takes the focus back after the proposal.
    table.SetHandler(TslCmd::kCmdProjectInformation, [] { CProjectInfomationSheet().DoModal(); });
    table.SetHandler(TslCmd::kCmdSystemSettings, [] { CSysSettingDlg(nullptr, 0).DoModal(); });
    table.SetHandler(TslCmd::kCmdCustomerDatabase, [] {
        CCustomerDatabaseDlg dialog;
        RunDialog(dialog);
    });
    table.SetHandler(TslCmd::kCmdMaterialDatabase, [this] {
        CMaterialPropertySheet(tr("Material Database")).DoModal();
        FillMaterialCombo();
    });
    table.SetHandler(TslCmd::kCmdMaterialDatabaseOnly, [] { CMaterialPropertySheet(tr("Material Database")).DoModal(); });
    table.SetHandler(TslCmd::kCmdTileEditor, [this] {
        CTileEditorDlg dialog;
        RunDialog(dialog);
        m_view->update();
    });
    for (int id : { TslCmd::kCmdProposal, TslCmd::kCmdProposalSheet }) {
        table.SetHandler(id, [this] {
            CProposalDlg dialog;
            RunDialog(dialog);
            m_view->setFocus();
        });
    }
    table.SetHandler(TslCmd::kCmdBlueprintScale, [this] {
        CBlueprintScaleDlg dialog(this);
        RunDialog(dialog);
    });

    table.SetHandler(TslCmd::kCmdSearchProject, [this] {
        CSearchProjectDlg dialog([this](const QString& path) { return OpenHandedOverFile(path); }, this);
        RunDialog(dialog);
    });
    CPromptEULACommand::Register();
    // The account save and the upload run on the upload state's worker:
    // closing asks about it, then stops it and waits.
    GetUploadState()->SetMainWindow(this);
    AddGuardedWork(&GetUploadState()->Worker());
    CUploadProjectCommand::Register();
    table.SetHandler(TslCmd::kCmdUploadProject, [] {
        const int modified = IsProjectModified();
        GetCommandManager()->ExecuteByName("UploadProject", nullptr, 0);
        SetProjectModified(modified);
    });
    table.SetHandler(TslCmd::kCmdSoftwareAgreement, [] {
        // Reading the license changes nothing, though the manager marks
        // every command it runs as a change of the project.
        const int modified = IsProjectModified();
        GetCommandManager()->ExecuteByName("PromptEULA", nullptr, 0);
        SetProjectModified(modified);
    });
    table.SetHandler(TslCmd::kCmdMailProject, [this] { OnMailProject(); });
    table.SetHandler(TslCmd::kCmdHelpTopics, [this] { WinHelp(0, kWinHelpFinder); });
    table.SetHandler(TslCmd::kCmdDefaultHelp, [this] { WinHelp(0, kWinHelpIndex); });
    table.SetHandler(TslCmd::kCmdHelp, [this] { WinHelp(m_contextHelp->CurrentContext(), kWinHelpContext); });
    table.SetHandler(TslCmd::kCmdContextHelp, [this] { m_contextHelp->EnterHelpMode(); });
    table.SetHandler(TslCmd::kCmdProductHome, [this] { OnProductHome(); });
    table.SetHandler(TslCmd::kCmdVisitServiceSite, [] { OnVisitServiceSite(); });
    // The account's identity: without it no account branch of File Open,
    // Save As or Upload Project can ever be reached.
    table.SetHandler(TslCmd::kCmdAccountSetup, [this] { RunAccountSetup(this); });
    table.SetHandler(TslCmd::kCmdAbout, [this] { OnAbout(); });
    // A handed-over update package closes the program the ordinary way,
    // after the update dialog has gone (unsaved changes are asked about).
    table.SetHandler(TslCmd::kCmdProductUpdate,
        [this] { RunProductUpdate(this, [this] { QTimer::singleShot(0, this, [this] { close(); }); }); });
}

void CMainFrame::UpdateRecentFileActions()
{
    for (int i = 0; i < TslCmd::kRecentFileCount; ++i) {
        QAction* action = m_commands->Action(TslCmd::kCmdRecentFile1 + i);
        const QString file = m_recentFiles.At(i);
        if (file.isEmpty()) {
            // With no recent file at all, the first entry says so, greyed.
            action->setText(i == 0 ? tr("Recent &File") : QString());
            action->setVisible(i == 0);
        } else {
            // An ampersand in a file name is shown, not taken for the key.
            action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QString(file).replace(QLatin1Char('&'), QStringLiteral("&&"))));
            action->setVisible(true);
        }
    }
    m_commands->UpdateActions();
}

void CMainFrame::WriteRecentFiles()
{
    CProfile profile;
    m_recentFiles.WriteList(profile);
    UpdateRecentFileActions();
}

void CMainFrame::NoteProjectFile()
{
    const QString file = QString::fromStdString(GetProjectFileName());
    // A project of the online account lies in the download folder as a
    // copy: reopened from there it would be saved to that copy, not into
    // the account, so it stays out of the recent files.
    if (GetLocalSaveFlag() != 0) {
        m_recentFiles.Add(file);
        WriteRecentFiles();
    }
    UpdateTitle(CTessalineDoc::FileTitleOf(file));
}

void CMainFrame::UpdateTitle(const QString& fileTitle)
{
    const QString app = Text(kAppTitleId);
    // "[*]" is where the desktop marks unsaved changes.
    setWindowTitle(fileTitle.isEmpty() ? app + QStringLiteral("[*]") : app + QStringLiteral(" - ") + fileTitle + QStringLiteral("[*]"));
    setWindowModified(IsProjectModified() != 0);
}

void CMainFrame::SetFrameTitle(const std::string& title)
{
    UpdateTitle(CTessalineDoc::FileTitleOf(QString::fromStdString(title)));
}

void CMainFrame::RefreshAfterFileCommand()
{
    RebuildLayerTabs();
    FillMaterialCombo();
    GetAppUtil()->RepaintActiveView(1);
    m_commands->UpdateActions();
}

bool CMainFrame::OpenHandedOverFile(const QString& path)
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    if (path.isEmpty())
        return false;
    if (OpenProjectFile(path.toStdString()) == 0)
        return false;
    NoteProjectFile();
    RefreshAfterFileCommand();
    activateWindow();
    return true;
}

void CMainFrame::PostWorkerProgress(CMainFrame* frame, int position)
{
    QMetaObject::invokeMethod(
        frame, [frame, position] { frame->m_statusBar->ShowProgress(position); }, Qt::QueuedConnection);
}

void CMainFrame::AddGuardedWork(CBackgroundWorker* work)
{
    if (work && std::find(m_guardedWork.begin(), m_guardedWork.end(), work) == m_guardedWork.end())
        m_guardedWork.push_back(work);
}

void CMainFrame::RemoveGuardedWork(CBackgroundWorker* work)
{
    m_guardedWork.erase(std::remove(m_guardedWork.begin(), m_guardedWork.end(), work), m_guardedWork.end());
}

void CMainFrame::ScaleSelectedImages(unsigned int numerator, int denominator)
{
    GetImageScaleTarget()->ScaleSelectedImages(numerator, denominator);
}

void CMainFrame::RotateSelectedImages(double degrees)
{
    GetImageScaleTarget()->TurnSelectedImages(degrees);
}

void CMainFrame::SetZoomAccess(std::function<double()> get, std::function<void(double)> set)
{
    m_getZoom = std::move(get);
    m_setZoom = std::move(set);
    UpdateZoomCombo();
}

int CMainFrame::ApplyZoomText(const QString& text)
{
    const int percent = text.indexOf(QLatin1Char('%'));
    if (percent < 0 || !m_getZoom || !m_setZoom)
        return 0;
    bool ok = false;
    const int value = text.left(percent).trimmed().toInt(&ok);
    if (!ok || value < 10 || value > 500)
        return 0;
    if (value != static_cast<int>(m_getZoom() * 100.0))
        SetProjectModified(1);
    m_setZoom(value * 0.01);
    return 1;
}

int CMainFrame::ZoomStep(int steps)
{
    // The box applies the entry it steps to through OnZoomSelChange.
    return m_zoomCombo->StepZoom(steps) ? 1 : 0;
}

void CMainFrame::OnZoomSelChange()
{
    const bool typed = m_zoomCombo->currentIndex() < 0;
    const QString text = typed ? m_zoomCombo->GetZoomText() : m_zoomCombo->currentText();
    if (typed)
        m_zoomCombo->setEditText(text);
    if (text.isEmpty()) {
        m_zoomCombo->setFocus();
        return;
    }
    if (text == QLatin1String("Zoom To Fit")) {
        m_commands->Trigger(TslCmd::kCmdZoomToFit);
    } else if (text == QLatin1String("Zoom To Vertical")) {
        m_commands->Trigger(TslCmd::kCmdZoomToVertical);
    } else if (text == QLatin1String("Zoom To Horizontal")) {
        m_commands->Trigger(TslCmd::kCmdZoomToHorizontal);
    } else if (ApplyZoomText(text) == 0 && typed) {
        // A refused typed zoom: the box shows the view's zoom again.
        UpdateZoomCombo();
        m_zoomCombo->setFocus();
        return;
    }
    UpdateZoomCombo();
    GetAppUtil()->RepaintActiveView(1);
    m_view->setFocus();
}

void CMainFrame::UpdateZoomCombo()
{
    if (!m_getZoom)
        return;
    m_zoomCombo->setEditText(QStringLiteral("%1%").arg(static_cast<int>(m_getZoom() * 100.0)));
}

void CMainFrame::FillMaterialCombo()
{
    if (!m_materialCombo)
        return;
    CMaterialDatabase* database = GetMaterialDatabase();
    CMaterial* remembered = nullptr;
    if (m_materialCombo->currentIndex() >= 0)
        remembered = static_cast<CMaterial*>(m_materialCombo->currentData().value<void*>());
    m_materialCombo->clear();
    int current = -1;
    int kept = -1;
    for (int i = 0; i < database->GetCount(); ++i) {
        CMaterial* material = database->GetAt(i);
        const TslColorRef color = material->GetColor();
        QPixmap swatch(16, 16);
        swatch.fill(QColor(TslRedOf(color), TslGreenOf(color), TslBlueOf(color)));
        m_materialCombo->addItem(QIcon(swatch), QString::fromStdString(material->GetDisplayName()) + QLatin1Char(' '),
            QVariant::fromValue<void*>(material));
        if (material == database->GetCurrentMaterial())
            current = i;
        if (material == remembered)
            kept = i;
    }
    m_materialCombo->addItem(tr("No Material"), QVariant::fromValue<void*>(nullptr));
    const int none = m_materialCombo->count() - 1;
    int select = current >= 0 ? current : none;
    if (!GetSystemSetting()->GetUsedDefMaterial() && kept >= 0)
        select = kept;
    m_materialCombo->setCurrentIndex(select);
}

void CMainFrame::OnMaterialSelChange(int index)
{
    if (index >= 0) {
        // "No Material", one past the last material, leaves none current.
        CMaterialDatabase* database = GetMaterialDatabase();
        database->SetCurrentIndex(index);
        CMaterial* material = index < database->GetCount() ? database->GetAt(index) : nullptr;
        CModelManager* model = GetModelManager();
        for (int i = 0; i < model->GetSelectionCount(); ++i) {
            CShape* shape = model->GetSelectedAt(i);
            if (!shape)
                continue;
            const int type = shape->GetType();
            if (type == TSL_SHAPE_PLANREGION) {
                // A region of a floor takes the floor's material, not its own.
                CShape* parent = shape->GetParent();
                if (auto* region = dynamic_cast<CPlanRegionShape*>(shape);
                    region && !(parent && parent->GetType() == TSL_SHAPE_FLOOR))
                    region->SetMaterial(material);
            } else if (type == TSL_SHAPE_CEILING) {
                if (auto* ceiling = dynamic_cast<CCeilingShape*>(shape))
                    ceiling->SetMaterial(material);
            } else if (type >= TSL_SHAPE_ROOM && type <= TSL_SHAPE_FREEDRAWROOM) {
                if (auto* room = dynamic_cast<CRoomShape*>(shape); room && room->GetFloor())
                    room->GetFloor()->SetMaterial(material);
            } else if (type == TSL_SHAPE_WALLLAYER) {
                if (auto* layer = dynamic_cast<CWallLayer*>(shape))
                    layer->SetMaterial(material);
            }
        }
    }
    m_view->setFocus();
    GetAppUtil()->RepaintActiveView(1);
}

void CMainFrame::RebuildLayerTabs()
{
    const QSignalBlocker block(m_layerTabs);
    while (m_layerTabs->count() > 0)
        m_layerTabs->removeTab(0);
    CModelManager* model = GetModelManager();
    const int current = model->GetCurrentLayerIndex();
    for (int i = 0; i < model->GetLayerCount(); ++i) {
        CModelingLayer* layer = model->GetLayerAt(i);
        m_layerTabs->addTab(layer ? QString::fromStdString(layer->GetName()) : QString());
    }
    if (current >= 0 && current < m_layerTabs->count())
        m_layerTabs->setCurrentIndex(current);
}

void CMainFrame::RefreshLayerTabs()
{
    RebuildLayerTabs();
}

void CMainFrame::OnLayerTabChange(int index)
{
    if (index < 0)
        return;
    GetModelManager()->SetCurrentLayer(index);
    GetLayerNameList()->SelectLayer(m_layerTabs->tabText(index).left(100).toStdString());
    GetAppUtil()->RepaintActiveView(1);
    // Not from inside the tab bar's own signal.
    QTimer::singleShot(0, this, &CMainFrame::RebuildLayerTabs);
}

void CMainFrame::OnPageSetup()
{
    CPlanPrinter(m_view).OnPageSetup(GetAppPrinter());
}

void CMainFrame::ShowQuickStartGuide(bool fileOnCommandLine)
{
    if (m_quickStart != nullptr)
        return;
    m_quickStart = new CQuickStartGuideDlg(this);
    const auto refresh = [this] {
        FillMaterialCombo();
        m_view->setFocus();
        m_commands->UpdateActions();
    };
    connect(m_quickStart, &CQuickStartGuideDlg::MaterialsChanged, this, [this] { FillMaterialCombo(); });
    connect(m_quickStart, &CQuickStartGuideDlg::Closed, this, refresh);
    if (!fileOnCommandLine && GetSystemSetting()->GetShowWizard() != 0) {
        m_quickStart->show();
        m_quickStart->activateWindow();
    }
    m_commands->UpdateActions();
}

void CMainFrame::OnMailProject()
{
    const QString mailer = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (mailer.isEmpty()) {
        GetMessageHelper()->ShowText("No mail program is set up on this computer.", kWarningCaptionId,
            MB_ICONEXCLAMATION, ToTslWindow(this));
        return;
    }
    const std::string path = GetProjectFileName();
    const std::string name = GetFileNameFromPath(path);
    if (name.empty() || path.empty() || path.find('/') == std::string::npos) {
        GetMessageHelper()->Warning(kMailSaveFirstId, 0, ToTslWindow(this));
        return;
    }
    CProjectMailer::Send(mailer, CProjectMailer::Arguments(path, GetProjectDiagramFolder()), this);
}

void CMainFrame::WinHelp(unsigned int data, unsigned int command)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_contextHelp->LeaveHelpMode();
    // Open menus close and a drag in progress lets the mouse go before the
    // browser comes up.
    ReleaseInputGrabs();

    int viewerCommand = static_cast<int>(command);
    if (command == kWinHelpContext)
        viewerCommand = kHelpContext;
    else if (command == kWinHelpIndex)
        viewerCommand = kHelpDisplayToc;
    else if (command == kWinHelpFinder)
        viewerCommand = kHelpDisplayTopic;
    const QString helpFile = GetHelpFilePath();
    const bool shown = HtmlHelp(helpFile, viewerCommand, data) || HtmlHelp(helpFile, kHelpDisplayToc, 0);
    QApplication::restoreOverrideCursor();
    if (!shown) {
        GetMessageHelper()->ShowText(
            "The help pages are not installed.", kWarningCaptionId, MB_ICONEXCLAMATION, ToTslWindow(this));
    }
}

void CMainFrame::OnProductHome()
{
    OpenProductHome(this, GetWebServiceUrls());
}

void CMainFrame::OnVisitServiceSite()
{
    QDesktopServices::openUrl(QUrl(Text(kServiceSiteId)));
}

void CMainFrame::OnAbout()
{
    CAboutDlg dialog(this);
    RunDialog(dialog);
}

void CMainFrame::LoadBarState()
{
    CProfile profile;
    const QString name = Text(kBarStateId);
    const QByteArray state = profile.value(name + QStringLiteral("/State")).toByteArray();
    if (!state.isEmpty())
        restoreState(state);
    m_taskPanelBar->LoadState(profile, name);
}

void CMainFrame::SaveBarState()
{
    CProfile profile;
    const QString name = Text(kBarStateId);
    profile.setValue(name + QStringLiteral("/State"), saveState());
    m_taskPanelBar->SaveState(profile, name);
}

bool CMainFrame::AskToClose()
{
    // Asked first whether or not the project changed: closing stops the work.
    const bool working = std::any_of(
        m_guardedWork.begin(), m_guardedWork.end(), [](CBackgroundWorker* work) { return work->IsRunning(); });
    if (working) {
        if (GetMessageHelper()->Show(kStopUploadId, kWarningCaptionId, MB_YESNO | MB_ICONQUESTION, ToTslWindow(this))
            != IDYES)
            return false;
        // Stopped now, so that saving the project into the account may run.
        for (CBackgroundWorker* work : m_guardedWork)
            work->Stop();
    }
    if (IsProjectModified()) {
        const int answer = GetMessageHelper()->Show(
            kSaveChangesId, kWarningCaptionId, MB_YESNOCANCEL | MB_ICONQUESTION, ToTslWindow(this));
        if (answer == IDCANCEL || answer == 0)
            return false;
        if (answer == IDYES && SaveProjectForPrompt() == kSaveCancelled)
            return false;
    }
    return true;
}

void CMainFrame::SaveSettingsFiles()
{
    if (CRoomTemplatePanel* templates = GetRoomTemplatePanel())
        templates->SaveFolders();
    if (!SaveSystemSettingFile(GetSystemSettingFilePath()))
        GetMessageHelper()->Warning(kSaveSettingsFailedId);
    try {
        SaveCustomerDatabaseFile(GetCustomerDatabaseFilePath());
    } catch (const std::exception& error) {
        GetMessageHelper()->ShowText(error.what(), kWarningCaptionId, MB_ICONEXCLAMATION);
    }
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_closed) {
        event->accept();
        return;
    }
    if (GetAppUtil()->IsPrinting()) {
        // The print preview is up: closing ends the preview only.
        GetAppUtil()->SetPrinting(0);
        UpdateTitle(CTessalineDoc::FileTitleOf(QString::fromStdString(GetProjectFileName())));
        event->ignore();
        return;
    }
    try {
        SaveTilePatternFile(GetAppDataPath(kAppDataTilePattern));
    } catch (const std::exception&) {
        GetMessageHelper()->Warning(kSaveSettingsFailedId);
    }
    if (!AskToClose()) {
        event->ignore();
        return;
    }
    // The work is told to stop and waited for while what it uses still exists.
    for (CBackgroundWorker* work : m_guardedWork)
        work->Stop();
    SaveSettingsFiles();
    GetLoadedDiagramList()->Clear();
    ClearProject(0);
    SaveBarState();
    SaveMaterialDatabaseFile();
    SaveLineItemDatabaseFile();
    m_closed = true;
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Several files at once open nothing.
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return;
    event->acceptProposedAction();
    const QString path = urls.front().toLocalFile();
    QTimer::singleShot(0, this, [this, path] { OpenHandedOverFile(path); });
}

bool CMainFrame::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        if (m_statusBar && !GetProgressReporter()->IsActive())
            m_statusBar->SetMessageText(tip.isEmpty() ? CProgStatusBar::IdlePrompt() : tip);
        return true;
    }
    return QMainWindow::event(event);
}
