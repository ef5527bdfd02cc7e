#pragma once

#include "app/online/WebServiceClient.h"

#include <string>
#include <vector>

class CDiagramImageList;
class CWebServiceUrls;
struct TslWindow;

// Which kinds of exported images an upload sends beside the project file.
struct TslUploadSelections {
    bool floorPlan = false;
    bool materialDiagram = false;
    bool proposal = false;
};

// How an account operation ended, for the user. The client runs on a worker
// and never shows a message itself: the caller hands the outcome to
// ShowAccountOutcome on the GUI thread.
struct TslAccountOutcome {
    bool success = false;
    // "Project uploaded successfully." or the reason of the failure (the
    // server's own text, the transfer's error or the general one).
    std::string message;
};

// Overwrites a password's bytes before it is emptied, so that no copy of it
// lingers in freed memory.
void WipeSecret(std::string& secret);

// Stores the open project in the user's online project account: logs in,
// uploads the project's exported images as resources and then the project
// file, removes the resources the upload replaces and logs out.
//
// Every address is the web-service root of the address table (url.xml
// included) followed by the table's page name, unless SetServiceUrl gave
// another root. The root is looked up at the first request, so a client may
// be made on the GUI thread and run on a worker.
//
// The uploads stream each file from disk and move UploadProgressPerMille
// evenly over the run; the current file's name is GetUploadingFileName's.
// Cancelling the worker's token (CWebServiceTask) ends the running exchange
// at once; nothing after it is sent.
//
// The client deletes no file: what it sent is a copy made for the upload
// (TslUploadCopy), which its owner removes once the run has ended, so the
// user's own project file and images are never touched.
//
// The password is kept only in memory, is sent only as the log-in request's
// header and is never logged or part of a message; it is wiped when the
// client goes away. The destructor logs out when this client logged in.
class CProjectAccountClient : public CWebServiceClient {
public:
    // The program's address table and saved and loaded image lists.
    CProjectAccountClient();
    // Another address table and image lists (not owned; they must outlive
    // the client).
    CProjectAccountClient(CWebServiceUrls& urls, CDiagramImageList* saved, CDiagramImageList* loaded);
    ~CProjectAccountClient() override;

    // Logs in, then runs the upload. Success: "Project uploaded successfully."
    TslAccountOutcome UploadProject();
    // The upload with the session set by SetSessionId and SetUserId (a
    // project that came from the account). Success: "Project saved
    // successfully."
    TslAccountOutcome SaveProject();

    // The log-in alone: true when the server accepted the user name,
    // password and domain; the session id and user id are then set.
    // Otherwise false with the reason in outcome.
    bool LogIn(TslAccountOutcome& outcome);
    // Ends the session of this client's log-in (also done by the destructor).
    void LogOut();
    // Leaves the session of this client's log-in open for others to use
    // (GetSessionId): the destructor then does not log out.
    void KeepSession() { m_loggedIn = false; }
    // Removes one resource of the project from the account; the answer is
    // not checked (true when the exchange itself succeeded).
    bool DeleteResource(const std::string& resourceId);

    // A web-service root of its own, ending in "/", in place of the table's.
    void SetServiceUrl(const std::string& root) { m_serviceRoot = root; }
    void SetSessionId(const std::string& id) { m_sessionId = id; }
    void SetUserId(const std::string& id) { m_userId = id; }
    void SetUserName(const std::string& name) { m_userName = name; }
    void SetPassword(const std::string& password);
    void SetDomain(const std::string& domain) { m_domain = domain; }
    // The folder of the local copy to upload (a trailing "/" is added).
    void SetFilePath(const std::string& folder);
    // The project name: the copy is folder + name + ".tsl" and the server
    // stores the project under this name.
    void SetFileName(const std::string& name) { m_projectName = name; }
    void SetUploadSelections(const TslUploadSelections& selections) { m_selections = selections; }
    // Set for a plain save of a project already in the account: after the
    // upload the resources of the loaded list are removed on the server and
    // the loaded list takes the saved list's ids.
    void SetReplaceLoadedResources(bool replace) { m_replaceLoaded = replace; }

    const std::string& GetSessionId() const { return m_sessionId; }
    const std::string& GetUserId() const { return m_userId; }
    bool IsLoggedIn() const { return m_loggedIn; }
    // The resources uploaded in this run, in upload order.
    const std::vector<std::string>& GetUploadedResourceIds() const { return m_uploadedResourceIds; }
    // True once the old resources were replaced (the caller's upload mode
    // then becomes that of a saved project).
    bool ReplacedLoadedResources() const { return m_replacedLoaded; }
    // The batch count of the last run: the project file and every selected image.
    std::int32_t GetBatchCount() const { return m_batchCount; }

    // The local time as the server takes it: "%04d%02d%02d%02d%02d%02d".
    static std::string FormatUserTime(int year, int month, int day, int hour, int minute, int second);

private:
    TslAccountOutcome RunUpload(unsigned int successTextId);
    bool UploadResources(TslAccountOutcome& outcome);
    bool UploadProjectFile(TslAccountOutcome& outcome);
    bool CheckStored(const std::string& result, TslAccountOutcome& outcome);
    void ReplaceLoadedResources();
    std::string PageUrl(std::string page);
    std::string Root();
    std::string ProjectCopyPath() const;
    bool IsSelected(const std::string& kind) const;
    TslAccountOutcome Failure(std::string message) const;

    CWebServiceUrls* m_urls = nullptr;
    CDiagramImageList* m_saved = nullptr;
    CDiagramImageList* m_loaded = nullptr;
    std::string m_serviceRoot;
    std::string m_sessionId;
    std::string m_userId;
    std::string m_userName;
    std::string m_password;
    std::string m_domain;
    std::string m_localFolder;
    std::string m_projectName = "Untitled";
    TslUploadSelections m_selections;
    bool m_replaceLoaded = false;
    bool m_replacedLoaded = false;
    bool m_loggedIn = false;
    std::vector<std::string> m_uploadedResourceIds;
};

// Shows an account outcome on the GUI thread: a success as information, a
// failure as a warning (caption "Warning", exclamation icon), owned by owner.
void ShowAccountOutcome(const TslAccountOutcome& outcome, TslWindow* owner = nullptr);

// The name of the file the running upload sends (empty when none): written
// by the uploading worker, read by the progress dialog's timer.
std::string GetUploadingFileName();
void SetUploadingFileName(const std::string& name);
