#include "projectfile/ProjectFile.h"

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/document/LayerNameList.h"
#include "TslModel/document/ViewFlags.h"
#include "core/StringTable.h"
#include "core/SystemSetting.h"
#include "materials/MaterialDatabase.h"
#include "materials/TilePatternRegistry.h"
#include "platform/FileDialog.h"
#include "platform/GuidGenerator.h"
#include "platform/MainFrameRefresh.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "platform/ProgressReporter.h"
#include "projectfile/DiagramImageList.h"
#include "projectfile/DiagramXml.h"
#include "projectfile/TakeoffImageFiles.h"
#include "projectfile/FlrImporter.h"
#include "projectfile/MaterialIds.h"
#include "projectfile/MaterialXml.h"
#include "projectfile/ModelingXml.h"
#include "projectfile/ProjectAttachments.h"
#include "projectfile/ProjectInfo.h"
#include "projectfile/ProjectInfoXml.h"
#include "projectfile/ProjectSettingXml.h"
#include "projectfile/ProjectState.h"
#include "projectfile/Proposal.h"
#include "projectfile/ProposalXml.h"
#include "projectfile/ReportSectionWriter.h"
#include "projectfile/RoomModelXml.h"
#include "projectfile/TileEditorXml.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/FileException.h"
#include "projectfile/xml/TextException.h"
#include "projectfile/xml/XMLFormatList.h"
#include "projectfile/xml/XMLReader.h"
#include "projectfile/xml/XMLWriter.h"

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>

namespace {

constexpr unsigned int kAskSave = 41449u;
constexpr unsigned int kMainFloor = 41500u;
constexpr unsigned int kReadOnlyChosen = 41813u;
constexpr unsigned int kOpenFailedBefore = 41833u;
constexpr unsigned int kOpenFailedAfter = 41834u;
constexpr unsigned int kReadOnlyFile = 32888u;

// Where the open project's file lies and how it is named: what an open that
// does not go through must give back.
struct ProjectPlace {
    std::string path;
    std::string folder;
    std::string savedName;
    std::string projectId;
    int modified = 0;

    static ProjectPlace Current()
    {
        return ProjectPlace { GetProjectPath(), GetProjectFolder(), GetSavedProjectName(), GetProjectId(),
            IsProjectModified() };
    }
    void Restore() const
    {
        if (path.empty())
            ResetProjectPath();
        else
            SetProjectPath(path);
        SetSavedProjectName(savedName);
        SetProjectId(projectId);
        SetProjectModified(modified);
    }
};

CProgressPlatform* Progress()
{
    return ProgressPlatformSlot::Get();
}

void ProgressText(const char* text)
{
    if (CProgressPlatform* progress = Progress())
        progress->SetText(text);
}

void ProgressStep()
{
    if (CProgressPlatform* progress = Progress())
        progress->StepIt();
}

void ProgressEnd()
{
    if (CProgressPlatform* progress = Progress())
        progress->End();
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool EndsWithNoCase(const std::string& text, const std::string& end)
{
    if (text.size() < end.size())
        return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
        const auto a = static_cast<unsigned char>(text[text.size() - end.size() + i]);
        const auto b = static_cast<unsigned char>(end[i]);
        if (std::tolower(a) != std::tolower(b))
            return false;
    }
    return true;
}

std::string WithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

void RefreshFrame()
{
    GetLayerNameList()->RefreshLayerTabs();
    if (CMainFrameRefresh* frame = MainFrameRefreshSlot::Get()) {
        frame->RefreshLayerTabs();
        frame->FillMaterialCombo();
    }
}

void SetFrameTitle(const std::string& title)
{
    if (CMainFrameRefresh* frame = MainFrameRefreshSlot::Get())
        frame->SetFrameTitle(title);
}

bool ModelIsEmpty()
{
    CModelingStore* store = GetModelingStore();
    return !store || store->IsEmpty();
}

bool SavePromptHandledByFrame()
{
    CMainFrameRefresh* frame = MainFrameRefreshSlot::Get();
    return frame && frame->HandlesSavePrompt();
}

// A path relative to the working folder made absolute while that folder is
// the one meant: the project's folder is its own file's folder, where its
// images are kept and emptied, whatever the working folder is later.
std::string AbsoluteProjectPath(const std::string& path)
{
    if (path.empty() || path.front() == '/')
        return path;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

// Asks for the file (without a path), takes it as the project path and
// offers to save the modified project first. 1 to go on; 0 with the previous
// path and folder back.
int PrepareOpen(const std::string& kind, const std::string& givenPath, const ProjectPlace& previous)
{
    std::string path = givenPath;
    if (path.empty()) {
        CFileDialogPlatform* dialog = FileDialogSlot::Get();
        std::string upper = kind;
        for (char& c : upper)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const std::string filter = upper + " Files (*." + kind + ")|*." + kind + "|All Files (*.*)|*.*||";
        std::string folder = GetSystemSetting()->GetProjectHomeDir();
        if (!dialog || !dialog->AskOpenPath(filter, "." + kind, WithSlash(folder), &path))
            return 0;
    }
    path = AbsoluteProjectPath(path);
    SetProjectPath(path);

    if (IsProjectModified() && !ModelIsEmpty() && !SavePromptHandledByFrame()) {
        const int answer
            = GetMessageHelper()->Show(kAskSave, kWarningCaptionId, MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL || answer == 0) {
            previous.Restore();
            return 0;
        }
        if (answer == IDYES) {
            previous.Restore();
            // Opening over a project whose save did not happen would lose it.
            if (SaveProjectForPrompt() != kSaveDone)
                return 0;
            SetProjectPath(path);
        }
    }
    return 1;
}

void ReadModelingLayersAndShapes(const CTagList* modeling)
{
    CModelingStore* store = GetModelingStore();
    ReadModelingXml(modeling, store);
    if (store != nullptr)
        store->ReportPlanReplaced();
}

// The root of a parsed project file; throws 41448 when there is none or it
// holds nothing.
const CTagList* ProjectRoot(const CXMLFormatList& document)
{
    const CTagList* project = document.FindByName("project");
    if (!project || !project->GetChildList() || project->GetChildList()->GetCount() == 0)
        ThrowTextException(41448u);
    return project;
}

// A fresh project of one floor: what is left when not even the previous
// project could be read back.
void StartFreshProject()
{
    ClearProject(0);
    GetLayerNameList()->AddLayer(GetTslString(kMainFloor), 1, 1);
    GetLayerNameList()->SelectLayer(GetTslString(kMainFloor));
    ResetProjectPath();
    SetProjectId(std::string());
    RefreshFrame();
    SetFrameTitle(GetProjectFileName());
    SetProjectModified(0);
}

bool IsReadOnlyFile(const std::string& path)
{
    // The owner's write permission stands for the read-only attribute, as
    // the writer tests it; asking access() would let the super-user through.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    return !error && std::filesystem::exists(status)
        && (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

// The save-as step: asks for the file name. kSaveDone with the chosen path
// as the project path, kSaveCancelled, or kSaveReadOnly.
int AskSaveName(int saveAsMode)
{
    if (!saveAsMode) {
        if (GetSavedProjectName() == GetDefaultProjectName())
            return kSaveDone;
        // A project that has its file is saved there without asking.
        if (HasSavedProjectName() && !GetProjectPath().empty())
            return kSaveDone;
    }
    std::string folder = GetProjectFolder();
    if (folder.empty())
        folder = GetSystemSetting()->GetProjectHomeDir();
    if (folder.empty())
        folder = GetDefaultProjectFolder();
    folder = WithSlash(folder);

    std::string name;
    if (HasImportedProjectName())
        name = GetImportedProjectName();
    else if (saveAsMode)
        name = FileTitle(GetProjectFileName());
    else if (HasSavedProjectName())
        name = GetSavedProjectName();
    if (name.empty())
        name = GetDefaultProjectName();
    if (name.empty())
        name = GetTslString(41614u);
    name += ".tsl";

    CFileDialogPlatform* dialog = FileDialogSlot::Get();
    std::string chosen;
    if (!dialog || !dialog->AskSavePath("TSL Files (*.tsl)|*.tsl||", ".tsl", folder, name, &chosen))
        return kSaveCancelled;
    if (!EndsWithNoCase(chosen, ".tsl"))
        chosen += ".tsl";
    if (IsReadOnlyFile(chosen))
        return kSaveReadOnly;
    SetProjectPath(chosen);
    SetSavedProjectName(FileTitle(chosen));
    return kSaveDone;
}

// The folder of this project's exported images, emptied of the files of the
// previous save. Only a folder inside the project's own folder is ever
// emptied, and only of plain files.
std::string PrepareDiagramFolder()
{
    const std::string diagram = GetProjectDiagramFolder();
    if (diagram.empty())
        return std::string();
    namespace fs = std::filesystem;
    const fs::path folder(diagram);
    std::error_code error;
    fs::create_directories(folder, error);
    const fs::path canonicalProject = fs::weakly_canonical(GetProjectFolder(), error);
    const fs::path canonicalFolder = fs::weakly_canonical(folder, error);
    if (error || canonicalFolder.parent_path().parent_path() != canonicalProject)
        return std::string();
    for (const fs::directory_entry& entry : fs::directory_iterator(canonicalFolder, error)) {
        if (entry.is_regular_file(error) && !entry.is_symlink(error))
            fs::remove(entry.path(), error);
    }
    return folder.string() + "/";
}

int SaveProjectOnce(const std::string& path, int saveAsMode, int extra);

} // namespace

int SaveProjectForPrompt()
{
    const CProjectFileHooks& hooks = GetProjectFileHooks();
    return hooks.saveForPrompt ? hooks.saveForPrompt() : SaveProject(std::string());
}

CProjectFileHooks& GetProjectFileHooks()
{
    static CProjectFileHooks hooks;
    return hooks;
}

std::string GetDefaultProjectFolder()
{
    static const std::string folder = [] {
        const std::string made = GetDefaultProjectHomeDir();
        return made.empty() ? std::string() : WithSlash(made);
    }();
    return folder;
}

void ShowOpenProjectError(const std::string& fileName)
{
    GetMessageHelper()->ShowText(GetTslString(kOpenFailedBefore) + fileName + GetTslString(kOpenFailedAfter),
        kWarningCaptionId, MB_ICONEXCLAMATION);
}

void SetImportedProjectPath(const std::string& path)
{
    // A name the project got from an earlier import is its name too: a second
    // takeoff image must not rename it.
    if (HasSavedProjectName() || HasImportedProjectName())
        return;
    const std::string name = GetFileNameFromPath(path);
    const std::string title = name.substr(0, name.find('.'));
    SetImportedProjectName(title);
    SetProjectPath(title);
    SetFrameTitle(title);
}

void ClearProject(int keepTilePatterns)
{
    BeginProjectGeneration();
    CChangeNotifier* notifier = GetChangeNotifier();
    const int previous = notifier->EnableNotifications(0);
    CProjectFileHooks& hooks = GetProjectFileHooks();
    if (hooks.clearUndo)
        hooks.clearUndo();
    if (CModelingStore* store = GetModelingStore())
        store->ClearShapes();
    if (hooks.clearLayoutCache)
        hooks.clearLayoutCache();
    CLayerNameList* layers = GetLayerNameList();
    while (layers->GetCount() > 0) {
        std::string name;
        int visible = 0;
        int enabled = 0;
        layers->GetAt(layers->GetCount() - 1, &name, &visible, &enabled);
        if (!layers->RemoveLayer(name))
            break;
    }
    ClearKeptModels();
    ResetCurrentProposal();
    if (!keepTilePatterns)
        GetTilePatternRegistry()->RemoveProjectPatterns();
    GetProjectInfo()->Clear();
    GetProjectAttachments()->Clear();
    notifier->EnableNotifications(previous ? previous : 1);
    SetProjectModified(0);
}

int ValidateProjectXml(const CTagList* project)
{
    if (!project)
        return 0;
    int count = 0;
    if (const CTagList* modeling = project->FindChild("modeling")) {
        for (int i = 0; const CTagList* layer = modeling->FindChild("modelinglayer", i); ++i)
            count += layer->CountChildren("model");
    }
    for (const char* name : { "projectinfo", "projectsetting", "material", "tile_editor", "proposal",
             "customerdatabase", "diagram" })
        count += project->CountChildren(name);
    return count;
}

namespace {

// A room's floor, ceiling and plain walls, most of a plan's nodes, written
// straight to their text for as long as the sections are written: every caller writes
// the list to a file or a text, and reads nothing of it.
class SurfacesAsText {
public:
    SurfacesAsText() { WriteRoomSurfacesAsText(true); }
    ~SurfacesAsText() { WriteRoomSurfacesAsText(false); }
    SurfacesAsText(const SurfacesAsText&) = delete;
    SurfacesAsText& operator=(const SurfacesAsText&) = delete;
};

} // namespace

void WriteProjectSections(CXMLFormatList* list)
{
    const SurfacesAsText surfaces;
    ResetMaterialToId();
    auto append = [list](CTagList* node) {
        if (node)
            list->AddTail(node);
    };
    append(WriteProjectInfoXml(GetProjectInfo()));
    append(WriteModelingXml(GetModelingStore()));
    if (GetProjectFileHooks().refreshProposal)
        GetProjectFileHooks().refreshProposal();
    append(WriteProposalXml(GetCurrentProposal()));
    {
        CReportSectionWriter report;
        append(report.WriteReportXml());
    }
    append(WriteMaterialListXml(GetMaterialDatabase()));
    append(WriteTileEditorXml(GetTilePatternRegistry(), 0));
    append(WriteProjectSettingXml(GetViewFlags()));
    append(WriteDiagramXml(GetSavedDiagramList()));
    append(WriteAttachmentXml(GetProjectAttachments()));
}

void ReadProjectSections(const CTagList* project)
{
    ClearProjectFileIdMaps();
    ProgressText("Loading project information");
    ReadProjectInfoXml(GetProjectInfo(), project->FindChild("projectinfo"));
    ProgressStep();
    ProgressText("Loading project setting");
    ReadProjectSettingXml(GetViewFlags(), project->FindChild("projectsetting"));
    ProgressStep();
    ProgressText("Loading materials");
    ReadMaterialListXml(GetMaterialDatabase(), project->FindChild("material"));
    ProgressStep();
    ProgressText("Loading tile patterns");
    ReadTileEditorXml(GetTilePatternRegistry(), project->FindChild("tile_editor"), 0);
    ProgressStep();
    ProgressText("Loading proposal");
    ReadProposalXml(GetCurrentProposal(), project->FindChild("proposal"));
    ProgressStep();
    if (GetProjectFileHooks().setProposalPresent)
        GetProjectFileHooks().setProposalPresent(GetCurrentProposal()->GetItemCount() > 0 ? 1 : 0);
    ReadModelingLayersAndShapes(project->FindChild("modeling"));
    ProgressText("Loading diagram");
    ReadDiagramXml(GetLoadedDiagramList(), project->FindChild("diagram"));
    ProgressStep();
    ReadAttachmentXml(GetProjectAttachments(), project->FindChild("attachment"));
}

int LoadProjectXml(const std::string& path, void* source, void* sourceExtra)
{
    (void)source;
    (void)sourceExtra;
    const ProjectPlace previous = ProjectPlace::Current();
    if (!PrepareOpen("tsl", path, previous))
        return 0;
    const std::string fileName = GetFileNameFromPath(GetProjectFileName());

    if (CProgressPlatform* progress = Progress())
        progress->Enable(true);
    // The whole file is read and checked before anything of the open project
    // changes, so a damaged file costs nothing.
    CXMLFormatList document;
    const CTagList* project = nullptr;
    try {
        CXMLReader reader(GetProjectPath(), document);
        project = ProjectRoot(document);
    } catch (const std::exception&) {
        ProgressEnd();
        ShowOpenProjectError(fileName);
        previous.Restore();
        return 0;
    }
    const std::string newPath = GetProjectPath();

    // A copy of the open project, read back should a section of the new file
    // fail after the project was cleared.
    CXMLFormatList backupDocument;
    {
        CXMLFormatList backup;
        WriteProjectSections(&backup);
        CXMLReader::ReadText("<project>" + CXMLWriter::Format(backup) + "</project>", backupDocument);
    }
    const std::string previousDiagramId = GetLoadedDiagramList()->GetProjectId();

    std::string id = project->GetAttribute("id").str();
    if (id.empty())
        id = project->GetAttribute("uid").str();

    try {
        ClearProject(0);
        GetLoadedDiagramList()->Clear();
        GetLoadedDiagramList()->SetProjectId(id);
        if (CProgressPlatform* progress = Progress()) {
            progress->SetRange(0, ValidateProjectXml(project));
            progress->SetStep(1);
        }
        ReadProjectSections(project);
    } catch (const std::exception&) {
        ProgressEnd();
        ShowOpenProjectError(fileName);
        try {
            ClearProject(0);
            GetLoadedDiagramList()->Clear();
            GetLoadedDiagramList()->SetProjectId(previousDiagramId);
            ReadProjectSections(backupDocument.FindByName("project"));
            previous.Restore();
            RefreshFrame();
        } catch (const std::exception&) {
            StartFreshProject();
        }
        return 0;
    }

    SetProjectPath(newPath);
    SetSavedProjectName(FileTitle(newPath));
    SetProjectId(id);
    RefreshFrame();
    SetProjectModified(0);
    ProgressEnd();
    return 1;
}

int ImportFlrFile(const std::string& path)
{
    const ProjectPlace previous = ProjectPlace::Current();
    if (!PrepareOpen("flr", path, previous))
        return 0;
    const std::string filePath = GetProjectPath();
    std::string first;
    {
        std::ifstream in(filePath, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            const std::size_t start = line.find_first_not_of(" \t\r\n");
            if (start != std::string::npos) {
                first = line.substr(start);
                break;
            }
        }
    }
    int result = 0;
    if (!first.empty() && first[0] == '<') {
        result = ImportFlrXml(filePath);
    } else {
        CFlrImporter importer(filePath);
        result = importer.Import();
    }
    if (!result) {
        ShowOpenProjectError(GetFileNameFromPath(filePath));
        previous.Restore();
        return 0;
    }
    SetImportedProjectPath(filePath);
    SetProjectModified(0);
    return result;
}

int OpenProject(const std::string& path, void* source, void* sourceExtra)
{
    ClearImportedProjectName();
    int result = 0;
    if (path.empty() || path == ".tsl") {
        result = LoadProjectXml(std::string(), source, sourceExtra);
    } else if (EndsWith(path, ".tsl")) {
        result = LoadProjectXml(path, source, sourceExtra);
    } else if (EndsWith(path, ".flr")) {
        result = ImportFlrFile(path);
    } else {
        ShowOpenProjectError(GetFileNameFromPath(path));
    }
    if (result && !EndsWith(path, ".flr"))
        SetFrameTitle(GetFileNameFromPath(GetProjectFileName()));
    return result;
}

namespace {

int SaveProjectOnce(const std::string& path, int saveAsMode, int extra)
{
    (void)extra;
    if (path.empty()) {
        const int asked = AskSaveName(saveAsMode);
        if (asked == kSaveCancelled)
            return kSaveCancelled;
        if (asked == kSaveReadOnly) {
            GetMessageHelper()->Notify(kReadOnlyChosen);
            return kSaveCancelled;
        }
    } else {
        SetProjectPath(AbsoluteProjectPath(path));
        SetSavedProjectName(FileTitle(path));
    }

    if (CProgressPlatform* progress = Progress()) {
        progress->Enable(true);
        progress->SetText("Preparing for saving project");
    }
    std::string id = saveAsMode ? std::string() : GetLoadedDiagramList()->GetProjectId();
    if (id.empty())
        id = GetProjectId();
    if (saveAsMode || id.empty()) {
        id = GetGuidGenerator()->GetGuidText();
        GetLoadedDiagramList()->Clear();
        GetLoadedDiagramList()->SetProjectId(id);
    }
    SetProjectId(id);
    GetSavedDiagramList()->SetFolder(PrepareDiagramFolder());
    GetSavedDiagramList()->SetProjectId(id);
    SaveTakeoffImageFiles(GetModelingStore(), GetLayerNameList()->GetCount(), GetProjectTakeoffFolder());

    CXMLFormatList document;
    WriteProjectSections(&document);
    CXMLWriter writer(GetProjectFileName());
    writer.SetDocumentId(id);
    writer.WriteDocument(document, true);
    SetProjectModified(0);
    ProgressEnd();
    return kSaveDone;
}

} // namespace

namespace {

// The place could not be written (the file is read-only, or its folder or
// file system is): the user is told why, then asked for another name; a
// cancel brings the old place back.
int SaveElsewhere(const std::string& why, const ProjectPlace& previous, int saveAsMode, int extra)
{
    GetMessageHelper()->ShowText(why, kWarningCaptionId, MB_ICONEXCLAMATION);
    ResetProjectPath();
    const int again = SaveProject(std::string(), saveAsMode, extra);
    if (again != kSaveDone) {
        previous.Restore();
        SetProjectModified(1);
    }
    return again;
}

} // namespace

int SaveProject(const std::string& path, int saveAsMode, int extra)
{
    const ProjectPlace previous = ProjectPlace::Current();
    try {
        return SaveProjectOnce(path, saveAsMode, extra);
    } catch (const CTextException& error) {
        ProgressEnd();
        if (error.GetId() == kReadOnlyFile)
            return SaveElsewhere(error.GetText(), previous, saveAsMode, extra);
        GetMessageHelper()->ShowText(error.GetText(), kWarningCaptionId, MB_ICONEXCLAMATION);
    } catch (const CFileException& error) {
        ProgressEnd();
        if (error.GetError() == EROFS || error.GetError() == EACCES || error.GetError() == EPERM)
            return SaveElsewhere(error.what(), previous, saveAsMode, extra);
        GetMessageHelper()->ShowText(error.what(), kWarningCaptionId, MB_ICONEXCLAMATION);
    } catch (const std::exception& error) {
        ProgressEnd();
        GetMessageHelper()->ShowText(error.what(), kWarningCaptionId, MB_ICONEXCLAMATION);
    }
    // The file was not written: the next save asks for a place, and the
    // changes still count as unsaved.
    ResetProjectPath();
    SetProjectId(previous.projectId);
    SetProjectModified(1);
    return kSaveCancelled;
}

void SaveProjectAs()
{
    SetProjectId(std::string());
    SaveProject(std::string(), 1, 0);
}
