#pragma once

#include <functional>
#include <string>

class CTagList;
class CXMLFormatList;

// The project file (".tsl") as a whole and the sequences that open, save,
// import and clear the open project (docs/project-file.md). The root element
// "project" holds the sections projectinfo, modeling, proposal, report,
// material, tile_editor, projectsetting, diagram and attachment, written in
// that order and found on load by name. User-interface thread only: the
// sequences show their own dialogs and messages.
//
// A failed open or import leaves the open project as it was: the new file is
// read whole before anything is cleared, and when one of its sections fails
// the previous project is read back from a copy taken before it was cleared.
// Every save goes through a temporary file and a rename.

// What the project files need of the layers above them (the command manager,
// the layout estimator, the application's flags). The program installs them
// at start-up; a hook left empty does nothing.
struct CProjectFileHooks {
    std::function<void()> clearUndo; // empties the undo and redo stacks
    // The layout's pieces point into the plan being cleared: emptied with it,
    // before anything can paint them.
    std::function<void()> clearLayoutCache;
    std::function<void(int)> setProposalPresent;
    // Brings the project's proposal up to date with the estimate before it
    // is written, as opening the proposal would.
    std::function<void()> refreshProposal;
    // How the question "Do you want to save the current project?" saves it:
    // the way File Save does (into the online account for a project from
    // there). Unset: to its own file. kSaveDone or kSaveCancelled.
    std::function<int()> saveForPrompt;
};
CProjectFileHooks& GetProjectFileHooks();

// Results of SaveProject and of the save-as step.
constexpr int kSaveDone = 6;
constexpr int kSaveCancelled = 2;
constexpr int kSaveReadOnly = 5;

// Opens the file at the path: ".tsl" (exact case) loads a project, ".flr" a
// legacy file; anything else shows the open-failure message. An empty path,
// or the bare ".tsl", asks for the file. 1 when a project was opened. The
// source pair of the online account is passed on unread.
int OpenProject(const std::string& path, void* source = nullptr, void* sourceExtra = nullptr);
// 1 when the project was loaded; 0 after a cancel or a failure (then the
// message was shown and the open project is unchanged).
int LoadProjectXml(const std::string& path, void* source = nullptr, void* sourceExtra = nullptr);
// 1 when imported. No legacy layout is read yet: every legacy file is
// reported with the open-failure message and 0, the open project unchanged.
int ImportFlrFile(const std::string& path);
// Saves under the path, or without one under the project's own path (asking
// for a name when the project has none, or always in save-as mode).
// kSaveDone or kSaveCancelled. A failure is shown and answers kSaveCancelled;
// the project stays marked modified.
int SaveProject(const std::string& path, int saveAsMode = 0, int extra = 0);
// The save after "Do you want to save the current project?" was answered
// Yes (before an open, a new project and at close): the saveForPrompt hook.
int SaveProjectForPrompt();
// Save As: a new project id and always a name asked for.
void SaveProjectAs();
// Empties the plan, the floor layers, the proposal, the project information
// with its customer, the attachments and (unless kept) the project's tile
// patterns; the user's named tile patterns always stay.
void ClearProject(int keepTilePatterns);
// "TSL could not open ‘<name>’ because it is either not a supported file type
// or because the file has been corrupted."
void ShowOpenProjectError(const std::string& fileName);
// While the project has no saved name: the legacy file's title becomes the
// imported name and the project path, and the frame's title.
void SetImportedProjectPath(const std::string& path);

// The user's documents folder with "My TSL Project" under it, made when
// missing, ending in "/"; empty when it cannot be made.
std::string GetDefaultProjectFolder();

// The sections of the open project, in file order, appended to the list
// (material file ids counted from 1). Sections whose writer fails are left out.
void WriteProjectSections(CXMLFormatList* list);
// Reads the sections of a "project" element into the open project (which the
// caller has cleared); throws what the section readers throw.
void ReadProjectSections(const CTagList* project);
// The progress range of a load: the "model" elements of every layer plus the
// number of the other sections read.
int ValidateProjectXml(const CTagList* project);
