#pragma once

#include <string>
#include <vector>

class CModelingStore;

// Where the pictures of takeoff images are kept on disk.
//
// An imported picture is first copied into the takeoff folder "TEMP1" below
// the application's temporary folder, under a name of its own: a second
// picture of the same name gets "name(2).jpg" and so on, so neither copy
// replaces the other. At every save the pictures go beside the project, into
// "<project folder>/Diagram/<file title>/takeoff/", under the file names the
// holders keep; the project file records only those names
// (docs/project-file.md).

// The takeoff folder, made when it is missing. A folder is taken only by its
// exact name. Empty when it cannot be made.
std::string GetTakeoffTempFolder();
// The name, or "stem(2).ext", "stem(3).ext" ... : the first that is not in
// `taken` (compared exactly).
std::string UniqueTakeoffFileName(const std::string& name, const std::vector<std::string>& taken);
// Copies the file into the takeoff folder under a name that no file there
// has yet; the copy's full path, or empty when the copy failed.
std::string CopyToTakeoffTempFolder(const std::string& path);

// The project's folder of takeoff pictures (ending in "/"), inside its
// diagram folder; empty while the project has none. Not made here.
std::string GetProjectTakeoffFolder();
// Copies every takeoff picture of the store's layers into the folder (made
// when missing), each under its holder's file name; a picture that is
// already there stays. Failures are left: the project file still names the
// picture, and its holder keeps its place.
void SaveTakeoffImageFiles(CModelingStore* store, int layerCount, const std::string& folder);
