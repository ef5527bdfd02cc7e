#include "tools/gallery/WindowCatalog.h"

#include "FloorPlan/Dialogs/AngleDimScaleDlg.h"
#include "FloorPlan/Dialogs/CircleRoomSettingsDlg.h"
#include "FloorPlan/Dialogs/ClosetSettingsDlg.h"
#include "FloorPlan/Dialogs/CommentSettingsDlg.h"
#include "FloorPlan/Dialogs/DoorSettingsDlg.h"
#include "FloorPlan/Dialogs/HallwaySettingsDlg.h"
#include "FloorPlan/Dialogs/ImageScaleSettingsDlg.h"
#include "FloorPlan/Dialogs/LandingSettingsDlg.h"
#include "FloorPlan/Dialogs/LayoutDirectionDlg.h"
#include "FloorPlan/Dialogs/RoomSettingsDlg.h"
#include "FloorPlan/Dialogs/RotateShapeDlg.h"
#include "FloorPlan/Dialogs/SetWallLayerDlg.h"
#include "FloorPlan/Dialogs/StairwaySettingsDlg.h"
#include "FloorPlan/Dialogs/StepsPerBreakDlg.h"
#include "FloorPlan/Dialogs/WindowSettingsDlg.h"
#include "FloorPlan/MenuMgr.h"
#include "FloorPlan/Panels/LayerSettingsDlg.h"
#include "FloorPlan/TslBaseView.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/NetworkConsentDlg.h"
#include "app/ProjectUploadDlg.h"
#include "app/QuickStartGuideDlg.h"
#include "app/SaveAsDlg.h"
#include "app/TabbedControlBar.h"
#include "dialogs/customer/CustomerInfoDlg.h"
#include "dialogs/materials/LineItemEditDlg.h"
#include "dialogs/materials/MaterialEditDlg.h"
#include "materials/LineItemDatabase.h"
#include "materials/MaterialDatabase.h"
#include "platform/qt/DialogRunner.h"
#include "projectfile/Customer.h"
#include "projectfile/CustomerDatabase.h"
#include "reports/print/PrintOptionsDlg.h"
#include "reports/proposal/ProposalPrintSettingsDlg.h"
#include "widgets/CalendarPopupDlg.h"

#include <QApplication>
#include <QEventLoop>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

void Settle()
{
    // Twice: a shown window lays itself out, then paints what it laid out.
    QApplication::processEvents();
    QApplication::processEvents();
}

QString Slug(QString text)
{
    text.remove(QLatin1Char('&'));
    QString slug;
    for (const QChar c : text.toLower()) {
        if (c.isLetterOrNumber())
            slug += c;
        else if (!slug.isEmpty() && !slug.endsWith(QLatin1Char('-')))
            slug += QLatin1Char('-');
    }
    while (slug.endsWith(QLatin1Char('-')))
        slug.chop(1);
    return slug;
}

// The dialog as shown, then each further page of its property sheet.
void VisitDialog(const QString& name, QDialog& dialog, const CWindowCatalog::Visit& visit)
{
    dialog.show();
    Settle();
    visit(name, dialog);
    for (QTabWidget* tabs : dialog.findChildren<QTabWidget*>()) {
        if (tabs->window() != &dialog || !tabs->isVisible())
            continue;
        const int first = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == first)
                continue;
            tabs->setCurrentIndex(i);
            Settle();
            visit(name + QLatin1Char('-') + Slug(tabs->tabText(i)), dialog);
        }
        tabs->setCurrentIndex(first);
    }
    dialog.hide();
}

// A command's modal dialog is pictured under the name it was opened for and
// closed as with Cancel; a dialog it opens without one gets its class name.
class CVisitingRunner final : public CDialogRunner {
public:
    explicit CVisitingRunner(const CWindowCatalog::Visit& visit)
        : m_visit(visit)
    {
        InstallDialogRunner(this);
    }
    ~CVisitingRunner() override { InstallDialogRunner(nullptr); }

    // The dialog the command opens first gets the name; with a second name
    // it is accepted, and the dialog it leads to is pictured under that.
    void Expect(const QString& name, const QString& next = QString())
    {
        m_name = name;
        m_next = next;
        m_opened = 0;
    }
    int Opened() const { return m_opened; }

    int Run(QDialog& dialog) override
    {
        const bool first = m_opened == 0;
        QString name = first ? m_name : m_next;
        if (name.isEmpty())
            name = m_name + QLatin1Char('-') + Slug(QString::fromLatin1(dialog.metaObject()->className()).mid(1));
        ++m_opened;
        VisitDialog(name, dialog, m_visit);
        return first && !m_next.isEmpty() ? QDialog::Accepted : QDialog::Rejected;
    }

private:
    const CWindowCatalog::Visit& m_visit;
    QString m_name;
    QString m_next;
    int m_opened = 0;
};

CShape* FirstOf(int (CModelManager::*count)(CModelingLayer*), CShape* (CModelManager::*at)(int, CModelingLayer*))
{
    CModelManager* model = GetModelManager();
    CModelingLayer* layer = model->GetCurrentLayer();
    return (model->*count)(layer) > 0 ? (model->*at)(0, layer) : nullptr;
}

void SelectOnly(CShape* shape)
{
    CModelManager* model = GetModelManager();
    model->ClearSelection();
    if (shape)
        model->Select(shape);
}

void VisitMenu(const QString& name, QMenu& menu, const CWindowCatalog::Visit& visit)
{
    menu.popup(QPoint(40, 40));
    Settle();
    visit(name, menu);
    menu.hide();
}

} // namespace

CWindowCatalog::CWindowCatalog(CMainFrame& frame)
    : m_frame(frame)
{
}

bool CWindowCatalog::OpenProject(const std::string& path)
{
    m_frame.show();
    Settle();
    if (m_frame.OpenProjectFile(path) == 0)
        return false;
    m_frame.Commands().Trigger(TslCmd::kCmdEstimateAutomatic);
    Settle();
    return true;
}

void CWindowCatalog::VisitFrame(const Visit& visit)
{
    Settle();
    visit(QStringLiteral("main-window"), m_frame);
}

QStringList CWindowCatalog::VisitAll(const Visit& visit)
{
    QStringList empty;
    CCommandTable& commands = m_frame.Commands();
    CVisitingRunner runner(visit);

    VisitFrame(visit);
    // The plan itself, without the estimate's colours.
    commands.Trigger(TslCmd::kCmdSwitchMode);
    Settle();
    visit(QStringLiteral("main-window-plan"), m_frame);
    commands.Trigger(TslCmd::kCmdSwitchMode);
    Settle();

    // A contractor keeps a few rooms as templates.
    commands.Trigger(TslCmd::kCmdSelectAll);
    commands.Trigger(TslCmd::kCmdSaveToTemplate);
    GetModelManager()->ClearSelection();
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);

    CTabbedControlBar* panels = m_frame.TaskPanelBar();
    for (int i = 0; i < panels->TabCount(); ++i) {
        panels->SelectTab(i);
        Settle();
        QWidget* bar = i == 0 ? static_cast<QWidget*>(panels) : panels->JoinedBars()[static_cast<size_t>(i - 1)];
        visit(QStringLiteral("panel-") + Slug(bar->windowTitle()), *bar);
    }
    panels->SelectTab(0);
    Settle();

    for (QAction* item : m_frame.menuBar()->actions()) {
        if (QMenu* menu = item->menu())
            VisitMenu(QStringLiteral("menu-") + Slug(item->text()), *menu, visit);
    }

    CShape* room = FirstOf(&CModelManager::GetRoomCount, &CModelManager::GetRoomAt);
    CShape* stairway = FirstOf(&CModelManager::GetStairwayCount, &CModelManager::GetStairwayAt);
    const std::pair<const char*, TslPlanMenu> popups[] = {
        { "popup-room", TslPlanMenu::Room },
        { "popup-wall-section", TslPlanMenu::WallSection },
        { "popup-surface", TslPlanMenu::Surface },
        { "popup-plan-region", TslPlanMenu::PlanRegion },
        { "popup-door-window", TslPlanMenu::DoorWindow },
        { "popup-comment", TslPlanMenu::Comment },
        { "popup-dimension", TslPlanMenu::Dimension },
        { "popup-stairway", TslPlanMenu::Stairway },
        { "popup-empty-space", TslPlanMenu::EmptySpace },
    };
    CMenuMgr* menus = GetMenuMgr();
    for (const auto& [name, kind] : popups) {
        SelectOnly(kind == TslPlanMenu::Stairway ? stairway : kind == TslPlanMenu::EmptySpace ? nullptr : room);
        if (menus->BuildPopupMenu(kind) && menus->GetMenu()) {
            menus->UpdateItems();
            VisitMenu(QString::fromLatin1(name), *menus->GetMenu(), visit);
        } else {
            empty << QString::fromLatin1(name);
        }
    }

    // Commands that open a dialog, with what they work on selected.
    struct Opened {
        const char* name;
        int command;
        CShape* selected;
        const char* next = nullptr;
    };
    const Opened opened[] = {
        { "project-information", TslCmd::kCmdProjectInformation, nullptr },
        { "system-settings", TslCmd::kCmdSystemSettings, nullptr },
        { "customer-database", TslCmd::kCmdCustomerDatabase, nullptr },
        { "material-database", TslCmd::kCmdMaterialDatabaseOnly, nullptr },
        { "tile-editor", TslCmd::kCmdTileEditor, nullptr },
        { "proposal", TslCmd::kCmdProposal, nullptr },
        { "blueprint-scale", TslCmd::kCmdBlueprintScale, nullptr },
        { "find-projects", TslCmd::kCmdSearchProject, nullptr },
        { "report-printing", TslCmd::kCmdReport, nullptr },
        { "print", TslCmd::kCmdFilePrint, nullptr },
        { "print-preview", TslCmd::kCmdPrintPreview, nullptr, "print-preview-pages" },
        { "about", TslCmd::kCmdAbout, nullptr },
        { "software-agreement", TslCmd::kCmdSoftwareAgreement, nullptr },
        { "room-properties", TslCmd::kCmdRoomProperties, room },
        { "areas-perimeters", TslCmd::kCmdAreasPerimeters, room },
        { "set-tile-pattern", TslCmd::kCmdSetTilePattern, room },
        { "stairway-properties", TslCmd::kCmdStairwayProperties, stairway },
        { "stairway-areas-perimeters", TslCmd::kCmdStairwayAreasPerimeters, stairway },
    };
    for (const Opened& entry : opened) {
        SelectOnly(entry.selected);
        commands.UpdateActions();
        runner.Expect(QString::fromLatin1(entry.name), QString::fromLatin1(entry.next));
        commands.Trigger(entry.command);
        Settle();
        if (runner.Opened() == 0)
            empty << QString::fromLatin1(entry.name);
    }
    SelectOnly(nullptr);
    // The wall-layer dialog of a room's walls, as the room's wall page opens it.
    if (auto* walled = dynamic_cast<CRoomShape*>(room); walled && walled->GetWallCount() > 0) {
        std::vector<CWallShape*> walls;
        for (int i = 0; i < walled->GetWallCount(); ++i)
            walls.push_back(walled->GetWallAt(i));
        runner.Expect(QStringLiteral("set-wall-layer"));
        RunSetWallLayerForWalls(walls.data(), static_cast<int>(walls.size()), &m_frame);
    }
    if (runner.Opened() == 0)
        empty << QStringLiteral("set-wall-layer");

    // Dialogs a click in the plan or a button of another dialog opens.
    CCustomer customer;
    CCustomerDatabase* customers = GetCustomerDatabase();
    CCustomer* firstCustomer = customers->GetCount() > 0 ? customers->GetAt(0) : &customer;
    CMaterialDatabase* materials = GetMaterialDatabase();
    CLineItemDatabase* lineItems = GetLineItemDatabase();
    CModelingLayer* layer = GetModelManager()->GetCurrentLayer();
    using Make = std::function<std::unique_ptr<QDialog>()>;
    const std::pair<const char*, Make> made[] = {
        { "room-settings", [&] { return std::make_unique<CRoomSettingsDlg>(&m_frame); } },
        { "hallway-settings", [&] { return std::make_unique<CHallwaySettingsDlg>(&m_frame); } },
        { "closet-settings", [&] { return std::make_unique<CClosetSettingsDlg>(&m_frame); } },
        { "landing-settings", [&] { return std::make_unique<CLandingSettingsDlg>(&m_frame); } },
        { "circle-room-settings", [&] { return std::make_unique<CCircleRoomSettingsDlg>(&m_frame); } },
        { "stairway-settings", [&] { return std::make_unique<CStairwaySettingsDlg>(&m_frame); } },
        { "door-settings", [&] { return std::make_unique<CDoorSettingsDlg>(nullptr, &m_frame); } },
        { "window-settings", [&] { return std::make_unique<CWindowSettingsDlg>(nullptr, &m_frame); } },
        { "comment-settings", [&] { return std::make_unique<CCommentSettingsDlg>(&m_frame); } },
        { "layout-direction", [&] { return std::make_unique<CLayoutDirectionDlg>(&m_frame); } },
        { "rotate-shape", [&] { return std::make_unique<CRotateShapeDlg>(&m_frame); } },
        { "steps-per-break", [&] { return std::make_unique<CStepsPerBreakDlg>(&m_frame); } },
        { "image-scale", [&] { return std::make_unique<CImageScaleSettingsDlg>(&m_frame); } },
        { "angle-dimension-scale", [&] { return std::make_unique<CAngleDimScaleDlg>(&m_frame); } },
        { "layer-settings", [&] { return std::make_unique<CLayerSettingsDlg>(layer, &m_frame); } },
        { "material-edit",
            [&] { return std::make_unique<CMaterialEditDlg>(materials->GetCount() > 0 ? materials->GetAt(0) : nullptr, &m_frame); } },
        { "line-item-edit",
            [&] { return std::make_unique<CLineItemEditDlg>(lineItems->GetCount() > 0 ? lineItems->GetAt(0) : nullptr, &m_frame); } },
        { "customer-info", [&] { return std::make_unique<CCustomerInfoDlg>(firstCustomer, &m_frame); } },
        { "proposal-print-settings", [&] { return std::make_unique<CProposalPrintSettingsDlg>(0, &m_frame); } },
        { "print-options", [&] { return std::make_unique<CPrintOptionsDlg>(&m_frame); } },
        { "calendar", [&] { return std::make_unique<CCalendarPopupDlg>(&m_frame); } },
        { "save-as", [&] { return std::make_unique<CSaveAsDlg>(QStringLiteral("SampleHouse.tsl"), true, &m_frame); } },
        { "project-upload", [&] { return std::make_unique<CProjectUploadDlg>(true, &m_frame); } },
        { "quick-start-guide", [&] { return std::make_unique<CQuickStartGuideDlg>(&m_frame); } },
        { "network-consent", [&] { return std::make_unique<CNetworkConsentDlg>(&m_frame); } },
    };
    for (const auto& [name, make] : made) {
        std::unique_ptr<QDialog> dialog = make();
        runner.Expect(QString::fromLatin1(name));
        VisitDialog(QString::fromLatin1(name), *dialog, visit);
    }
    Settle();
    return empty;
}
