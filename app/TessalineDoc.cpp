#include "app/TessalineDoc.h"

#include "FloorPlan/TslBaseView.h"
#include "app/FileZoomWatch.h"
#include "app/MainFrame.h"
#include "app/AccountSave.h"
#include "app/OnlineOpen.h"
#include "app/RecentFileList.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectInfo.h"
#include "projectfile/ProjectState.h"

namespace {
int g_newDocuments = 0;
} // namespace

CTessalineDoc::CTessalineDoc(CMainFrame* frame)
    : m_frame(frame)
{
}

int CTessalineDoc::NewDocumentCount()
{
    return g_newDocuments;
}

QString CTessalineDoc::FileTitleOf(const QString& path)
{
    return QString::fromStdString(GetFileNameFromPath(path.toStdString()));
}

void CTessalineDoc::OnNewDocument()
{
    GetProjectInfo()->SetName(std::to_string(g_newDocuments));
    m_frame->UpdateTitle(FileTitleOf(QString::fromStdString(GetProjectFileName())));
    ++g_newDocuments;
}

bool CTessalineDoc::OnFileNew()
{
    // The plan view owns the command: it also ends the tool in use.
    if (!m_frame->GetPlanView()->RunCommand(kCmdNewProject))
        return false;
    // Saving the new project must never replace the account's project.
    ApplyLocalProject();
    m_frame->RefreshAfterFileCommand();
    return true;
}

void CTessalineDoc::AfterOpen(bool opened, bool zoomFromFile)
{
    if (opened) {
        m_frame->GetPlanView()->ShowOpenedPlan(zoomFromFile);
        m_frame->NoteProjectFile();
    }
    m_frame->activateWindow();
    m_frame->RefreshAfterFileCommand();
}

void CTessalineDoc::OnFileOpen()
{
    // While the user works with the online account File Open lists its
    // projects; "Open Local File" there leads to the local dialog.
    CFileZoomWatch zoom;
    if (IsWorkingWithAccount()) {
        const bool opened = RunSelectOnlineProject(m_frame);
        AfterOpen(opened, zoom.ZoomWasSet());
        return;
    }
    const bool opened = OpenProject(".tsl") != 0;
    if (opened)
        ApplyLocalProject();
    AfterOpen(opened, zoom.ZoomWasSet());
}

void CTessalineDoc::OnFileSave()
{
    const QString before = FileTitleOf(QString::fromStdString(GetProjectFileName()));
    const int result = SaveOrUploadProject();
    // Only a project that was written belongs in the recent files.
    if (result != kSaveCancelled) {
        m_frame->NoteProjectFile();
    } else {
        m_frame->UpdateTitle(before);
    }
    m_frame->activateWindow();
    m_frame->RefreshAfterFileCommand();
}

void CTessalineDoc::OnFileSaveAs()
{
    SaveAsWithDialog();
    m_frame->UpdateTitle(FileTitleOf(QString::fromStdString(GetProjectFileName())));
    m_frame->activateWindow();
    m_frame->RefreshAfterFileCommand();
}

void CTessalineDoc::OnOpenRecentFile(int index)
{
    const QString file = m_frame->RecentFiles().At(index);
    if (file.isEmpty())
        return;
    CFileZoomWatch zoom;
    if (OpenProject(file.toStdString()) == 0) {
        m_frame->RecentFiles().Remove(index);
        m_frame->WriteRecentFiles();
    } else {
        ApplyLocalProject();
        m_frame->GetPlanView()->ShowOpenedPlan(zoom.ZoomWasSet());
        m_frame->NoteProjectFile();
        m_frame->activateWindow();
    }
    m_frame->RefreshAfterFileCommand();
}
