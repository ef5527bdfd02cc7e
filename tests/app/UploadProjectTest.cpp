#include "app/AccountSave.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/DownloadFolder.h"
#include "app/FrameTestSupport.h"
#include "app/MainFrame.h"
#include "app/ProjectUploadDlg.h"
#include "app/SaveAsDlg.h"
#include "app/UploadProgressDlg.h"
#include "app/UploadState.h"
#include "app/online/LoopbackServer.h"
#include "app/online/SelectOnlineProjectDlg.h"
#include "app/online/WebServiceClient.h"
#include "app/online/WebServiceUrls.h"
#include "core/AppFolders.h"
#include "platform/MessageBox.h"
#include "projectfile/DiagramImageList.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>

namespace {

namespace fs = std::filesystem;

struct SeenRequest {
    std::string page;
    std::string sessionId;
    std::int32_t progressOnArrival = -1;
};

// An account server on 127.0.0.1 whose url.xml moves the web-service root to
// its "/ws/" folder, and a saved project "Smith" with two exported images.
class UploadProjectTest : public FrameTest {
protected:
    void SetUp() override
    {
        httplib::Server& server = m_server.Server();
        server.Get("/", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(
                std::string("<tsl5_411><plankhubupload_url>").append(m_server.Url("/ws/")).append("</plankhubupload_url></tsl5_411>"),
                "text/xml");
        });
        server.Get("/ws/login.asp", [this](const httplib::Request& request, httplib::Response& response) {
            Record("login.asp", request);
            response.set_header("Result", "1");
            response.set_header("SessionID", "S-77");
            response.set_header("UserID", "U-5");
        });
        server.Post("/ws/SaveResource.asp", [this](const httplib::Request& request, httplib::Response& response) {
            Record("SaveResource.asp", request);
            if (m_hold) {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_held = true;
                m_release.wait_for(lock, std::chrono::seconds(10), [this] { return m_released; });
            }
            response.set_header("Result", "OK");
        });
        server.Post("/ws/SaveProject.asp", [this](const httplib::Request& request, httplib::Response& response) {
            Record("SaveProject.asp", request);
            m_projectBody = request.body;
            response.set_header("Result", m_projectResult);
        });
        server.Get("/ws/BrowseProjects.asp", [this](const httplib::Request& request, httplib::Response& response) {
            Record("BrowseProjects.asp", request);
            response.set_header("Result", "OK");
            response.set_header("TotalPages", "1");
            response.set_header("CurrentPages", "1");
            response.set_header("Headers", "ID\x07Name\x07" "Date");
            response.set_content("P-1\x07Smith Kitchen\x07" "2026-01-05\r\n", "text/plain");
        });
        server.Get("/ws/LoadProject.asp", [this](const httplib::Request& request, httplib::Response& response) {
            Record("LoadProject.asp", request);
            m_loadedProjectId = request.get_header_value("ProjectID");
            response.set_content(ReadTestFile(TSL_EXAMPLES_DIR "/SampleHouse.tsl"), "application/octet-stream");
        });
        for (const char* page : { "/ws/DeleteResource.asp", "/ws/logout.asp" }) {
            server.Get(page, [this, page](const httplib::Request& request, httplib::Response& response) {
                Record(page + 4, request);
                response.set_header("Result", "OK");
            });
        }
        m_server.Start();
        m_urls = std::make_unique<CWebServiceUrls>(m_server.Url("/"), m_work.Path().string());
        SetWebServiceUrls(m_urls.get());
        GetDownloadFolder()->SetFolder(m_download.Path().string());
        SetLocalSaveFlag(1);
        SetAccountFileName(std::string());
        GetUploadState()->SetOnline(0);
        GetUploadState()->SetMode(CUploadState::kModeSaved);
        GetUploadState()->SetSessionId(std::string());
        GetUploadState()->SetUserId(std::string());
    }

    void TearDown() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_released = true;
        }
        m_release.notify_all();
        GetUploadState()->StopWork();
        QCoreApplication::processEvents();
        SetWebServiceUrls(nullptr);
        GetSavedDiagramList()->Clear();
        GetLoadedDiagramList()->Clear();
        SetLocalSaveFlag(1);
        SetAccountFileName(std::string());
        m_urls.reset();
        m_server.Stop();
    }

    void Record(const char* page, const httplib::Request& request)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back({ page, request.get_header_value("SessionID"), UploadProgressPerMille.load() });
    }

    // The first request to the page (empty when none came).
    SeenRequest Seen(const std::string& page)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const SeenRequest& seen : m_seen) {
            if (seen.page == page)
                return seen;
        }
        return SeenRequest();
    }

    std::vector<std::string> Pages()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::string> pages;
        for (const SeenRequest& seen : m_seen)
            pages.push_back(seen.page);
        return pages;
    }

    // The user's project at path, saved, with a floor plan and a material
    // diagram beside it.
    void MakeUserProject(const fs::path& path)
    {
        ASSERT_EQ(SaveProject(path.string()), kSaveDone);
        CDiagramImageList* saved = GetSavedDiagramList();
        ASSERT_FALSE(saved->GetFolder().empty());
        WriteTestFile(fs::path(saved->GetFolder()) / "plan.jpg", std::string(6000, 'f'));
        WriteTestFile(fs::path(saved->GetFolder()) / "diagram.jpg", std::string(300, 'm'));
        saved->Add("Floor Plan", "R-1", "plan.jpg");
        saved->Add("Material Diagram", "R-2", "diagram.jpg");
        m_userFiles = { path, fs::path(saved->GetLocalPath(0)), fs::path(saved->GetLocalPath(1)) };
    }

    // The user's project as opened from the account: it lies in the download
    // folder, with the session it came in and one resource the account held.
    void MakeAccountProject()
    {
        MakeUserProject(m_download.Path() / "Smith.tsl");
        SetLocalSaveFlag(0);
        SetAccountFileName("Smith");
        GetUploadState()->SetOnline(1);
        GetUploadState()->SetSessionId("S-1");
        GetUploadState()->SetUserId("U-1");
        GetLoadedDiagramList()->Add("Proposal", "OLD-1", "old.jpg");
    }

    void WriteAccount()
    {
        WriteTestFile(GetAppDataPath(kAppDataAccountIni),
            "[Account]\nAccountID=smith\nAccountPassword=s3cret\nCompanyID=ACME\nIAAddress=\n");
    }

    bool HasMessage(const std::string& text) const
    {
        for (const auto& shown : m_boxes.GetShown()) {
            if (shown.text == text)
                return true;
        }
        return false;
    }

    bool CopiesLeft() const
    {
        for (const auto& entry : fs::directory_iterator(m_download.Path())) {
            if (entry.path().filename().string().rfind("upload-", 0) == 0)
                return true;
        }
        return false;
    }

    // The user's project uploaded from the shown frame, held by the server
    // at its first image.
    void StartHeldUpload(CMainFrame& frame)
    {
        frame.show();
        MakeUserProject(ProjectPath("Smith.tsl"));
        WriteAccount();
        m_hold = true;
        m_dialogs.ThenAccept();
        frame.Commands().Trigger(TslCmd::kCmdUploadProject);
        WaitUntilHeld();
    }

    void WaitUntilHeld()
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                std::lock_guard<std::mutex> lock(m_mutex);
                return m_held;
            },
            20000));
    }

    CTempFolder m_work { "tsl-upload-work" };
    CTempFolder m_download { "tsl-upload-download" };
    CLoopbackServer m_server;
    std::unique_ptr<CWebServiceUrls> m_urls;
    std::vector<fs::path> m_userFiles;
    std::mutex m_mutex;
    std::condition_variable m_release;
    bool m_hold = false;
    bool m_held = false;
    bool m_released = false;
    std::vector<SeenRequest> m_seen;
    std::string m_projectBody;
    std::string m_projectResult = "OK";
    std::string m_loadedProjectId;
};

TEST_F(UploadProjectTest, UploadsTwoImagesAndTheProjectWithEvenProgressAndKeepsTheUsersFiles)
{
    CMainFrame frame;
    frame.show();
    MakeUserProject(ProjectPath("Smith.tsl"));
    const std::string userPath = GetProjectPath();
    SetProjectModified(1);
    WriteAccount();
    m_dialogs.Then([](QDialog& dialog) {
        auto& upload = static_cast<CProjectUploadDlg&>(dialog);
        EXPECT_TRUE(upload.FloorPlanCheck()->isChecked());
        QTest::mouseClick(upload.findChild<QPushButton*>(QStringLiteral("button1332")), Qt::LeftButton);
    });

    frame.Commands().Trigger(TslCmd::kCmdUploadProject);
    ASSERT_TRUE(QTest::qWaitFor([&] { return HasMessage("Project uploaded successfully."); }, 20000));

    EXPECT_EQ(Pages(), (std::vector<std::string> { "login.asp", "SaveResource.asp", "SaveResource.asp",
                           "SaveProject.asp", "logout.asp" }));
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Three files share the run: each moves the bar a third of the way.
        EXPECT_EQ(m_seen[1].progressOnArrival, 333);
        EXPECT_EQ(m_seen[2].progressOnArrival, 666);
        EXPECT_EQ(m_seen[3].progressOnArrival, 999);
    }
    EXPECT_NE(m_projectBody.find("<project"), std::string::npos);
    // Only the copies made for the upload went; the project is where it was,
    // with its changes still unsaved.
    for (const fs::path& file : m_userFiles)
        EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_FALSE(CopiesLeft());
    EXPECT_EQ(GetProjectPath(), userPath);
    EXPECT_EQ(IsProjectModified(), 1);
    EXPECT_FALSE(GetUploadState()->IsBusy());
}

TEST_F(UploadProjectTest, ClosingTheWindowDuringAnUploadAsksThenCancelsAndWaits)
{
    CMainFrame frame;
    StartHeldUpload(frame);

    m_boxes.QueueAnswer(IDNO);
    EXPECT_FALSE(frame.close());
    EXPECT_EQ(m_boxes.Last().text, "Uploading file! Do you want to stop it?");
    EXPECT_TRUE(GetUploadState()->Worker().IsRunning());

    m_boxes.QueueAnswer(IDYES);
    const auto before = std::chrono::steady_clock::now();
    EXPECT_TRUE(frame.close());
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    // Stopped and waited for: no worker, no copy, nothing reported.
    EXPECT_FALSE(GetUploadState()->Worker().IsRunning());
    EXPECT_FALSE(GetUploadState()->IsBusy());
    EXPECT_FALSE(CopiesLeft());
    QCoreApplication::processEvents();
    EXPECT_FALSE(HasMessage("Project uploaded successfully."));
    EXPECT_EQ(Pages().back(), "SaveResource.asp");
    for (const fs::path& file : m_userFiles)
        EXPECT_TRUE(fs::exists(file)) << file;
}

struct ProgressCancelCase {
    const char* name;
    int answer;
    bool completes;
};

class UploadProgressCancelTest : public UploadProjectTest, public ::testing::WithParamInterface<ProgressCancelCase> { };

TEST_P(UploadProgressCancelTest, AsksAndStopsTheUploadOnlyWhenToldTo)
{
    CMainFrame frame;
    StartHeldUpload(frame);
    CUploadProgressDlg* progress = GetUploadState()->ProgressDialog();
    ASSERT_TRUE(progress->isVisible());
    progress->OnTimer();
    EXPECT_EQ(progress->ProgressBar()->value(), 333);

    m_boxes.QueueAnswer(GetParam().answer);
    QTest::mouseClick(progress->CancelButton(), Qt::LeftButton);
    EXPECT_EQ(m_boxes.Last().text, "Uploading file! Do you want to stop it?");
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(progress->ProgressBar()->value(), 0);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
    }
    m_release.notify_all();
    if (GetParam().completes) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return HasMessage("Project uploaded successfully."); }, 20000));
    } else {
        EXPECT_FALSE(GetUploadState()->Worker().IsRunning());
        QCoreApplication::processEvents();
        EXPECT_FALSE(HasMessage("Project uploaded successfully."));
    }
    EXPECT_FALSE(CopiesLeft());
}

const ProgressCancelCase kProgressCancelCases[] = {
    { "GoesOn", IDNO, true },
    { "Stops", IDYES, false },
};

INSTANTIATE_TEST_SUITE_P(Answers, UploadProgressCancelTest, ::testing::ValuesIn(kProgressCancelCases),
    [](const ::testing::TestParamInfo<ProgressCancelCase>& info) { return std::string(info.param.name); });

TEST_F(UploadProjectTest, SavingAProjectFromTheAccountGoesToTheTablesAddressAndKeepsItsFile)
{
    CMainFrame frame;
    frame.show();
    MakeAccountProject();
    SetProjectModified(1);

    frame.Commands().Trigger(TslCmd::kCmdFileSave);
    ASSERT_TRUE(QTest::qWaitFor([&] { return HasMessage("Project saved successfully."); }, 20000));
    // Stored: closing has nothing left to ask.
    EXPECT_EQ(IsProjectModified(), 0);

    // The root came from url.xml; the old resource was replaced.
    EXPECT_EQ(Pages(), (std::vector<std::string> { "SaveResource.asp", "SaveResource.asp", "SaveProject.asp",
                           "DeleteResource.asp" }));
    EXPECT_EQ(m_seen[0].sessionId, "S-1");
    for (const fs::path& file : m_userFiles)
        EXPECT_TRUE(fs::exists(file)) << file;
    EXPECT_FALSE(CopiesLeft());
    EXPECT_EQ(GetUploadState()->GetMode(), CUploadState::kModeSaved);

    // Changed while the next save runs: still to be saved afterwards.
    m_boxes.Clear();
    m_hold = true;
    SetProjectModified(1);
    frame.Commands().Trigger(TslCmd::kCmdFileSave);
    WaitUntilHeld();
    SetProjectModified(1);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
    }
    m_release.notify_all();
    ASSERT_TRUE(QTest::qWaitFor([&] { return HasMessage("Project saved successfully."); }, 20000));
    EXPECT_EQ(IsProjectModified(), 1);
}

// A save into the account that ends once another project is open tells its
// outcome but leaves the open project's state (its image list) alone.
TEST_F(UploadProjectTest, ASaveEndingAfterAnotherProjectWasOpenedLeavesThatProjectsImages)
{
    CMainFrame frame;
    frame.show();
    MakeAccountProject();
    m_hold = true;
    frame.Commands().Trigger(TslCmd::kCmdFileSave);
    WaitUntilHeld();

    const fs::path other = ProjectPath("Other.tsl");
    fs::copy_file(TSL_EXAMPLES_DIR "/SampleHouse.tsl", other);
    SetProjectModified(0);
    ASSERT_EQ(OpenProject(other.string()), 1);
    GetLoadedDiagramList()->Add("Floor Plan", "OTHER-1", "other.jpg");
    const std::string otherId = GetLoadedDiagramList()->GetProjectId();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
    }
    m_release.notify_all();
    ASSERT_TRUE(QTest::qWaitFor([&] { return HasMessage("Project saved successfully."); }, 20000));

    EXPECT_EQ(Seen("DeleteResource.asp").page, "DeleteResource.asp");
    EXPECT_EQ(GetLoadedDiagramList()->GetProjectId(), otherId);
    ASSERT_EQ(GetLoadedDiagramList()->GetCount(), 1);
    EXPECT_EQ(GetLoadedDiagramList()->GetAt(0)->id, "OTHER-1");
}

TEST_F(UploadProjectTest, WithoutAnAccountOrWithTheDialogCancelledNothingIsSaved)
{
    CMainFrame frame;
    MakeUserProject(ProjectPath("Smith.tsl"));
    WriteTestFile(GetAppDataPath(kAppDataAccountIni), "[Other]\nAccountID=smith\n");
    frame.Commands().Trigger(TslCmd::kCmdUploadProject);
    EXPECT_EQ(m_boxes.Last().text, "Please setup account first.");

    WriteAccount();
    m_dialogs.ThenReject();
    frame.Commands().Trigger(TslCmd::kCmdUploadProject);
    EXPECT_EQ(m_dialogs.Pending(), 0u);
    EXPECT_FALSE(CopiesLeft());
    EXPECT_FALSE(GetUploadState()->Worker().IsRunning());
    EXPECT_TRUE(Pages().empty());
}

TEST_F(UploadProjectTest, SaveAsOffersTheAccountNameWithOneButtonForALocalProject)
{
    SetProjectPath("/home/someone/plans/Smith.TSL");
    EXPECT_EQ(ProposedSaveName(), "Smith");

    // A local project saved to the account for the first time: File Save asks.
    SetLocalSaveFlag(0);
    m_dialogs.Then([](QDialog& dialog) {
        auto& saveAs = static_cast<CSaveAsDlg&>(dialog);
        EXPECT_FALSE(saveAs.SaveToLocalButton()->isVisible());
        EXPECT_TRUE(saveAs.SaveButton()->isVisible());
        // A name with a folder part cannot be saved.
        saveAs.NameEdit()->setText(QStringLiteral("../Smith"));
        EXPECT_FALSE(saveAs.SaveButton()->isEnabled());
        saveAs.reject();
    });
    EXPECT_EQ(SaveOrUploadProject(), kSaveCancelled);
    EXPECT_EQ(m_dialogs.Seen().back(), "Save As");
    EXPECT_TRUE(GetAccountFileName().empty());

    GetUploadState()->SetOnline(1);
    CSaveAsDlg dialog(QStringLiteral("Smith"), true);
    dialog.show();
    EXPECT_TRUE(dialog.SaveToLocalButton()->isVisible());
    QTest::mouseClick(dialog.SaveToLocalButton(), Qt::LeftButton);
    EXPECT_EQ(GetLocalSaveFlag(), 1);
}

// The project the account's list offers, opened by File Open once an account
// is set up: it is saved back into the account and stays out of the recent
// files.
TEST_F(UploadProjectTest, FileOpenWithAnAccountListsItsProjectsAndOpensTheChosenOne)
{
    CMainFrame frame;
    frame.show();
    WriteAccount();
    const int recent = frame.RecentFiles().Count();
    m_dialogs.Then([](QDialog& dialog) {
        auto& select = static_cast<CSelectOnlineProjectDlg&>(dialog);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !select.IsBusy() && select.List()->rowCount() == 1; }, 20000));
        EXPECT_TRUE(select.OpenLocalButton()->isVisible());
        select.List()->selectRow(0);
        QTest::mouseClick(select.OpenButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !select.isVisible(); }, 20000));
    });

    frame.Commands().Trigger(TslCmd::kCmdFileOpen);

    EXPECT_EQ(m_dialogs.Seen().back(), "Select Project to Open");
    EXPECT_EQ(m_loadedProjectId, "P-1");
    EXPECT_EQ(GetProjectPath(), (m_download.Path() / "Smith Kitchen.tsl").string());
    EXPECT_EQ(GetLocalSaveFlag(), 0);
    EXPECT_EQ(GetAccountFileName(), "Smith Kitchen");
    EXPECT_EQ(frame.RecentFiles().Count(), recent);
    EXPECT_TRUE(frame.windowTitle().endsWith("Smith Kitchen.tsl[*]"));

    frame.Commands().Trigger(TslCmd::kCmdFileSave);
    ASSERT_TRUE(QTest::qWaitFor([&] { return HasMessage("Project saved successfully."); }, 20000));
    // In the session the list logged in with.
    EXPECT_EQ(Seen("SaveProject.asp").sessionId, "S-77");
    EXPECT_EQ(frame.RecentFiles().Count(), recent);
}

TEST_F(UploadProjectTest, FileOpenIsTheLocalDialogWithoutAnAccountAndFromTheListsOpenLocalFile)
{
    CMainFrame frame;
    frame.show();
    MakeUserProject(ProjectPath("Smith.tsl"));
    m_files.QueuePath(ProjectPath("Smith.tsl").string());
    frame.Commands().Trigger(TslCmd::kCmdFileOpen);
    EXPECT_TRUE(m_dialogs.Seen().empty());
    EXPECT_EQ(frame.RecentFiles().At(0).toStdString(), ProjectPath("Smith.tsl").string());

    // A project of the account open, then a local file from the list: File
    // Save writes that file again.
    WriteAccount();
    SetLocalSaveFlag(0);
    SetAccountFileName("Other");
    GetUploadState()->SetOnline(1);
    m_files.QueuePath(ProjectPath("Smith.tsl").string());
    m_dialogs.Then([](QDialog& dialog) {
        auto& select = static_cast<CSelectOnlineProjectDlg&>(dialog);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !select.IsBusy(); }, 20000));
        QTest::mouseClick(select.OpenLocalButton(), Qt::LeftButton);
    });
    frame.Commands().Trigger(TslCmd::kCmdFileOpen);
    EXPECT_EQ(m_dialogs.Seen().back(), "Select Project to Open");
    EXPECT_EQ(GetProjectPath(), ProjectPath("Smith.tsl").string());
    EXPECT_EQ(GetLocalSaveFlag(), 1);
    EXPECT_EQ(GetUploadState()->GetOnline(), 0);
    EXPECT_EQ(Pages(), (std::vector<std::string> { "login.asp", "BrowseProjects.asp" }));
}

// With an account set up Save As asks where a local project goes: into the
// account (logging in for it, the session kept for the next save) or, with
// "Save to Local", to a new local file.
TEST_F(UploadProjectTest, WithAnAccountSaveAsStoresALocalProjectIntoTheAccountOrLocally)
{
    CMainFrame frame;
    frame.show();
    MakeUserProject(ProjectPath("Smith.tsl"));
    WriteAccount();
    m_dialogs.Then([](QDialog& dialog) {
        auto& saveAs = static_cast<CSaveAsDlg&>(dialog);
        EXPECT_TRUE(saveAs.SaveToLocalButton()->isVisible());
        EXPECT_EQ(saveAs.NameEdit()->text(), "Smith");
        QTest::mouseClick(saveAs.SaveButton(), Qt::LeftButton);
    });
    frame.Commands().Trigger(TslCmd::kCmdFileSaveAs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return HasMessage("Project saved successfully."); }, 20000));
    EXPECT_EQ(Pages(), (std::vector<std::string> { "login.asp", "SaveResource.asp", "SaveResource.asp",
                           "SaveProject.asp" }));
    EXPECT_EQ(GetLocalSaveFlag(), 0);
    EXPECT_EQ(GetAccountFileName(), "Smith");
    EXPECT_EQ(GetUploadState()->GetSessionId(), "S-77");
    for (const fs::path& file : m_userFiles)
        EXPECT_TRUE(fs::exists(file)) << file;

    m_dialogs.Then([](QDialog& dialog) {
        QTest::mouseClick(static_cast<CSaveAsDlg&>(dialog).SaveToLocalButton(), Qt::LeftButton);
    });
    m_files.QueuePath(ProjectPath("Copy.tsl").string());
    frame.Commands().Trigger(TslCmd::kCmdFileSaveAs);
    EXPECT_EQ(GetLocalSaveFlag(), 1);
    EXPECT_EQ(GetProjectPath(), ProjectPath("Copy.tsl").string());
    EXPECT_TRUE(fs::exists(ProjectPath("Copy.tsl")));
}

struct PromptCase {
    const char* name;
    bool atClose; // else before opening another project
    const char* serverResult;
    bool goesOn;
};

class SavePromptTest : public UploadProjectTest, public ::testing::WithParamInterface<PromptCase> { };

// "Do you want to save the current project?" answered Yes for a project of
// the account stores it there, as File Save would, and goes on only once it
// is stored.
TEST_P(SavePromptTest, SavesAProjectOfTheAccountIntoTheAccount)
{
    const PromptCase& test = GetParam();
    m_projectResult = test.serverResult;
    CMainFrame frame;
    frame.show();
    const fs::path cached = m_download.Path() / "Smith.tsl";
    fs::copy_file(TSL_EXAMPLES_DIR "/SampleHouse.tsl", cached);
    ASSERT_EQ(OpenProject(cached.string()), 1);
    const std::string cachedBytes = ReadTestFile(cached);
    SetLocalSaveFlag(0);
    SetAccountFileName("Smith");
    GetUploadState()->SetOnline(1);
    GetUploadState()->SetSessionId("S-1");
    GetUploadState()->SetUserId("U-1");
    SetProjectModified(1);
    const fs::path other = ProjectPath("Other.tsl");
    fs::copy_file(TSL_EXAMPLES_DIR "/SampleHouse.tsl", other);

    m_boxes.QueueAnswer(IDYES);
    const bool wentOn = test.atClose ? frame.close() : frame.OpenHandedOverFile(QString::fromStdString(other.string()));

    EXPECT_EQ(m_boxes.GetShown().front().text, "Do you want to save the current project?");
    EXPECT_EQ(wentOn, test.goesOn);
    const SeenRequest stored = Seen("SaveProject.asp");
    EXPECT_EQ(stored.page, "SaveProject.asp");
    EXPECT_EQ(stored.sessionId, "S-1");
    // Not written to the cached copy instead.
    EXPECT_EQ(ReadTestFile(cached), cachedBytes);
    EXPECT_FALSE(CopiesLeft());
    if (!test.goesOn) {
        EXPECT_EQ(GetProjectPath(), cached.string());
        EXPECT_EQ(IsProjectModified(), 1);
    }
}

const PromptCase kPromptCases[] = {
    { "AtClose", true, "OK", true },
    { "AtCloseRefusedStaysOpen", true, "Quota full", false },
    { "BeforeAnOpen", false, "OK", true },
    { "BeforeAnOpenRefusedKeepsTheProject", false, "Quota full", false },
};

INSTANTIATE_TEST_SUITE_P(Answers, SavePromptTest, ::testing::ValuesIn(kPromptCases),
    [](const ::testing::TestParamInfo<PromptCase>& info) { return std::string(info.param.name); });

// While an upload runs, the save a question waits for is refused with a
// word, and the open stops with the project as it was.
TEST_F(UploadProjectTest, ASavePromptDuringAnUploadSaysSoAndKeepsTheProject)
{
    CMainFrame frame;
    const fs::path sample = ProjectPath("Sample.tsl");
    fs::copy_file(TSL_EXAMPLES_DIR "/SampleHouse.tsl", sample);
    ASSERT_EQ(OpenProject(sample.string()), 1);
    StartHeldUpload(frame);
    const std::string path = GetProjectPath();
    SetLocalSaveFlag(0);
    SetAccountFileName("Smith");
    GetUploadState()->SetOnline(1);
    GetUploadState()->SetSessionId("S-1");
    SetProjectModified(1);
    const fs::path other = ProjectPath("Other.tsl");
    fs::copy_file(TSL_EXAMPLES_DIR "/SampleHouse.tsl", other);

    m_boxes.QueueAnswer(IDYES);
    EXPECT_FALSE(frame.OpenHandedOverFile(QString::fromStdString(other.string())));

    EXPECT_EQ(m_boxes.GetShown().front().text, "Do you want to save the current project?");
    EXPECT_EQ(m_boxes.Last().text,
        "An upload to the online account is running. Please wait until it has ended, then save the project again.");
    EXPECT_EQ(GetProjectPath(), path);
    EXPECT_EQ(IsProjectModified(), 1);
    EXPECT_TRUE(GetUploadState()->IsBusy());
}

} // namespace
