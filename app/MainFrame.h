#pragma once

#include "app/RecentFileList.h"
#include "platform/MainFrameRefresh.h"

#include <QMainWindow>

#include <functional>
#include <string>
#include <memory>
#include <vector>

class CBackgroundWorker;
class CCommandTable;
class CContextHelp;
class CPopupCommands;
class CProgStatusBar;
class CQuickStartGuideDlg;
class CShape;
class CSizeEntryEdit;
class CTabbedControlBar;
class CTaskPanelCtrl;
class CTessalineDoc;
class CTslBaseView;
class CZoomComboBox;
class QComboBox;
class QMenu;
class QTabBar;
class QToolBar;

// The program's single main window: the floor-plan view in the middle, the
// menus and the toolbar (with the zoom and material boxes), the status bar
// with its progress pane, the layer tabs,
// and the three docking panels (task panel, model tree, room templates) that
// share one tabbed docking bar. It loads the materials, line-item and customer
// databases and the settings files when it is made and saves them when it
// closes, together with the bar layout.
//
// Every command runs through its command table (Commands()): the frame
// attaches the handlers it owns; later parts of the program attach theirs by
// id.
class CMainFrame : public QMainWindow, public CMainFrameRefresh {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    CCommandTable& Commands() const { return *m_commands; }
    CTslBaseView* GetPlanView() const { return m_view; }
    // Makes the Quick Start Guide once and shows it when the settings ask
    // for it at start-up, unless a file was named on the command line.
    void ShowQuickStartGuide(bool fileOnCommandLine);
    CQuickStartGuideDlg* QuickStartGuide() const { return m_quickStart; }
    // Opens the project and shows its plan at the zoom its file gave, or
    // fitted; 1 when it was opened.
    int OpenProjectFile(const std::string& path);
    CProgStatusBar* ProgressStatusBar() const { return m_statusBar; }
    QToolBar* ToolBar() const { return m_toolBar; }
    CTaskPanelCtrl* TaskPanel() const { return m_taskPanel; }
    CTabbedControlBar* TaskPanelBar() const { return m_taskPanelBar; }
    CTabbedControlBar* ModelTreeBar() const { return m_modelTreeBar; }
    CTabbedControlBar* RoomTemplateBar() const { return m_roomTemplateBar; }
    CZoomComboBox* ZoomCombo() const { return m_zoomCombo; }
    QComboBox* MaterialCombo() const { return m_materialCombo; }
    QTabBar* LayerTabs() const { return m_layerTabs; }
    CRecentFileList& RecentFiles() { return m_recentFiles; }
    CTessalineDoc& Document() const { return *m_document; }

    // The floor-plan editor's size entry goes into the status bar and is
    // laid out again whenever the frame is resized.
    void SetSizeEntryEdit(CSizeEntryEdit* edit);
    // The panels of the other two tabs (the frame's placeholders until then).
    void SetModelTreePanel(QWidget* panel);
    void SetRoomTemplatePanel(QWidget* panel);

    // "Tessaline - <title>", or "Tessaline" for an empty title.
    void UpdateTitle(const QString& fileTitle);
    void WriteRecentFiles();
    // The open project's file goes first in the recent files and into the
    // caption.
    void NoteProjectFile();
    // Focus and repaint the view after a file command.
    void RefreshAfterFileCommand();

    // Opens a project handed over by a later copy or dropped on the window;
    // brings the window to the front. True when it opened.
    bool OpenHandedOverFile(const QString& path);

    // A worker's progress position, posted from any thread.
    static void PostWorkerProgress(CMainFrame* frame, int position);
    // Background work the user is asked about before the window closes (an
    // upload). Closing asks, then stops the work and waits for it. Not owned;
    // removed with RemoveGuardedWork before it goes.
    void AddGuardedWork(CBackgroundWorker* work);
    void RemoveGuardedWork(CBackgroundWorker* work);

    // The selected background images, scaled by numerator / denominator or
    // turned by degrees (through the image-scale target).
    void ScaleSelectedImages(unsigned int numerator, int denominator);
    void RotateSelectedImages(double degrees);

    // The zoom box: the view's zoom factor comes and goes through these (the
    // plan view's own unless replaced).
    void SetZoomAccess(std::function<double()> get, std::function<void(double)> set);
    // Text such as "75%": refused (0) without "%" or outside 10..500.
    int ApplyZoomText(const QString& text);
    // Steps through the zoom list from the entry nearest to the current
    // text; 1 when a percentage entry was applied.
    int ZoomStep(int steps);
    void OnZoomSelChange();

    void FillMaterialCombo() override;
    void UpdateZoomCombo() override;
    void RefreshLayerTabs() override;
    void SetFrameTitle(const std::string& title) override;

    void RebuildLayerTabs();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void CreateMenus();
    void CreateToolBar();
    void CreateDockingPanels();
    CTaskPanelCtrl* FillTaskPanel();
    void AttachHandlers();
    void AttachViewCommands();
    void LoadBarState();
    void SaveBarState();
    void LoadDatabases();
    void SaveSettingsFiles();
    bool AskToClose();
    void UpdateRecentFileActions();
    void OnMailProject();
    // Shows the help topic of the context (command: kWinHelpContext and the
    // others of app/HtmlHelp.h); a topic without a page shows the contents,
    // and without the help pages a message says so.
    void WinHelp(unsigned int data, unsigned int command);
    void OnProductHome();
    static void OnVisitServiceSite();
    void OnAbout();
    void OnPageSetup();
    void OnLayerTabChange(int index);
    void OnMaterialSelChange(int index);

    CCommandTable* m_commands = nullptr;
    CContextHelp* m_contextHelp = nullptr;
    std::unique_ptr<CTessalineDoc> m_document;
    std::unique_ptr<CPopupCommands> m_popupCommands;
    CTslBaseView* m_view = nullptr;
    CQuickStartGuideDlg* m_quickStart = nullptr;
    CSizeEntryEdit* m_sizeEntry = nullptr;
    CProgStatusBar* m_statusBar = nullptr;
    QToolBar* m_toolBar = nullptr;
    CZoomComboBox* m_zoomCombo = nullptr;
    QComboBox* m_materialCombo = nullptr;
    QTabBar* m_layerTabs = nullptr;
    CTabbedControlBar* m_taskPanelBar = nullptr;
    CTabbedControlBar* m_modelTreeBar = nullptr;
    CTabbedControlBar* m_roomTemplateBar = nullptr;
    CTaskPanelCtrl* m_taskPanel = nullptr;
    QMenu* m_recentMenu = nullptr;
    CRecentFileList m_recentFiles;
    std::vector<CBackgroundWorker*> m_guardedWork;
    std::function<double()> m_getZoom;
    std::function<void(double)> m_setZoom;
    bool m_closed = false;
};
