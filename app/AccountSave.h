#pragma once

#include "projectfile/DiagramImageList.h"

#include <string>

class CWebServiceUrls;

// A copy of the open project made for one upload, in a new folder of its own
// below the download folder: the project file (folder + name + ".tsl") and
// the exported images, copied into the copy's image folder. Only these
// copies are ever deleted after an upload; the user's own project file and
// images stay where they are.
struct TslUploadCopy {
    bool made = false;
    std::string folder; // ends in "/"
    std::string name;
    // The saved image list, its folder the copy's image folder.
    CDiagramImageList images;

    std::string ProjectPath() const;
};

// Saves the copy under the name. The open project keeps its path, its saved
// name, its unsaved-changes flag and its image list. Not made (and nothing
// left behind) when the save failed or was refused.
TslUploadCopy MakeUploadCopy(const std::string& name);
// Removes the copy's folder with whatever of the copy is left in it.
void RemoveUploadCopy(const TslUploadCopy& copy);

// File Save: locally when the local-save flag is set (or while the shell's
// save mode is 1); otherwise into the account under the current account
// file name, asking for one first when there is none. The account save runs
// on the upload worker unless runInline. kSaveDone or kSaveCancelled.
int SaveOrUploadProject(bool runInline = false);
// File Save As. A project that belongs to the account asks "Save As" for the
// name and whether to store it in the account or locally; a local project
// is saved under a new local name. kSaveCancelled when the dialog was
// cancelled, else kSaveDone.
int SaveAsWithDialog();
// Stores the open project into the account under the current account file
// name, on the upload worker (or here when runInline). False when a save or
// an upload already runs, or the copy could not be made.
bool SaveToAccount(bool runInline = false);
// The name the Save As dialog proposes: the file name of the project (local
// save) or the account file name, without its folder and without ".tsl" in
// any case; else the project's default name, else "Untitled".
std::string ProposedSaveName();

// The address table the account requests use (the program's unless set).
CWebServiceUrls& GetAccountUrls();
void SetAccountUrls(CWebServiceUrls* urls);
