#include "app/online/AccountSettings.h"
#include "app/online/AccountSetupDlg.h"
#include "app/online/LoopbackServer.h"
#include "app/online/SecretStore.h"
#include "app/online/WebServiceUrls.h"
#include "support/ScriptedDialogRunner.h"
#include "support/TempFolder.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>

#include <sys/stat.h>

namespace {

class CFakeSecretStore final : public CSecretStore {
public:
    bool Store(const std::string& file, const std::string& key, const std::string& secret) override
    {
        m_secrets[file + "|" + key] = secret;
        return true;
    }
    std::optional<std::string> Lookup(const std::string& file, const std::string& key) override
    {
        const auto it = m_secrets.find(file + "|" + key);
        return it == m_secrets.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool Remove(const std::string& file, const std::string& key) override
    {
        m_secrets.erase(file + "|" + key);
        return true;
    }
    std::map<std::string, std::string> m_secrets;
};

class AccountSetupTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_server.Server().Get("/", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<tsl5_411><plankhubupload_url>https://ws9.example.com/Tsl5WS/</plankhubupload_url>"
                                 "</tsl5_411>",
                "text/xml");
        });
        m_server.Start();
        m_urls = std::make_unique<CWebServiceUrls>(m_server.Url("/"), m_folder.Path().string());
    }

    std::string IniPath() const { return (m_folder.Path() / "account.ini").string(); }
    std::string ReadIni() const
    {
        std::ifstream in(IniPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Runs the command and waits, with the window's event loop running, until
    // the scripted dialog was answered.
    void RunCommand(CSecretStore* store)
    {
        const std::size_t before = m_runner.Seen().size();
        RunAccountSetup(&m_window, *m_urls, CAccountSettings(IniPath(), store));
        QElapsedTimer clock;
        clock.start();
        while (m_runner.Seen().size() == before && clock.elapsed() < 10000)
            QTest::qWait(10);
        ASSERT_EQ(m_runner.Seen().size(), before + 1) << "the dialog never opened";
    }

    static void Type(QDialog& dialog, const char* name, const QString& text)
    {
        auto* edit = dialog.findChild<QLineEdit*>(name);
        ASSERT_NE(edit, nullptr) << name;
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    static void ClickOk(QDialog& dialog)
    {
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }

    CLoopbackServer m_server;
    CTempFolder m_folder { "tsl-account" };
    std::unique_ptr<CWebServiceUrls> m_urls;
    CScriptedDialogRunner m_runner;
    QWidget m_window;
};

TEST_F(AccountSetupTest, FirstSetupFillsTheAddressAndCreatesTheFileForTheOwnerOnly)
{
    QString shownAddress = "<not shown>";
    bool fieldsEmpty = false;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    m_runner.Then([&](QDialog& dialog) {
        fieldsEmpty = dialog.findChild<QLineEdit*>("accountId")->text().isEmpty()
            && dialog.findChild<QLineEdit*>("password")->text().isEmpty()
            && dialog.findChild<QLineEdit*>("companyId")->text().isEmpty();
        shownAddress = dialog.findChild<QLineEdit*>("serverAddress")->text();
        echo = dialog.findChild<QLineEdit*>("password")->echoMode();
        Type(dialog, "accountId", "smith");
        Type(dialog, "password", "s3cret");
        Type(dialog, "companyId", "ACME");
        ClickOk(dialog);
    });
    RunCommand(nullptr);
    EXPECT_EQ(m_runner.Seen().back(), "Plankhub Account Setup");
    EXPECT_TRUE(fieldsEmpty);
    EXPECT_EQ(shownAddress, "https://ws9.example.com/Tsl5WS/");
    EXPECT_EQ(echo, QLineEdit::Password);

    EXPECT_EQ(ReadIni(), "[Account]\r\nAccountID=smith\r\nAccountPassword=s3cret\r\nCompanyID=ACME\r\n"
                         "IAAddress=https://ws9.example.com/Tsl5WS/\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(IniPath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(AccountSetupTest, WithASecretStoreThePasswordLeavesTheFile)
{
    std::ofstream(IniPath(), std::ios::binary)
        << "[Other]\r\nKeep=1\r\n[Account]\r\nAccountID=old\r\nAccountPassword=plain\r\nIAAddress=https://x/\r\n";
    CFakeSecretStore store;
    QString shownPassword;
    m_runner.Then([&](QDialog& dialog) {
        shownPassword = dialog.findChild<QLineEdit*>("password")->text();
        Type(dialog, "password", "n3w");
        ClickOk(dialog);
    });
    RunCommand(&store);
    EXPECT_EQ(shownPassword, "plain");
    EXPECT_EQ(ReadIni(), "[Other]\r\nKeep=1\r\n[Account]\r\nAccountID=old\r\nIAAddress=https://ws9.example.com/Tsl5WS/\r\n"
                         "CompanyID=\r\n");
    EXPECT_EQ(store.Lookup(IniPath(), "AccountPassword"), std::optional<std::string>("n3w"));

    CAccountSettings settings(IniPath(), &store);
    ASSERT_TRUE(settings.Load());
    EXPECT_EQ(settings.GetPassword(), "n3w");
    EXPECT_EQ(settings.GetAccountId(), "old");
}

TEST_F(AccountSetupTest, CancelWritesNothing)
{
    m_runner.Then([&](QDialog& dialog) {
        Type(dialog, "accountId", "smith");
        dialog.reject();
    });
    RunCommand(nullptr);
    EXPECT_FALSE(std::filesystem::exists(IniPath()));
}

// The address table's download held back until the test lets it go.
class SlowUrlXmlTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_server.Server().Get("/", [this](const httplib::Request&, httplib::Response& response) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_release.wait_for(lock, std::chrono::seconds(20), [this] { return m_released; });
            response.set_content("<tsl5_411/>", "text/xml");
        });
        m_server.Start();
        m_urls = std::make_unique<CWebServiceUrls>(m_server.Url("/"), m_folder.Path().string());
    }
    void TearDown() override
    {
        Release();
        // The table's client keeps its connection open, which the server
        // would otherwise wait out before it stops.
        m_urls.reset();
        m_server.Stop();
    }
    void Release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_released = true;
        }
        m_release.notify_all();
    }
    std::string IniPath() const { return (m_folder.Path() / "account.ini").string(); }

    CLoopbackServer m_server;
    CTempFolder m_folder { "tsl-account" };
    std::unique_ptr<CWebServiceUrls> m_urls;
    CScriptedDialogRunner m_runner;
    std::mutex m_mutex;
    std::condition_variable m_release;
    bool m_released = false;
};

TEST_F(SlowUrlXmlTest, ASecondCommandWhileTheTableFillsIsDropped)
{
    QWidget window;
    m_runner.ThenReject();
    RunAccountSetup(&window, *m_urls, CAccountSettings(IniPath(), nullptr));
    RunAccountSetup(&window, *m_urls, CAccountSettings(IniPath(), nullptr));
    QTest::qWait(50);
    EXPECT_TRUE(m_runner.Seen().empty());
    Release();
    QElapsedTimer clock;
    clock.start();
    while (m_runner.Seen().empty() && clock.elapsed() < 10000)
        QTest::qWait(10);
    QTest::qWait(100);
    EXPECT_EQ(m_runner.Seen().size(), 1u);
    EXPECT_EQ(m_runner.Pending(), 0u);
}

TEST_F(SlowUrlXmlTest, ClosingTheWindowWhileTheTableFillsStopsTheDownload)
{
    QElapsedTimer clock;
    {
        QWidget window;
        RunAccountSetup(&window, *m_urls, CAccountSettings(IniPath(), nullptr));
        QTest::qWait(50);
        clock.start();
    }
    EXPECT_LT(clock.elapsed(), 1000);
    QTest::qWait(50);
    EXPECT_TRUE(m_runner.Seen().empty());
}

TEST(AccountSettingsTest, LongValuesAreReadCutTo99Bytes)
{
    CTempFolder folder("tsl-account");
    const std::string path = (folder.Path() / "account.ini").string();
    // 98 ASCII bytes and a two-byte character: the cut may not split it.
    std::ofstream(path, std::ios::binary) << "[account]\nAccountID=" << std::string(120, 'a') << "\nCompanyID="
                                          << std::string(98, 'b') << "\xC3\xA9" << "\n";
    CAccountSettings settings(path, nullptr);
    ASSERT_TRUE(settings.Load());
    EXPECT_EQ(settings.GetAccountId(), std::string(99, 'a'));
    EXPECT_EQ(settings.GetCompanyId(), std::string(98, 'b'));
    EXPECT_EQ(settings.GetPassword(), "");
}

} // namespace
