#include "app/MainFrame.h"
#include "app/NetworkConsentDlg.h"
#include "app/TessalineApp.h"
#include "projectfile/ProjectFile.h"
#include "app/SingleInstance.h"
#include "app/UpdateCheck.h"
#include "core/AppFolders.h"
#include "materials/LineItemDatabase.h"
#include "materials/MaterialDatabase.h"
#include "support/FreshProcess.h"
#include "tests/app/FrameTestSupport.h"

#include <QApplication>
#include <QGuiApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTabBar>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <thread>

namespace {

class Start : public FrameTest { };

TEST_F(Start, OnAnEmptyDataFolderMakesTheFoldersAndTheDefaultDatabases)
{
    ExpectInFreshProcess([this] {
        {
            CMainFrame frame;
            if (!std::filesystem::is_directory(DataFolder()) || !std::filesystem::is_directory(GetAppTempFolder())) {
                std::fprintf(stderr, "folders missing\n");
                return 1;
            }
            if (GetMaterialDatabase()->GetCount() == 0 || GetLineItemDatabase()->GetCount() == 0) {
                std::fprintf(stderr, "no built-in databases\n");
                return 2;
            }
            if (frame.MaterialCombo()->count() != GetMaterialDatabase()->GetCount() + 1) {
                std::fprintf(stderr, "material box not filled\n");
                return 3;
            }
            if (frame.LayerTabs()->count() != 1 || frame.LayerTabs()->tabText(0) != QStringLiteral("Main Floor")) {
                std::fprintf(stderr, "layer tabs wrong\n");
                return 4;
            }
            frame.close();
        }
        for (const char* name : { "MaterialDatabase.csv", "LineitemDatabase.csv", "SystemSetting.xml",
                 "CustomerDatabase.xml", "TilePattern.xml" }) {
            if (!std::filesystem::exists(DataFolder() / name)) {
                std::fprintf(stderr, "%s not written\n", name);
                return 5;
            }
        }
        return 0;
    });
}

TEST_F(Start, TheProgramLogsItsRunAndOpensAFileALaterCopyHandsOver)
{
    ExpectInFreshProcess([this] {
        const std::filesystem::path file = ProjectPath("Jones kitchen.tsl");
        if (SaveProject(file.string()) != kSaveDone) {
            std::fprintf(stderr, "no project to hand over\n");
            return 1;
        }
        CTessalineApp app;
        m_dialogs.ThenReject(); // no connection at start-up
        if (!app.InitInstance({ QStringLiteral("tessaline") })) {
            std::fprintf(stderr, "start-up refused\n");
            return 2;
        }
        std::thread later([&file] { CSingleInstance::HandOver(QString::fromStdString(file.string())); });
        for (int i = 0; i < 500 && app.MainFrame()->RecentFiles().Count() == 0; ++i)
            QTest::qWait(10);
        later.join();
        const QString recent = app.MainFrame()->RecentFiles().At(0);
        app.MainFrame()->close();
        app.ExitInstance();
        if (recent.toStdString() != file.string()) {
            std::fprintf(stderr, "handed-over file not opened: '%s'\n", recent.toStdString().c_str());
            return 3;
        }
        std::string log;
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
            if (entry.path().extension() == ".log")
                log += CTempHome::ReadFile(entry.path());
        if (log.find("PROGSTART TSL5\r\n") == std::string::npos || log.find("PROGEND\r\n") == std::string::npos) {
            std::fprintf(stderr, "log: %s\n", log.c_str());
            return 4;
        }
        return 0;
    });
}

TEST_F(Start, AMissingFileIsSaidNotToExistAndTheProgramStartsEmpty)
{
    ExpectInFreshProcess([this] {
        const std::filesystem::path file = ProjectPath("Gone job.tsl");
        CTessalineApp app;
        m_dialogs.ThenReject(); // no connection at start-up
        if (!app.InitInstance({ QStringLiteral("tessaline"), QString::fromStdString(file.string()) })) {
            std::fprintf(stderr, "start-up refused\n");
            return 1;
        }
        // Start-up installs the desktop's boxes; the test answers them.
        InstallMessageBoxPlatform(&m_boxes);
        for (int i = 0; i < 100 && m_boxes.GetShown().empty(); ++i)
            QTest::qWait(10);
        const std::string text = m_boxes.GetShown().empty() ? std::string() : m_boxes.GetShown().front().text;
        app.MainFrame()->close();
        app.ExitInstance();
        if (text != "The file \"" + file.string() + "\" does not exist.") {
            std::fprintf(stderr, "shown: '%s'\n", text.c_str());
            return 2;
        }
        return 0;
    });
}

TEST_F(Start, TheTitleShowsTheFileAsNamedAndMarksUnsavedChanges)
{
    ExpectInFreshProcess([this] {
        const std::filesystem::path file = ProjectPath("LopezJob.tsl");
        if (SaveProject(file.string()) != kSaveDone) {
            std::fprintf(stderr, "no project to open\n");
            return 1;
        }
        CTessalineApp app;
        m_dialogs.ThenReject(); // no connection at start-up
        if (!app.InitInstance({ QStringLiteral("tessaline"), QString::fromStdString(file.string()) })) {
            std::fprintf(stderr, "start-up refused\n");
            return 2;
        }
        CMainFrame* frame = app.MainFrame();
        QStringList titles { frame->windowTitle() };
        for (int i = 0; i < 100 && frame->RecentFiles().Count() == 0; ++i) {
            QTest::qWait(10);
            if (titles.last() != frame->windowTitle())
                titles.append(frame->windowTitle());
        }
        const bool clean = !frame->isWindowModified();
        SetProjectModified(1);
        for (int i = 0; i < 200 && !frame->isWindowModified(); ++i)
            QTest::qWait(10);
        const bool marked = frame->isWindowModified();
        const bool icon = !QApplication::windowIcon().isNull() && QGuiApplication::desktopFileName() == "tessaline";
        SetProjectModified(0);
        frame->close();
        app.ExitInstance();
        if (titles.last() != QStringLiteral("Tessaline - LopezJob.tsl[*]")) {
            std::fprintf(stderr, "titles: %s\n", titles.join(QStringLiteral(" | ")).toStdString().c_str());
            return 3;
        }
        for (const QString& title : titles) {
            if (title.contains(QStringLiteral(".tsl"), Qt::CaseInsensitive) && !title.contains(QStringLiteral("LopezJob.tsl"))) {
                std::fprintf(stderr, "title on the way: %s\n", title.toStdString().c_str());
                return 4;
            }
        }
        if (!clean || !marked) {
            std::fprintf(stderr, "unsaved mark: opened %d, edited %d\n", clean ? 0 : 1, marked ? 1 : 0);
            return 5;
        }
        if (!icon) {
            std::fprintf(stderr, "no window icon or desktop file name\n");
            return 6;
        }
        return 0;
    });
}

TEST_F(Start, TheFirstStartAsksBeforeConnectingAndKeepsTheAnswer)
{
    ExpectInFreshProcess([this] {
        int checks = 0;
        auto start = [&](bool answer) {
            CTessalineApp app;
            app.UpdateCheck().SetCheck([&checks](std::stop_token) {
                ++checks;
                return false;
            });
            if (!app.InitInstance({ QStringLiteral("tessaline") }))
                return false;
            for (int i = 0; i < 20; ++i)
                QTest::qWait(5);
            app.UpdateCheck().Stop();
            app.MainFrame()->close();
            app.ExitInstance();
            return answer;
        };
        m_dialogs.ThenReject();
        start(false);
        if (m_dialogs.Seen().size() != 1 || checks != 0 || !CNetworkConsentDlg::WasAsked() || CNetworkConsentDlg::IsGiven()) {
            std::fprintf(stderr, "no: asked %zu times, %d checks\n", m_dialogs.Seen().size(), checks);
            return 1;
        }
        // Asked once: the next start goes by the answer without a dialog
        // (an unscripted dialog would end the test).
        start(false);
        if (checks != 0) {
            std::fprintf(stderr, "checked after a no\n");
            return 2;
        }
        CNetworkConsentDlg::SetGiven(true);
        start(true);
        if (checks != 1 || m_dialogs.Seen().size() != 1) {
            std::fprintf(stderr, "yes: %d checks, asked %zu times\n", checks, m_dialogs.Seen().size());
            return 3;
        }
        // The update check's own setting still decides.
        SetUpdateCheckAtStartup(false);
        start(true);
        if (checks != 1) {
            std::fprintf(stderr, "checked although turned off\n");
            return 4;
        }
        return 0;
    });
}

// The desktop knows a project by its content too: a copy without its
// extension is still a Tessaline project, while another XML document whose
// root is "project" (a Maven pom.xml) is not.
TEST(MimeType, KnowsAProjectWithoutItsExtension)
{
    ExpectInFreshProcess([] {
        QTemporaryDir data;
        QDir(data.path()).mkpath(QStringLiteral("mime/packages"));
        QFile::copy(QStringLiteral(TSL_INSTALL_DIR "/tessaline-project.xml"),
            data.filePath(QStringLiteral("mime/packages/tessaline-project.xml")));
        qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", data.filePath(QStringLiteral("home")).toLocal8Bit());
        const QString copy = data.filePath(QStringLiteral("Smith job"));
        QFile::copy(QStringLiteral(TSL_EXAMPLES_DIR "/SampleHouse.tsl"), copy);
        const QString pom = data.filePath(QStringLiteral("pom.xml"));
        QFile file(pom);
        file.open(QIODevice::WriteOnly);
        file.write("<?xml version=\"1.0\"?>\n<project xmlns=\"http://maven.apache.org/POM/4.0.0\">\n</project>\n");
        file.close();
        const QMimeDatabase types;
        const QMimeType project = types.mimeTypeForFile(copy, QMimeDatabase::MatchContent);
        if (project.name() != QStringLiteral("application/x-tessaline-project") || project.comment() != QStringLiteral("Tessaline project")
            || project.iconName() != QStringLiteral("application-x-tessaline-project")) {
            std::fprintf(stderr, "copy: %s (%s)\n", qPrintable(project.name()), qPrintable(project.comment()));
            return 1;
        }
        if (types.mimeTypeForFile(pom, QMimeDatabase::MatchContent).name() == QStringLiteral("application/x-tessaline-project")) {
            std::fprintf(stderr, "pom.xml taken for a project\n");
            return 2;
        }
        return 0;
    });
}

struct TextCase {
    const char* argument;
    const char* begins;
};

class CommandLineText : public ::testing::TestWithParam<TextCase> { };

// Asked on a terminal without a display: the toolkit would abort if the
// program tried to open its window.
TEST_P(CommandLineText, IsPrintedAndEndsWithoutADisplay)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TSL_PROGRAM_PATH), { QString::fromLatin1(GetParam().argument) });
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const QString output = QString::fromUtf8(program.readAllStandardOutput());
    EXPECT_TRUE(output.startsWith(QString::fromLatin1(GetParam().begins))) << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Options, CommandLineText,
    ::testing::Values(TextCase { "--help", "Usage: tessaline [options] [file...]" }, TextCase { "-h", "Usage: " },
        TextCase { "--version", "Tessaline 5.0\n" }),
    [](const auto& info) { return std::string(info.param.argument + (info.param.argument[1] == '-' ? 2 : 1)); });

TEST(CommandLine, AMissingFileIsSaidOnStandardError)
{
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    program.setProcessEnvironment(environment);
    const QString file = home.filePath(QStringLiteral("Gone job.tsl"));
    program.start(QStringLiteral(TSL_PROGRAM_PATH), { file });
    QString error;
    // A start on a busy machine can take seconds; the line comes first.
    for (int i = 0; i < 600 && !error.contains(QLatin1Char('\n')); ++i) {
        program.waitForReadyRead(100);
        error += QString::fromLocal8Bit(program.readAllStandardError());
    }
    program.kill();
    program.waitForFinished(5000);
    EXPECT_TRUE(error.contains(QStringLiteral("tessaline: The file \"%1\" does not exist.\n").arg(file)))
        << error.toStdString();
}

class SingleInstance : public FrameTest { };

TEST_F(SingleInstance, ASecondCopyHandsItsFileToTheFirstAndEnds)
{
    CSingleInstance first;
    ASSERT_TRUE(first.Listen());
    QSignalSpy handed(&first, &CSingleInstance::Activated);

    // Far longer than the old hand-over buffer.
    const std::filesystem::path folder = m_home.Home() / std::string(120, 'f') / std::string(120, 'g');
    std::filesystem::create_directories(folder);
    const QString file = QString::fromStdString((folder / "Smith residence.tsl").string());

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(TSL_PROGRAM_PATH), { file });
    ASSERT_TRUE(second.waitForStarted(10000));
    ASSERT_TRUE(handed.wait(10000));
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_EQ(handed.count(), 1);
    EXPECT_EQ(handed.at(0).at(0).toString(), file);
    EXPECT_GT(file.toUtf8().size(), 261);
}

TEST_F(SingleInstance, ACopyWithoutAFileOnlyActivatesTheFirst)
{
    CSingleInstance first;
    ASSERT_TRUE(first.Listen());
    QSignalSpy handed(&first, &CSingleInstance::Activated);
    std::atomic<bool> result { false };
    std::thread second([&result] { result = CSingleInstance::HandOver(QString()); });
    ASSERT_TRUE(handed.wait(5000));
    second.join();
    EXPECT_TRUE(result);
    EXPECT_EQ(handed.at(0).at(0).toString(), QString());

    // Only one copy listens.
    CSingleInstance another;
    EXPECT_FALSE(another.Listen());
}

TEST_F(SingleInstance, ASocketLeftByACopyThatDiedIsTakenOver)
{
    const std::string path = CSingleInstance::ServerPath().toStdString();
    CTempHome::WriteFile(path, "");
    EXPECT_FALSE(CSingleInstance::HandOver(QStringLiteral("/x.tsl"), 200));
    CSingleInstance first;
    EXPECT_TRUE(first.Listen());
}

// The socket and the temporary folder are different paths, both in the
// runtime folder.
TEST_F(SingleInstance, TheSocketStandsBesideTheTemporaryFolder)
{
    const std::filesystem::path socket = CSingleInstance::ServerPath().toStdString();
    EXPECT_EQ(socket.parent_path(), m_home.RuntimeDir());
    EXPECT_NE(socket, std::filesystem::path(GetAppTempFolder()));
    CSingleInstance first;
    ASSERT_TRUE(first.Listen());
    EXPECT_TRUE(std::filesystem::is_directory(GetAppTempFolder()));
}

// Without a runtime folder the socket goes in a folder of the user's own,
// never a shared one; where someone else holds that folder, or it is a link,
// or others may enter it, the copy runs on its own.
TEST_F(SingleInstance, WithoutARuntimeFolderOnlyAPrivateFolderOfOurOwnIsUsed)
{
    const std::filesystem::path temp = m_home.Root() / "tmp";
    std::filesystem::create_directories(temp);
    CTempHome::SetVariable("TMPDIR", temp.c_str());
    CTempHome::SetVariable("XDG_RUNTIME_DIR", nullptr);
    const std::filesystem::path own = temp / ("TSL-" + std::to_string(::getuid()));
    const std::filesystem::path socket = CSingleInstance::ServerPath().toStdString();
    EXPECT_EQ(socket.parent_path(), own);
    struct stat info { };
    ASSERT_EQ(::lstat(own.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    {
        CSingleInstance first;
        ASSERT_TRUE(first.Listen());
        EXPECT_TRUE(CSingleInstance::HandOver(QString(), 1000));
    }

    std::filesystem::remove_all(own);
    const std::filesystem::path elsewhere = m_home.Root() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    std::filesystem::permissions(elsewhere, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    std::filesystem::create_directory_symlink(elsewhere, own);
    EXPECT_TRUE(CSingleInstance::ServerPath().isEmpty());
    std::filesystem::remove(own);
    std::filesystem::create_directory(own);
    std::filesystem::permissions(own, std::filesystem::perms::all, std::filesystem::perm_options::replace);
    EXPECT_TRUE(CSingleInstance::ServerPath().isEmpty());
    CSingleInstance alone;
    EXPECT_TRUE(alone.Listen());
    EXPECT_FALSE(CSingleInstance::HandOver(QString(), 200));
    CTempHome::SetVariable("TMPDIR", nullptr);
}

bool WaitUntilClosed(QLocalSocket& socket, int timeoutMs)
{
    for (int waited = 0; waited < timeoutMs && socket.state() != QLocalSocket::UnconnectedState; waited += 20)
        QTest::qWait(20);
    return socket.state() == QLocalSocket::UnconnectedState;
}

// Connections that send nothing are dropped after a few seconds, those past
// the limit at once, and a message that is not UTF-8 opens nothing.
TEST_F(SingleInstance, IdleConnectionsAndBrokenMessagesAreDropped)
{
    CSingleInstance first;
    ASSERT_TRUE(first.Listen());
    QSignalSpy handed(&first, &CSingleInstance::Activated);
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i <= CSingleInstance::kMaxConnections; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(CSingleInstance::ServerPath());
        ASSERT_TRUE(idle.back()->waitForConnected(1000));
        QTest::qWait(5);
    }
    EXPECT_TRUE(WaitUntilClosed(*idle.back(), 1000));
    EXPECT_EQ(idle.front()->state(), QLocalSocket::ConnectedState);
    EXPECT_TRUE(WaitUntilClosed(*idle.front(), CSingleInstance::kMessageTimeoutMs + 3000));

    QLocalSocket broken;
    broken.connectToServer(CSingleInstance::ServerPath());
    ASSERT_TRUE(broken.waitForConnected(1000));
    broken.write(QByteArray("\0\0\0\x04/\xED\xA0\x80", 8));
    broken.flush();
    EXPECT_TRUE(WaitUntilClosed(broken, 2000));
    EXPECT_EQ(handed.count(), 0);
}

TEST(UpdateCheck, AFoundUpdateIsPostedToTheInterfaceThread)
{
    QObject receiver;
    CUpdateCheck check;
    check.SetCheck([](std::stop_token) { return true; });
    QThread* ranOn = nullptr;
    check.Start(&receiver, [&ranOn] { ranOn = QThread::currentThread(); });
    while (check.IsRunning())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(ranOn, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(ranOn, QThread::currentThread());
}

TEST(UpdateCheck, StoppingWaitsForTheCheckAndPostsNothing)
{
    QObject receiver;
    CUpdateCheck check;
    std::atomic<bool> returned { false };
    check.SetCheck([&returned](std::stop_token stop) {
        while (!stop.stop_requested())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        returned = true;
        return true;
    });
    bool posted = false;
    check.Start(&receiver, [&posted] { posted = true; });
    EXPECT_TRUE(check.IsRunning());
    check.Stop();
    EXPECT_TRUE(returned);
    EXPECT_FALSE(check.IsRunning());
    QCoreApplication::processEvents();
    EXPECT_FALSE(posted);
}

} // namespace
