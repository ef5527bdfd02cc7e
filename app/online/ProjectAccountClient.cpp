#include "app/online/ProjectAccountClient.h"

#include "app/online/OnlineStrings.h"
#include "app/online/OnlineText.h"
#include "app/online/WebServiceUrls.h"
#include "core/StringTable.h"
#include "core/TextCase.h"
#include "core/Utf8Text.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "projectfile/DiagramImageList.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace {

constexpr const char* kResultKey = "Result:";
constexpr const char* kSessionIdKey = "SessionID:";
constexpr const char* kUserIdKey = "UserID:";
constexpr const char* kResultStrKey = "ResultStr:";
// The kinds of exported images, in the order they are uploaded.
constexpr const char* kFloorPlanKind = "Floor Plan";
constexpr const char* kMaterialDiagramKind = "Material Diagram";
constexpr const char* kProposalKind = "Proposal";

std::mutex g_uploadingNameMutex;
std::string g_uploadingName;

std::string LocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return CProjectAccountClient::FormatUserTime(
        local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

} // namespace

std::string GetUploadingFileName()
{
    std::lock_guard<std::mutex> lock(g_uploadingNameMutex);
    return g_uploadingName;
}

void SetUploadingFileName(const std::string& name)
{
    std::lock_guard<std::mutex> lock(g_uploadingNameMutex);
    g_uploadingName = name;
}

void ShowAccountOutcome(const TslAccountOutcome& outcome, TslWindow* owner)
{
    if (outcome.success)
        GetMessageHelper()->ShowText(outcome.message, kNotifyCaptionId, MB_ICONINFORMATION, owner);
    else
        GetMessageHelper()->ShowText(outcome.message, kWarningCaptionId, MB_ICONEXCLAMATION, owner);
}

CProjectAccountClient::CProjectAccountClient()
    : CProjectAccountClient(GetWebServiceUrls(), GetSavedDiagramList(), GetLoadedDiagramList())
{
}

CProjectAccountClient::CProjectAccountClient(CWebServiceUrls& urls, CDiagramImageList* saved, CDiagramImageList* loaded)
    : m_urls(&urls)
    , m_saved(saved)
    , m_loaded(loaded)
{
}

CProjectAccountClient::~CProjectAccountClient()
{
    if (m_loggedIn)
        LogOut();
    SetUploadingFileName(std::string());
    // The password goes with the client; no copy of it lingers in freed memory.
    SetPassword(std::string());
}

void WipeSecret(std::string& secret)
{
    volatile char* bytes = secret.data();
    for (std::size_t i = 0; i < secret.size(); ++i)
        bytes[i] = 0;
    secret.clear();
}

void CProjectAccountClient::SetPassword(const std::string& password)
{
    WipeSecret(m_password);
    m_password = password;
}

void CProjectAccountClient::SetFilePath(const std::string& folder)
{
    m_localFolder = WithTrailingSlash(folder);
}

std::string CProjectAccountClient::FormatUserTime(int year, int month, int day, int hour, int minute, int second)
{
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", year, month, day, hour, minute, second);
    return text;
}

std::string CProjectAccountClient::Root()
{
    if (m_serviceRoot.empty() && m_urls)
        m_serviceRoot = m_urls->GetWebServiceRoot();
    return m_serviceRoot;
}

std::string CProjectAccountClient::PageUrl(std::string page)
{
    return Root().append(page);
}

std::string CProjectAccountClient::ProjectCopyPath() const
{
    return m_localFolder + m_projectName + GetTslString(kProjectExtensionId);
}

TslAccountOutcome CProjectAccountClient::Failure(std::string message) const
{
    return TslAccountOutcome { false, message.empty() ? GetTslString(kUnknownErrorTextId) : std::move(message) };
}

bool CProjectAccountClient::LogIn(TslAccountOutcome& outcome)
{
    const std::string url = PageUrl(m_urls->GetLoginUrl(true));
    const std::string result = SendRequest(url,
        { { "UserName:", m_userName }, { "Password:", m_password }, { "Domain:", m_domain } }, kResultKey);
    if (m_state != kStateSuccess) {
        outcome = Failure(GetErrorText());
        return false;
    }
    if (std::atoi(result.c_str()) == 0) {
        std::string reason;
        ParseReplyLine(m_rawHeaders, kResultStrKey, reason);
        outcome = Failure(reason);
        return false;
    }
    std::string sessionId;
    std::string userId;
    ParseReplyLine(m_rawHeaders, kSessionIdKey, sessionId);
    ParseReplyLine(m_rawHeaders, kUserIdKey, userId);
    // A log-in that names no session cannot be used: every later request
    // would go out without one and fail in ways the user cannot follow.
    if (sessionId.empty() || userId.empty()) {
        outcome = Failure(GetTslString(kUnreadableReplyTextId));
        return false;
    }
    m_sessionId = sessionId;
    m_userId = userId;
    m_loggedIn = true;
    outcome = TslAccountOutcome { true, std::string() };
    return true;
}

void CProjectAccountClient::LogOut()
{
    // Sent with the colon every other key carries, so that the server gets
    // a valid header and can end the session.
    SendRequest(PageUrl(m_urls->GetLogoutUrl(true)), { { "SessionID:", m_sessionId } }, kResultKey);
    m_loggedIn = false;
}

bool CProjectAccountClient::DeleteResource(const std::string& resourceId)
{
    SendRequest(PageUrl(m_urls->GetDeleteResourceUrl(true)),
        { { "SessionID:", m_sessionId }, { "UserID:", m_userId }, { "ResourceID:", resourceId } }, kResultKey);
    return m_state == kStateSuccess;
}

TslAccountOutcome CProjectAccountClient::UploadProject()
{
    TslAccountOutcome outcome;
    if (!LogIn(outcome))
        return outcome;
    return RunUpload(kProjectUploadedTextId);
}

TslAccountOutcome CProjectAccountClient::SaveProject()
{
    return RunUpload(kProjectSavedTextId);
}

bool CProjectAccountClient::IsSelected(const std::string& kind) const
{
    if (EqualIgnoringCase(kind, kFloorPlanKind))
        return m_selections.floorPlan;
    if (EqualIgnoringCase(kind, kMaterialDiagramKind))
        return m_selections.materialDiagram;
    if (EqualIgnoringCase(kind, kProposalKind))
        return m_selections.proposal;
    return false;
}

bool CProjectAccountClient::CheckStored(const std::string& result, TslAccountOutcome& outcome)
{
    if (m_state == kStateSuccess && EqualIgnoringCase(result, "OK"))
        return true;
    // The server's own answer is its reason; a reply without one is no
    // answer at all.
    if (m_state == kStateSuccess)
        m_errorText = result.empty() ? GetTslString(kUnreadableReplyTextId) : ToDialogText(result);
    outcome = Failure(GetErrorText());
    return false;
}

TslAccountOutcome CProjectAccountClient::RunUpload(unsigned int successTextId)
{
    m_uploadedResourceIds.clear();
    m_replacedLoaded = false;
    m_progressBase = 0;
    UploadProgressPerMille.store(0);

    m_batchCount = 1;
    if (m_saved) {
        for (int i = 0; i < m_saved->GetCount(); ++i) {
            if (IsSelected(m_saved->GetAt(i)->kind))
                ++m_batchCount;
        }
    }

    TslAccountOutcome outcome;
    if (!UploadResources(outcome) || !UploadProjectFile(outcome)) {
        SetUploadingFileName(std::string());
        return outcome;
    }
    SetUploadingFileName(std::string());
    if (m_replaceLoaded)
        ReplaceLoadedResources();
    return TslAccountOutcome { true, GetTslString(successTextId) };
}

bool CProjectAccountClient::UploadResources(TslAccountOutcome& outcome)
{
    if (!m_saved)
        return true;
    const std::string url = PageUrl(m_urls->GetSaveResourceUrl(true));
    for (const char* kind : { kFloorPlanKind, kMaterialDiagramKind, kProposalKind }) {
        if (!IsSelected(kind))
            continue;
        for (int i = 0; i < m_saved->GetCount(); ++i) {
            const CDiagramImageList::Image* image = m_saved->GetAt(i);
            if (!EqualIgnoringCase(image->kind, kind))
                continue;
            m_uploadedResourceIds.push_back(image->id);
            SetUploadingFileName(image->fileName);
            const std::string result = UploadFile(url,
                { { "SessionID:", m_sessionId }, { "UserID:", m_userId }, { "ProjectID:", m_saved->GetProjectId() },
                    { "ResourceID:", image->id }, { "FileName:", image->fileName } },
                kResultKey, m_saved->GetLocalPath(i));
            if (!CheckStored(result, outcome))
                return false;
        }
    }
    return true;
}

bool CProjectAccountClient::UploadProjectFile(TslAccountOutcome& outcome)
{
    const std::string projectId = m_saved ? m_saved->GetProjectId() : std::string();
    SetUploadingFileName(m_projectName + GetTslString(kProjectExtensionId));
    const std::string result = UploadFile(PageUrl(m_urls->GetSaveProjectUrl(true)),
        { { "SessionID:", m_sessionId }, { "UserID:", m_userId }, { "ProjectID:", projectId },
            { "ProjectName:", m_projectName }, { "UserTime:", LocalTime() } },
        kResultKey, ProjectCopyPath());
    return CheckStored(result, outcome);
}

void CProjectAccountClient::ReplaceLoadedResources()
{
    if (!m_loaded)
        return;
    for (int i = 0; i < m_loaded->GetCount(); ++i) {
        const std::string& id = m_loaded->GetAt(i)->id;
        // A resource this run has just stored under the same id is the new
        // one, not a replaced one: deleting it would lose the upload.
        const bool justUploaded = std::find(m_uploadedResourceIds.begin(), m_uploadedResourceIds.end(), id)
            != m_uploadedResourceIds.end();
        if (!id.empty() && !justUploaded)
            DeleteResource(id);
    }
    // The loaded list now names what the account holds, so that the next
    // save replaces exactly these.
    if (m_saved) {
        const std::string folder = m_loaded->GetFolder();
        m_loaded->Clear();
        m_loaded->SetFolder(folder);
        m_loaded->SetProjectId(m_saved->GetProjectId());
        for (int i = 0; i < m_saved->GetCount(); ++i) {
            const CDiagramImageList::Image* image = m_saved->GetAt(i);
            m_loaded->Add(image->kind, image->id, image->fileName);
        }
    }
    m_replacedLoaded = true;
}
