#include "app/online/OnlineStrings.h"
#include "app/online/ProductUpdateClient.h"
#include "app/online/ProductUpdateDlg.h"
#include "app/online/UpdateCheckDlg.h"
#include "app/online/UpdateTestSupport.h"
#include "core/StringTable.h"
#include "support/ActivityLogCount.h"
#include "support/FakeMessageBox.h"
#include "support/ScriptedDialogRunner.h"
#include "support/TempFolder.h"
#include "support/TempHome.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

namespace {

enum class Reply { Newer, SameVersion, ErrorReply, NoServer };
enum class Signature { Good, Missing, OtherKey };

QString Text(unsigned int id)
{
    return QString::fromStdString(GetTslString(id));
}

// An update server on 127.0.0.1 whose check answers as the reply says and
// whose package can be held back before its headers or after its first block.
class UpdateDialogsTest : public ::testing::Test {
protected:
    // The activity log is opened once a process, in a home of these tests'
    // own (kept to the end of the process): no other test process writes to it.
    static void SetUpTestSuite()
    {
        static CTempHome home;
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_key);
        m_package = std::string(200000, 'u') + "end";
        auto& server = m_server.Server();
        server.Get("/updatecheck.asp", [this](const httplib::Request&, httplib::Response& response) {
            Hold(m_holdCheck);
            response.set_header("Result", "OK");
            if (m_reply == Reply::ErrorReply) {
                response.set_header("Error", "This account gets no updates");
                return;
            }
            response.set_header("Version", m_reply == Reply::SameVersion ? "5.0.14.72" : "5.1.0.3");
            response.set_header("DldURL", m_server.Url("/pub/setup.deb"));
            response.set_header("InfoURL", m_infoUrl.empty() ? m_server.Url("/news.html") : m_infoUrl);
        });
        server.Get("/pub/setup.deb", [this](const httplib::Request&, httplib::Response& response) {
            Hold(m_holdHeaders);
            response.set_content_provider(m_package.size(), "application/octet-stream",
                [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset > 0 && m_holdBody) {
                        // Held after the first block until released or the
                        // client went away.
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                        return sink.is_writable() && !m_released;
                    }
                    const std::size_t block = offset == 0 ? 65536 : m_package.size() - offset;
                    return sink.write(m_package.data() + offset, block);
                });
        });
        server.Get("/pub/setup.deb.sig", [this](const httplib::Request&, httplib::Response& response) {
            if (m_signature == Signature::Missing)
                response.status = 404;
            else
                response.set_content(SignPackage(m_signature == Signature::Good ? m_key.get() : MakeUpdateKey().get(),
                                         SignedPackageHeader("5.1.0.3", "setup.deb") + m_package),
                    "application/octet-stream");
        });
        m_server.Start();
        m_urls = std::make_unique<CLoopbackUpdateUrls>(m_server);
        auto client = std::make_unique<CProductUpdateClient>(
            *m_urls, (m_folder.Path() / "cache").string(), TslUpdateSettings { "acct", "m-1" });
        client->SetPublicKeyForTests(PublicPem(m_key.get()));
        client->SetOpener([this](const std::string& path) {
            ++m_opened;
            m_openedBytes = ReadWholeFile(path);
            return true;
        });
        m_dialog = std::make_unique<CProductUpdateDlg>(std::move(client));
        m_dialog->SetExitRequest([this] { ++m_exitRequests; });
        m_dialog->SetUrlOpener([this](const QString& address) {
            m_openedUrl = address;
            return true;
        });
    }

    void TearDown() override
    {
        m_released = true;
        m_dialog.reset();
    }

    void Hold(const std::atomic<bool>& hold)
    {
        for (int i = 0; hold && !m_released && i < 2000; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    // The offer found, the dialog shown and "Update Now" clicked.
    void StartDownload()
    {
        ASSERT_TRUE(m_dialog->IsUpdateAvailable());
        m_dialog->show();
        QTest::mouseClick(m_dialog->UpdateNowButton(), Qt::LeftButton);
    }

    std::string InstallerPath() const { return m_dialog->Client().GetInstallerPath(); }

    TslKeyPtr m_key = MakeUpdateKey();
    std::string m_package;
    Reply m_reply = Reply::Newer;
    Signature m_signature = Signature::Good;
    std::string m_infoUrl;
    std::atomic<bool> m_holdCheck { false };
    std::atomic<bool> m_holdHeaders { false };
    std::atomic<bool> m_holdBody { false };
    std::atomic<bool> m_released { false };
    CLoopbackServer m_server;
    CTempFolder m_folder { "tsl-update-dlg" };
    std::unique_ptr<CLoopbackUpdateUrls> m_urls;
    CFakeMessageBox m_messages;
    std::unique_ptr<CProductUpdateDlg> m_dialog;
    int m_opened = 0;
    std::string m_openedBytes;
    int m_exitRequests = 0;
    QString m_openedUrl;
};

struct CheckCase {
    const char* name;
    Reply reply;
    bool found;
    unsigned int textId; // the waiting dialog's final text, when not found
};

class ManualCheckTest : public UpdateDialogsTest, public ::testing::WithParamInterface<CheckCase> { };

TEST_P(ManualCheckTest, ShowsTheAnswerOrClosesForANewerVersion)
{
    const CheckCase& test = GetParam();
    m_reply = test.reply;
    if (test.reply == Reply::NoServer)
        m_server.Stop();
    const int logged = CountLogEntries("UPDATE manual");
    QString shownText;
    QString shownButton;
    CScriptedDialogRunner runner;
    runner.Then([&](QDialog& dialog) {
        auto& check = static_cast<CUpdateCheckDlg&>(dialog);
        EXPECT_EQ(check.Button()->text(), "Cancel");
        EXPECT_EQ(check.TextLabel()->text(), Text(kCheckingForUpdateTextId));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !check.isVisible() || check.Button()->text() == "OK"; }, 20000));
        shownText = check.TextLabel()->text();
        shownButton = check.Button()->text();
        if (check.isVisible())
            QTest::mouseClick(check.Button(), Qt::LeftButton);
    });

    EXPECT_EQ(m_dialog->RunManualCheck(), test.found);
    EXPECT_EQ(CountLogEntries("UPDATE manual"), logged + 1);
    if (test.found) {
        EXPECT_EQ(m_dialog->GetOfferText(), "New version available:  5.1.0.3");
        return;
    }
    EXPECT_EQ(shownButton, "OK");
    EXPECT_EQ(shownText, test.textId ? Text(test.textId) : QStringLiteral("This account gets no updates"));
}

const CheckCase kCheckCases[] = {
    { "Newer", Reply::Newer, true, 0 },
    { "SameVersion", Reply::SameVersion, false, kNoUpdateTextId },
    { "ErrorReply", Reply::ErrorReply, false, 0 },
    { "NoServer", Reply::NoServer, false, kNetworkTimeoutTextId },
};

INSTANTIATE_TEST_SUITE_P(Replies, ManualCheckTest, ::testing::ValuesIn(kCheckCases),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST_F(UpdateDialogsTest, CancellingTheWaitingDialogStopsTheCheck)
{
    // The server does not answer the check.
    m_holdCheck = true;
    CScriptedDialogRunner runner;
    runner.Then([](QDialog& dialog) {
        auto& check = static_cast<CUpdateCheckDlg&>(dialog);
        QTest::qWait(100);
        const auto before = std::chrono::steady_clock::now();
        QTest::mouseClick(check.Button(), Qt::LeftButton);
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
        EXPECT_FALSE(check.isVisible());
    });
    EXPECT_FALSE(m_dialog->RunManualCheck());
}

TEST_F(UpdateDialogsTest, TheStartUpQuestionLogsAutoAndFillsTheOffer)
{
    const int logged = CountLogEntries("UPDATE auto");
    EXPECT_TRUE(m_dialog->IsUpdateAvailable());
    EXPECT_EQ(CountLogEntries("UPDATE auto"), logged + 1);
    m_dialog->show();
    EXPECT_EQ(m_dialog->InstalledLabel()->text(), "Your current version:  5.0.14.72");
    EXPECT_EQ(m_dialog->OfferLabel()->text(), "New version available:  5.1.0.3");

    m_reply = Reply::SameVersion;
    EXPECT_FALSE(m_dialog->IsUpdateAvailable());
}

TEST_F(UpdateDialogsTest, AVerifiedPackageIsHandedOverAndOnlyThenTheProgramExits)
{
    StartDownload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_dialog->IsDownloading(); }, 20000));

    EXPECT_EQ(m_opened, 1);
    EXPECT_EQ(m_openedBytes, m_package);
    EXPECT_EQ(m_exitRequests, 1);
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_EQ(m_dialog->result(), QDialog::Accepted);
    EXPECT_EQ(m_dialog->ProgressBar()->value(), 3000);
    EXPECT_TRUE(m_messages.GetShown().empty());
}

class UnverifiedDownloadTest : public UpdateDialogsTest, public ::testing::WithParamInterface<Signature> { };

TEST_P(UnverifiedDownloadTest, IsNeverStartedAndTheProgramKeepsRunning)
{
    m_signature = GetParam();
    StartDownload();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_dialog->IsDownloading(); }, 20000));

    EXPECT_EQ(m_opened, 0);
    EXPECT_EQ(m_exitRequests, 0);
    EXPECT_FALSE(std::filesystem::exists(InstallerPath()));
    EXPECT_TRUE(m_dialog->isVisible());
    EXPECT_TRUE(m_dialog->UpdateNowButton()->isEnabled());
    EXPECT_NE(m_messages.Last().text.find(GetTslString(kPackageUnverifiedTextId)), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Signatures, UnverifiedDownloadTest, ::testing::Values(Signature::Missing, Signature::OtherKey),
    [](const ::testing::TestParamInfo<Signature>& info) {
        return std::string(info.param == Signature::Missing ? "Missing" : "OtherKey");
    });

TEST_F(UpdateDialogsTest, ClosingDuringTheDownloadCancelsItAndWaitsForTheWorker)
{
    m_holdHeaders = true;
    m_holdBody = true;
    StartDownload();
    m_dialog->RefreshTimer()->stop();
    // Nothing received yet: the status text counts dots, one more a tick,
    // five at most.
    const char* const waiting[] = { "Connecting to server .", "Connecting to server . .",
        "Connecting to server . . .", "Connecting to server . . . .", "Connecting to server . . . . .",
        "Connecting to server ." };
    for (const char* text : waiting) {
        m_dialog->OnTimer();
        EXPECT_EQ(m_dialog->StatusLabel()->text(), text);
    }

    m_holdHeaders = false;
    // The first block may come in several reads; the bar is probed once all
    // of it is in.
    const int firstBlock = static_cast<int>(65536 * 3000.0 / 8388608);
    ASSERT_TRUE(QTest::qWaitFor([&] { return DownloadProgress.load() >= firstBlock; }, 20000));
    m_dialog->OnTimer();
    EXPECT_TRUE(m_dialog->StatusLabel()->isHidden());
    EXPECT_EQ(m_dialog->ProgressBar()->value(), firstBlock);

    // The server holds the rest of the body until the test ends, so a close
    // that waited for the download would come back only when the transfer
    // gave up as stalled, a minute on; the bound only has to stay clear of a
    // loaded machine's scheduling.
    const auto before = std::chrono::steady_clock::now();
    QTest::mouseClick(m_dialog->DownloadLaterButton(), Qt::LeftButton);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(15));
    // The worker has ended and removed what it had written.
    EXPECT_FALSE(m_dialog->isVisible());
    EXPECT_FALSE(std::filesystem::exists(InstallerPath()));
    QTest::qWait(50);
    EXPECT_EQ(m_opened, 0);
    EXPECT_EQ(m_exitRequests, 0);
    EXPECT_TRUE(m_messages.GetShown().empty());
}

TEST_F(UpdateDialogsTest, LearnMoreOpensOnlyWebAddresses)
{
    ASSERT_TRUE(m_dialog->IsUpdateAvailable());
    QTest::mouseClick(m_dialog->LearnMoreButton(), Qt::LeftButton);
    EXPECT_EQ(m_openedUrl.toStdString(), m_server.Url("/news.html"));

    m_infoUrl = "file:///usr/bin/xterm";
    ASSERT_TRUE(m_dialog->IsUpdateAvailable());
    QTest::mouseClick(m_dialog->LearnMoreButton(), Qt::LeftButton);
    EXPECT_EQ(m_openedUrl, Text(kMakerWebAddressId));
}

} // namespace
