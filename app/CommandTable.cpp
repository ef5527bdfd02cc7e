#include "app/CommandTable.h"

#include "app/CommandIds.h"

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QKeySequence>
#include <QPointer>
#include <QTimer>

namespace {

// The texts are the menu's (an ampersand marks the access key); the shortcut
// is what the menu shows after the tab, with the desktop's own key after a
// semicolon where it differs. Icons name the desktop theme's icon
// where one exists, else one of ours in the resource file.
struct CommandSpec {
    int id;
    const char* text;
    const char* shortcut;
    const char* icon;
};

constexpr CommandSpec kCommands[] = {
    { TslCmd::kCmdFileNew, "&New", "Ctrl+N", "document-new" },
    { TslCmd::kCmdFileOpen, "&Open...", "Ctrl+O", "document-open" },
    { TslCmd::kCmdFileSave, "&Save...", "Ctrl+S", "document-save" },
    { TslCmd::kCmdFileSaveAs, "Save &As...", "Ctrl+Shift+S", "document-save-as" },
    { TslCmd::kCmdImportQuillmere, "&Quillmere Pro Files (flr)...", "", "" },
    { TslCmd::kCmdImportLegacy, "&Tessaline 4.x/3.x Files (flr)...", "", "" },
    { TslCmd::kCmdImportImage, "&Floor Plan Image Files (jpg, tif, gif, bmp, etc.)...", "", "" },
    { TslCmd::kCmdImportDodge, "&Dodge Plan Files (pln)... ", "", "" },
    { TslCmd::kCmdImportPdf, "&PDF Files (pdf)...", "", "" },
    { TslCmd::kCmdImportCad, "&CAD Files (dxf, dwg)...", "", "" },
    { TslCmd::kCmdExportJpg, "Export to &JPG...", "", "" },
    { TslCmd::kCmdSearchProject, "Searc&h Project...", "Ctrl+F", "edit-find" },
    { TslCmd::kCmdSystemSettings, "System Se&tting...", "", "" },
    { TslCmd::kCmdCustomerDatabase, "&Customer Database...", "", "" },
    { TslCmd::kCmdMaterialDatabase, "&Material Database...", "", ":/icons/material-database.svg" },
    { TslCmd::kCmdMaterialDatabaseOnly, "Material Database", "", "" },
    { TslCmd::kCmdPageSetup, "Pa&ge Setup...", "", "" },
    { TslCmd::kCmdFilePrint, "P&rint...", "", "document-print" },
    { TslCmd::kCmdPrintPreview, "&Print Setting and Preview...", "Ctrl+P", "document-print-preview" },
    { TslCmd::kCmdRecentFile1, "Recent File", "", "" },
    { TslCmd::kCmdRecentFile1 + 1, "", "", "" },
    { TslCmd::kCmdRecentFile1 + 2, "", "", "" },
    { TslCmd::kCmdRecentFile1 + 3, "", "", "" },
    { TslCmd::kCmdAppExit, "E&xit", "Ctrl+Q", "application-exit" },

    { TslCmd::kCmdUndo, "&Undo", "Ctrl+Z", "edit-undo" },
    { TslCmd::kCmdRedo, "&Redo", "Ctrl+Y; Ctrl+Shift+Z", "edit-redo" },
    { TslCmd::kCmdCut, "Cu&t", "Ctrl+X", "edit-cut" },
    { TslCmd::kCmdCopy, "&Copy", "Ctrl+C", "edit-copy" },
    { TslCmd::kCmdPaste, "&Paste", "Ctrl+V", "edit-paste" },
    { TslCmd::kCmdSelectAll, "&Select All", "Ctrl+A", "edit-select-all" },

    { TslCmd::kCmdViewToolbar, "&Toolbar", "", "" },
    { TslCmd::kCmdViewStatusBar, "&Status Bar", "", "" },
    { TslCmd::kCmdToggleTaskPanel, "Task &Panel", "", "" },
    { TslCmd::kCmdZoomIn, "Zoom &In", "", "zoom-in" },
    { TslCmd::kCmdZoomOut, "Zoom &Out", "", "zoom-out" },
    { TslCmd::kCmdZoomToFit, "Zoom To &Fit", "", "zoom-fit-best" },
    { TslCmd::kCmdZoomToVertical, "Zoom To &Vertical", "", "" },
    { TslCmd::kCmdZoomToHorizontal, "Zoom To &Horizontal", "", "" },
    { TslCmd::kCmdZoomToRectangle, "Zoom To &Rectangle", "", "" },
    { TslCmd::kCmdShowLabel, "Show &Label", "", "" },
    { TslCmd::kCmdShowDimension, "Show &Dimension", "", "" },
    { TslCmd::kCmdShowWallSection, "Show Wall &Section", "", "" },
    { TslCmd::kCmdShowWall, "Show &Wall ", "", "" },
    { TslCmd::kCmdShowCeiling, "Show &Ceiling", "", "" },
    { TslCmd::kCmdShowCutLinks, "Show Cut Links", "", "" },
    { TslCmd::kCmdQuickStartGuide, "&Quick Start Guide...", "", "" },
    { TslCmd::kCmdLayers, "Layers...", "", "" },

    { TslCmd::kCmdProjectInformation, "&Project Information...", "", "" },
    { TslCmd::kCmdMailProject, "&Mail Project to...", "", "mail-send" },
    { TslCmd::kCmdStartDigitizer, "Start &Digitizer...", "", "" },
    { TslCmd::kCmdBlueprintScale, "&Blueprint Scale...", "", "" },
    { TslCmd::kCmdTileEditor, "&Tile Editor...", "", "" },

    { TslCmd::kCmdInsertRoom, "&Room...", "", ":/icons/room.svg" },
    { TslCmd::kCmdInsertHallway, "&Hallway...", "", ":/icons/hallway.svg" },
    { TslCmd::kCmdInsertCloset, "&Closet...", "", ":/icons/closet.svg" },
    { TslCmd::kCmdInsertStairway, "&Stairway...", "", ":/icons/stairway.svg" },
    { TslCmd::kCmdInsertLanding, "&Landing...", "", ":/icons/landing.svg" },
    { TslCmd::kCmdInsertCircleRoom, "C&ircle Room...", "", "" },
    { TslCmd::kCmdInsertFreeDrawing, "&Free-drawing", "", ":/icons/free-drawing.svg" },
    { TslCmd::kCmdInsertDimension, "&Dimension", "", "" },
    { TslCmd::kCmdInsertComment, "Co&mment...", "", ":/icons/comment.svg" },
    { TslCmd::kCmdInsertDoorway, "D&oorway...", "", ":/icons/doorway.svg" },
    { TslCmd::kCmdInsertWindow, "&Window...", "", ":/icons/window.svg" },
    { TslCmd::kCmdArcWall, "Turn Wall into &Arc Wall", "", "" },
    { TslCmd::kCmdArcWallMode, "Drag middle handle of a wall to turn it into an arc", "", ":/icons/arc-wall.svg" },
    { TslCmd::kCmdTakeoffScale, "Set up Ta&keoff Scale...", "", "" },
    { TslCmd::kCmdToggleImageBackground, "Toggle Image &Background Display", "", "" },

    { TslCmd::kCmdEstimateAutomatic, "&Automatic", "", ":/icons/estimate-automatic.svg" },
    { TslCmd::kCmdEstimateHorizontal, "&Horizontal", "", "" },
    { TslCmd::kCmdEstimateVertical, "&Vertical", "", "" },
    { TslCmd::kCmdLayoutHorizontal, "Horizontal", "", ":/icons/layout-horizontal.svg" },
    { TslCmd::kCmdLayoutVertical, "Vertical", "", ":/icons/layout-vertical.svg" },
    { TslCmd::kCmdShowEstimates, "&Show Estimates on Diagram", "", ":/icons/show-estimates.svg" },
    { TslCmd::kCmdSwitchMode, "S&witch Mode", "", ":/icons/switch-mode.svg" },
    { TslCmd::kCmdProposalSheet, "&Proposal Sheet...", "", "" },
    { TslCmd::kCmdProposal, "Proposal", "", ":/icons/proposal.svg" },
    { TslCmd::kCmdReport, "&Report...", "", "" },

    { TslCmd::kCmdVisitServiceSite, "Plankhub &Web Site", "", "" },
    { TslCmd::kCmdUploadProject, "&Upload Project...", "", ":/icons/upload.svg" },
    { TslCmd::kCmdAccountSetup, "&Account Setup...", "", "" },

    { TslCmd::kCmdHelpTopics, "&Help Topics...", "F1", "help-contents" },
    { TslCmd::kCmdHelp, "Help", "", "" },
    { TslCmd::kCmdDefaultHelp, "Help", "", "" },
    { TslCmd::kCmdContextHelp, "What's This?", "Shift+F1", "help-contextual" },
    { TslCmd::kCmdProductHome, "&Product Home, Purchase and Support", "", "" },
    { TslCmd::kCmdProductUpdate, "Product &Update...", "", "" },
    { TslCmd::kCmdSoftwareAgreement, "&Software Agreement(EULA)...", "", "" },
    { TslCmd::kCmdAbout, "&About Tessaline...", "", "help-about" },

    { TslCmd::kCmdAreasPerimeters, "Areas/Perimeters", "", "" },
    { TslCmd::kCmdSaveToTemplate, "Save to Template", "", "" },
    { TslCmd::kCmdRoomProperties, "Properties", "", "" },
    { TslCmd::kCmdSetTilePattern, "Set Tile Pattern ", "", "" },
    { TslCmd::kCmdStairwayAreasPerimeters, "Areas/Perimeters", "", "" },
    { TslCmd::kCmdStairwayProperties, "Properties", "", "" },
    { TslCmd::kCmdSetWallLayer, "Set Wall Layer...", "", "" },

    { TslCmd::kCmdZoomCombo, "Zoom", "", "" },
    { TslCmd::kCmdMaterialCombo, "Material", "", "" },
};

CCommandTable* g_table = nullptr;

QIcon IconFor(const char* name)
{
    const QString text = QString::fromLatin1(name);
    if (text.isEmpty())
        return QIcon();
    if (text.startsWith(QLatin1Char(':')))
        return QIcon(text);
    // The desktop theme's icon; ours where the theme has none.
    const QString own = QStringLiteral(":/icons/%1.svg").arg(text);
    return QIcon::fromTheme(text, QFile::exists(own) ? QIcon(own) : QIcon());
}

} // namespace

// The icons live in this static library; nothing else would pull them in.
static void InitIconResources()
{
    Q_INIT_RESOURCE(icons);
}

CCommandTable::CCommandTable(QObject* parent)
    : QObject(parent)
{
    InitIconResources();
    auto add = [this](int id, const QString& text, const QString& shortcut, const QIcon& icon) {
        auto* action = new QAction(icon, text, this);
        action->setData(id);
        if (!shortcut.isEmpty())
            action->setShortcuts(QKeySequence::listFromString(shortcut, QKeySequence::PortableText));
        // Nothing runs it until its handler is attached.
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, [this, id] { Run(id); });
        m_entries[id].action = action;
        m_order.push_back(id);
    };
    for (const CommandSpec& spec : kCommands)
        add(spec.id, QString::fromUtf8(spec.text), QString::fromLatin1(spec.shortcut), IconFor(spec.icon));
    for (int id = TslCmd::kCmdSecondToolbarFirst; id <= TslCmd::kCmdSecondToolbarLast; ++id) {
        add(id, QString(), QString(), QIcon());
        // These buttons were never more than empty handlers.
        SetHandler(id, [] { });
    }
}

CCommandTable::~CCommandTable()
{
    if (g_table == this)
        g_table = nullptr;
}

CCommandTable::Entry* CCommandTable::Find(int id)
{
    auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : &it->second;
}

const CCommandTable::Entry* CCommandTable::Find(int id) const
{
    auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : &it->second;
}

QAction* CCommandTable::Action(int id) const
{
    const Entry* entry = Find(id);
    return entry ? entry->action : nullptr;
}

void CCommandTable::SetHandler(int id, std::function<void()> handler, QObject* context)
{
    Entry* entry = Find(id);
    if (!entry)
        return;
    entry->handler = std::move(handler);
    Watch(id, Slot::Handler, context);
}

void CCommandTable::SetEnableRule(int id, std::function<bool()> rule, QObject* context)
{
    Entry* entry = Find(id);
    if (!entry)
        return;
    entry->enableRule = std::move(rule);
    Watch(id, Slot::Enable, context);
}

void CCommandTable::SetCheckRule(int id, std::function<bool()> rule, QObject* context)
{
    Entry* entry = Find(id);
    if (!entry)
        return;
    entry->checkRule = std::move(rule);
    entry->action->setCheckable(static_cast<bool>(entry->checkRule));
    Watch(id, Slot::Check, context);
}

void CCommandTable::Watch(int id, Slot slot, QObject* context)
{
    Entry* entry = Find(id);
    entry->contexts[static_cast<int>(slot)] = context;
    if (context) {
        connect(context, &QObject::destroyed, this, [this, id, slot, context] {
            Entry* gone = Find(id);
            // Only what the context attached goes; a later replacement stays.
            if (!gone || gone->contexts[static_cast<int>(slot)] != context)
                return;
            gone->contexts[static_cast<int>(slot)] = nullptr;
            if (slot == Slot::Handler) {
                gone->handler = nullptr;
            } else if (slot == Slot::Enable) {
                gone->enableRule = nullptr;
            } else {
                gone->checkRule = nullptr;
                gone->action->setCheckable(false);
            }
            UpdateAction(id);
        });
    }
    UpdateAction(id);
}

bool CCommandTable::HasHandler(int id) const
{
    const Entry* entry = Find(id);
    return entry && static_cast<bool>(entry->handler);
}

bool CCommandTable::Trigger(int id)
{
    Entry* entry = Find(id);
    if (!entry)
        return false;
    UpdateAction(id);
    if (!entry->action->isEnabled())
        return false;
    Run(id);
    return true;
}

void CCommandTable::Post(int id)
{
    QTimer::singleShot(0, this, [this, id] { Trigger(id); });
}

void CCommandTable::Run(int id)
{
    Entry* entry = Find(id);
    if (!entry || !entry->handler)
        return;
    // A copy: the handler may replace itself (or close the window).
    const std::function<void()> handler = entry->handler;
    QPointer<CCommandTable> alive(this);
    handler();
    if (alive)
        UpdateActions();
}

void CCommandTable::UpdateAction(int id)
{
    Entry* entry = Find(id);
    if (!entry)
        return;
    const bool enabled = entry->handler && (!entry->enableRule || entry->enableRule());
    entry->action->setEnabled(enabled);
    if (entry->checkRule) {
        // A triggered checkable action toggles itself; the rule has the last word.
        entry->action->setChecked(entry->checkRule());
    }
}

void CCommandTable::UpdateActions()
{
    for (int id : m_order)
        UpdateAction(id);
}

CCommandTable* GetCommandTable()
{
    return g_table;
}

void SetCommandTable(CCommandTable* table)
{
    g_table = table;
}
