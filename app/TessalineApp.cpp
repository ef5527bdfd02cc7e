#include "app/TessalineApp.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/HandleCommandHost.h"
#include "FloorPlan/Dialogs/LayoutDirectionDlg.h"
#include "FloorPlan/Dialogs/SetWallLayerDlg.h"
#include "FloorPlan/Print/DefaultPaper.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEngine.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/plan/ShapeFactory.h"
#include "app/AccountSave.h"
#include "app/CommandLine.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/NetworkConsentDlg.h"
#include "app/Profile.h"
#include "app/SingleInstance.h"
#include "app/TessalineDoc.h"
#include "core/ActivityLog.h"
#include "dialogs/room/RoomWallPage.h"
#include "materials/LineItemTypes.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "platform/qt/QtPlatform.h"
#include "projectfile/ModelManagerStore.h"
#include "projectfile/ModelPlanSource.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectState.h"
#include "projectfile/ResourceTable.h"
#include "reports/proposal/ProposalBuilder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QPageLayout>
#include <QPrinter>
#include <QTimer>

#include <cstdio>

namespace {

QString CommandLineFile(const QStringList& arguments)
{
    return CCommandLine(arguments).FirstFile();
}

} // namespace

void BindEngineLayers()
{
    static bool bound = false;
    if (bound)
        return;
    bound = true;
    InstallModelPlanSource();
    InstallBuiltInResources();
    // The layout engine and the edit commands join the model before any
    // project is read. Opening or clearing a project destroys the shapes the
    // undo history and the layout cache point at, so both are emptied with it.
    InitLayoutEngine(GetModelManager(), GetShapeFactory());
    // Line items priced with doors and windows by the opening perimeter take
    // their quantity from the model, which asks the line item's basis here.
    GetModelManager()->SetQuantityBasisReader([](CLineItem* item) { return GetQuantityBasisIndex(item); });
    GetLayoutEstimator();
    InstallHandleCommandHost();
    CProjectFileHooks& hooks = GetProjectFileHooks();
    hooks.clearUndo = [] { GetCommandManager()->Clear(); };
    hooks.clearLayoutCache = [] { GetLayoutCache()->RemoveAll(); };
    // A loaded proposal with lines is kept; a save rebuilds one that is not.
    hooks.setProposalPresent = [](int present) { SetKeepProposalFlag(present); };
    hooks.refreshProposal = [] { RefreshCurrentProposal(); };
    // A project from the online account is saved back into it, and the
    // question waits for the outcome: a failed save keeps the project open.
    hooks.saveForPrompt = [] { return SaveOrUploadProject(true); };
    InstallModelManagerStore();
    RegisterLayoutDirectionCommand();
    CRoomWallPage::SetWallLayerDialog([](CWallShape** walls, int count) {
        return RunSetWallLayerForWalls(walls, count, QApplication::activeModalWidget());
    });
}

CTessalineApp::CTessalineApp() = default;

CTessalineApp::~CTessalineApp()
{
    m_updateCheck.Stop();
}

bool CTessalineApp::ActivateRunningInstance(const QStringList& arguments)
{
    const QString file = CommandLineFile(arguments);
    if (CSingleInstance::HandOver(file))
        return false;
    m_instance = std::make_unique<CSingleInstance>();
    if (m_instance->Listen())
        return true;
    // Another copy started at the same moment and won the socket.
    CSingleInstance::HandOver(file);
    m_instance.reset();
    return false;
}

bool CTessalineApp::InitInstance(const QStringList& arguments)
{
    if (!ActivateRunningInstance(arguments))
        return false;
    GetActivityLog()->WriteEntry(kLogProgramStart, ProfileName().toStdString());
    QCoreApplication::setOrganizationName(ProfileOrganization());
    InstallQtPlatform();
    BindEngineLayers();
    // The desktop matches the window to its menu entry by the desktop file's
    // name and shows the theme's icon, installed beside the program.
    QGuiApplication::setDesktopFileName(QStringLiteral("tessaline"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("tessaline"), QIcon(QStringLiteral(":/icons/tessaline.svg"))));

    m_frame = std::make_unique<CMainFrame>();
    connect(m_instance.get(), &CSingleInstance::Activated, m_frame.get(),
        [frame = m_frame.get()](const QString& path) { frame->OpenHandedOverFile(path); });
    m_frame->Document().OnNewDocument();
    m_frame->show();

    CMainFrame* frame = m_frame.get();
    // Over the shown window: the first start asks before anything connects
    // out, and without a yes nothing does.
    QTimer::singleShot(0, frame, [this, frame] {
        if (CNetworkConsentDlg::AskOnce(frame) && IsUpdateCheckAtStartup())
            m_updateCheck.Start(frame, [frame] { frame->Commands().Trigger(TslCmd::kCmdProductUpdate); });
    });
    SetLandscapePrinting();

    QString file = CommandLineFile(arguments);
    frame->ShowQuickStartGuide(!file.isEmpty());
    if (!file.isEmpty() && !QFileInfo::exists(file)) {
        // Said as it is, on the terminal and in the window, rather than
        // as a file the program cannot read.
        const QString text = QStringLiteral("The file \"%1\" does not exist.").arg(file);
        std::fprintf(stderr, "tessaline: %s\n", text.toLocal8Bit().constData());
        QTimer::singleShot(0, frame,
            [text] { GetMessageHelper()->ShowText(text.toStdString(), kWarningCaptionId, MB_ICONEXCLAMATION); });
        file.clear();
    }
    if (!file.isEmpty()) {
        // Once the window has its size, so that the whole plan fits in it.
        QTimer::singleShot(0, frame, [frame, file] {
            if (frame->OpenProjectFile(file.toStdString()) != 0)
                frame->UpdateTitle(CTessalineDoc::FileTitleOf(QString::fromStdString(GetProjectFileName())));
        });
    }
    return true;
}

int CTessalineApp::ExitInstance()
{
    GetActivityLog()->WriteEntry(kLogProgramEnd, std::string());
    // Stopped and waited for, never killed: it may be inside the network
    // library, and it posts to the frame.
    m_updateCheck.Stop();
    m_frame.reset();
    m_instance.reset();
    return 0;
}

namespace {
QString g_helpFilePath;
}

QString GetHelpFilePath()
{
    if (!g_helpFilePath.isEmpty())
        return g_helpFilePath;
    // Installed beside the program; the build tree keeps the same layout
    // (the build copies the pages there). A program run from anywhere else,
    // a test for one, finds the pages of the source tree it was built from.
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .absoluteFilePath(QStringLiteral("../share/tessaline/help/index.html"));
    if (QFileInfo::exists(installed))
        return installed;
    const QString source = QStringLiteral(TSL_SOURCE_HELP_DIR "/index.html");
    return QFileInfo::exists(source) ? source : installed;
}

void SetHelpFilePath(const QString& path)
{
    g_helpFilePath = path;
}

QPrinter* GetAppPrinter()
{
    static QPrinter* printer = [] {
        static QPrinter made;
        CDefaultPaper::Apply(&made);
        return &made;
    }();
    return printer;
}

void SetPrinterOrientation(int orientation)
{
    if (orientation == 1)
        GetAppPrinter()->setPageOrientation(QPageLayout::Portrait);
    else if (orientation == 2)
        GetAppPrinter()->setPageOrientation(QPageLayout::Landscape);
}

void SetLandscapePrinting()
{
    SetPrinterOrientation(2);
}
