#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/HandleCommandHost.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEngine.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/ShapeFactory.h"
#include "app/MainFrame.h"
#include "core/AppFolders.h"
#include "materials/LineItemTypes.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "platform/qt/QtPlatform.h"
#include "projectfile/CustomerDatabaseXml.h"
#include "projectfile/ModelManagerStore.h"
#include "projectfile/ModelPlanSource.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ResourceTable.h"
#include "projectfile/SystemSettingXml.h"
#include "projectfile/TileEditorXml.h"
#include "reports/proposal/ProposalBuilder.h"

#include <QApplication>
#include <QStringList>

#include <clocale>
#include <exception>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt switches the C library to the user's locale; numbers in files and
    // texts are always read and printed the C way.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Tessaline"));
    QApplication::setOrganizationName(QStringLiteral("Tessaline"));
    InstallQtPlatform();
    InstallModelPlanSource();
    InstallBuiltInResources();
    InitAppFolders();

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
    // The first change after a project was opened re-estimates it even while
    // automatic estimating is off; the estimator clears the flag itself, so
    // the end of the open (which arrives before the first change) leaves it.
    // A loaded proposal with lines is kept; a save rebuilds one that is not.
    hooks.setProposalPresent = [](int present) { SetKeepProposalFlag(present); };
    hooks.refreshProposal = [] { RefreshCurrentProposal(); };
    hooks.setOpening = [](int flag) {
        if (flag != 0)
            SetProjectOpenedFlag(1);
    };

    // The user's files are read before the frame shows anything that
    // depends on them, and written back once it has closed.
    InstallModelManagerStore();
    LoadSystemSettingFile(GetSystemSettingFilePath());
    LoadTilePatternFile(GetAppDataPath(kAppDataTilePattern));
    LoadCustomerDatabaseFile(GetCustomerDatabaseFilePath());

    CMainFrame frame;
    frame.show();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        frame.OpenProjectFile(arguments.at(1).toStdString());
    const int result = QApplication::exec();

    SaveSystemSettingFile(GetSystemSettingFilePath());
    // A failed write leaves the previous file whole (every write goes
    // through a temporary file); the user is told.
    try {
        SaveTilePatternFile(GetAppDataPath(kAppDataTilePattern));
    } catch (const std::exception&) {
        GetMessageHelper()->Warning(41603u);
    }
    try {
        SaveCustomerDatabaseFile(GetCustomerDatabaseFilePath());
    } catch (const std::exception& error) {
        GetMessageHelper()->ShowText(error.what(), kWarningCaptionId, MB_ICONEXCLAMATION);
    }
    return result;
}
