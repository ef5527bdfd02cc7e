#pragma once

#include <string>

// The state of the open project: where its file lies, the name it was saved
// under, its id, the name of an imported legacy project and whether it has
// unsaved changes. Process-wide values for the user-interface thread only; the
// open, save, import and clear sequences change them as a whole.
//
// Paths use "/" between folders. The project folder always ends with "/" (or
// is empty for a new project).

// The saved name of a project that was never saved; it equals no real name.
extern const char* const kSavedNameSentinel;

// The settings' prefix for new projects followed by the name in the project
// information;
// "Untitled" when both are empty.
std::string GetDefaultProjectName();
// The project path when it is set and not the sentinel; otherwise the default
// project name followed by ".tsl" (a bare name without folder).
std::string GetProjectFileName();
// The full path at which a file of the project lies: a path that is not
// absolute is taken inside the project folder or, without one, inside the
// settings' folder for project files; never inside the working directory.
std::string ResolveProjectPath(const std::string& path);

const std::string& GetProjectPath();
const std::string& GetProjectFolder();
// The path becomes the project path and its folder (up to and including the
// last "/") the project folder. A bare file name gets the settings' folder for
// project files as its folder, so that nothing of the project lands in the working
// directory.
void SetProjectPath(const std::string& path);
// A new project: empty path and folder, the sentinel as saved name.
void ResetProjectPath();

const std::string& GetSavedProjectName();
void SetSavedProjectName(const std::string& name);
bool HasSavedProjectName();

const std::string& GetProjectId();
void SetProjectId(const std::string& id);

const std::string& GetImportedProjectName();
bool HasImportedProjectName();
void SetImportedProjectName(const std::string& name);
void ClearImportedProjectName();

int IsProjectModified();
// Stores the flag and returns it.
int SetProjectModified(int modified);
// Counts the times the project was marked modified: a save that ends later
// (into the online account) clears the flag only when nothing changed since.
unsigned int GetProjectChangeCount();
// Counts the projects begun (each clear of the project, as an open or a new
// project makes, begins one): work that ends later changes the project state
// only while its project is still the open one.
unsigned int GetProjectGeneration();
void BeginProjectGeneration();

// The part of the path after its last "/" (the whole path without one).
std::string GetFileNameFromPath(const std::string& path);
// The file name without folder and without its last extension (a leading
// dot starts no extension).
std::string FileTitle(const std::string& path);
// Whether the name stays inside the folder it is joined to: not empty, not
// "." or "..", and without "/".
bool IsPlainFileName(const std::string& name);
// The folder of the project's exported images and takeoff pictures,
// "<project folder>Diagram/<file title>" without a closing "/". Empty while
// the project folder is not absolute (nothing of a project lands in the
// working directory) or the file title could leave the folder. Not made here.
std::string GetProjectDiagramFolder();
