#include "FloorPlan/Actions/NewProjectCommand.h"

#include "FloorPlan/State/StateDrawMgr.h"
#include "TslModel/document/LayerNameList.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/notify/ChangeNotifier.h"
#include "core/StringTable.h"
#include "platform/GuidGenerator.h"
#include "platform/MainFrameRefresh.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "projectfile/DiagramImageList.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectInfo.h"
#include "projectfile/ProjectState.h"

#include <utility>

namespace {

constexpr unsigned int kAskSaveId = 41449u; // "Do you want to save the current project?"
constexpr unsigned int kMainFloorId = 41500u; // "Main Floor"

} // namespace

CNewProjectCommand::CNewProjectCommand(std::function<void()> invalidate)
    : m_invalidate(std::move(invalidate))
{
}

bool CNewProjectCommand::Run()
{
    if (IsProjectModified()) {
        const int answer = GetMessageHelper()->Show(kAskSaveId, kWarningCaptionId, MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL || answer == 0)
            return false;
        if (answer == IDYES && SaveProjectForPrompt() == kSaveCancelled)
            return false;
    }
    CDiagramImageList* diagrams = GetLoadedDiagramList();
    diagrams->Clear();
    diagrams->SetProjectId(GetGuidGenerator()->GetGuidText());
    // The user's own tile patterns stay; the project's go with it.
    ClearProject(0);
    GetChangeNotifier()->Notify(GetModelManager()->GetHubSubject(), 2, 1);
    GetStateDrawMgr()->FinishState();
    ResetProjectPath();
    ClearImportedProjectName();

    const std::string mainFloor = GetTslString(kMainFloorId);
    GetLayerNameList()->AddLayer(mainFloor, 1, 1);
    GetLayerNameList()->SelectLayer(mainFloor);
    CMainFrameRefresh* frame = MainFrameRefreshSlot::Get();
    if (frame != nullptr)
        frame->RefreshLayerTabs();
    GetProjectInfo()->Clear();
    if (frame != nullptr)
        frame->SetFrameTitle(GetProjectFileName());
    SetProjectModified(0);
    GetViewFlags()->SetEstimateState(0);
    m_invalidate();
    return true;
}
