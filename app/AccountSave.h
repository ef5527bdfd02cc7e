#pragma once

#include "app/online/ProjectAccountClient.h"
#include "projectfile/DiagramImageList.h"

#include <string>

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

// One run of the account client over an upload copy: an explicit upload,
// which logs in with the account's identity and out again, or a save into
// the session the project came from (without one, it logs in with the
// identity and keeps that session for the next save).
struct TslAccountJob {
    TslUploadCopy copy;
    TslUploadSelections selections;
    bool upload = false;
    std::string userName;
    std::string password;
    std::string domain;
    std::string sessionId;
    std::string userId;
    // A save of a project already in the account: its old resources go.
    bool replaceLoaded = false;
};
// Runs the job on the upload worker; its copy is removed when it has ended
// and the outcome is shown. A save that was stored leaves the project marked
// saved, unless it changed while the save ran; an upload leaves the mark.
// Once another project was opened or begun the run changes only what it
// shows. False (the copy removed) when a run is under way. With runInline
// the job runs here and the result is whether it succeeded.
bool RunAccountJob(TslAccountJob job, bool runInline = false);

// True while the user works with the online account: an account is set up
// (account ID, password and company ID), or File Save stores the open
// project into the account. File Open then lists the account's projects and
// Save As asks where to store the project.
bool IsWorkingWithAccount();

// File Save: locally when the local-save flag is set (or while the shell's
// save mode is 1); otherwise into the account under the current account
// file name, asking for one first when there is none. The account save runs
// on the upload worker unless runInline. kSaveDone or kSaveCancelled; run
// inline, an account save that failed is kSaveCancelled too.
int SaveOrUploadProject(bool runInline = false);
// File Save As. While the user works with the account (or the project
// belongs to it), "Save As" asks for the name and whether to store the
// project in the account or locally; otherwise the project is saved under a
// new local name. kSaveCancelled when the dialog was cancelled, else kSaveDone.
int SaveAsWithDialog(bool runInline = false);
// Stores the open project into the account under the current account file
// name, on the upload worker (or here when runInline: then true only when it
// was stored). False when a save or an upload already runs (the user is
// told so), or the copy could not be made.
bool SaveToAccount(bool runInline = false);
// The name the Save As dialog proposes: the file name of the project (local
// save) or the account file name, without its folder and without ".tsl" in
// any case; else the project's default name, else "Untitled".
std::string ProposedSaveName();
