#include "FloorPlan/Dialogs/DoorSettingsDlg.h"
#include "app/AboutDlg.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/HelpTopics.h"
#include "app/MainFrame.h"
#include "widgets/HyperlinkStatic.h"
#include "app/online/WebServiceUrls.h"
#include "dialogs/settings/MeasurePage.h"
#include "dialogs/settings/SysSettingDlg.h"
#include "support/TempFolder.h"
#include "tests/app/FrameTestSupport.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

const QString kHelpFolder = QStringLiteral(TSL_HELP_SOURCE_DIR);

QString ReadPage(const QString& name)
{
    QFile file(kHelpFolder + QLatin1Char('/') + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Stands in for the desktop's browser.
class CUrlCatcher : public QObject {
    Q_OBJECT
public:
    explicit CUrlCatcher(std::initializer_list<const char*> schemes)
    {
        for (const char* scheme : schemes) {
            m_schemes << QString::fromLatin1(scheme);
            QDesktopServices::setUrlHandler(m_schemes.back(), this, "Open");
        }
    }
    ~CUrlCatcher() override
    {
        for (const QString& scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    // The page and anchor of the last help page opened ("print.html#report").
    std::string LastPage() const
    {
        if (m_opened.isEmpty())
            return std::string();
        const QUrl& url = m_opened.back();
        const QString name = url.fileName();
        return (url.hasFragment() ? name + QLatin1Char('#') + url.fragment() : name).toStdString();
    }
    QList<QUrl> m_opened;
public slots:
    void Open(const QUrl& url) { m_opened << url; }

private:
    QStringList m_schemes;
};

TEST(HelpPages, EveryTopicHasItsPageAndAnchorInTheHelpFolder)
{
    QSet<unsigned int> contexts;
    for (const HelpTopic& topic : HelpTopics()) {
        SCOPED_TRACE(topic.page);
        EXPECT_FALSE(contexts.contains(topic.context)) << "context listed twice: " << topic.context;
        contexts.insert(topic.context);
        const QString page = QString::fromLatin1(topic.page);
        const QString file = page.section(QLatin1Char('#'), 0, 0);
        const QString text = ReadPage(file);
        ASSERT_FALSE(text.isEmpty()) << "no page " << file.toStdString();
        if (page.contains(QLatin1Char('#'))) {
            EXPECT_TRUE(text.contains(QStringLiteral("id=\"%1\"").arg(page.section(QLatin1Char('#'), 1))));
        }
    }
}

TEST(HelpPages, EveryPageShowsItsOwnPictureAndLinksOnlyToWhatIsThere)
{
    const QStringList pages = QDir(kHelpFolder).entryList({ QStringLiteral("*.html") }, QDir::Files);
    ASSERT_GE(pages.size(), 16);
    QSet<QString> pictures;
    static const QRegularExpression reference(QStringLiteral("(?:src|href)=\"([^\"#:]+)(?:#([^\"]*))?\""));
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QString text = ReadPage(page);
        int ownPictures = 0;
        for (const QRegularExpressionMatch& match : reference.globalMatch(text)) {
            const QString target = match.captured(1);
            EXPECT_TRUE(QFileInfo(kHelpFolder + QLatin1Char('/') + target).isFile()) << target.toStdString();
            if (!match.captured(2).isEmpty()) {
                EXPECT_TRUE(ReadPage(target).contains(QStringLiteral("id=\"%1\"").arg(match.captured(2))));
            }
            if (target.startsWith(QStringLiteral("images/")) && target.endsWith(QStringLiteral(".png"))) {
                ++ownPictures;
                EXPECT_FALSE(pictures.contains(target)) << "picture shared: " << target.toStdString();
                pictures.insert(target);
                // Pages load quickly: small pictures.
                EXPECT_LT(QFileInfo(kHelpFolder + QLatin1Char('/') + target).size(), 160 * 1024);
            }
        }
        EXPECT_EQ(ownPictures, 1);
    }
}

struct TopicCase {
    const char* name;
    unsigned int context;
    const char* page; // null: no page of its own
};

constexpr TopicCase kTopicCases[] = {
    { "InsertRoom", kHelpCommandBase + TslCmd::kCmdInsertRoom, "draw-room.html#rooms" },
    { "Report", kHelpCommandBase + TslCmd::kCmdReport, "print.html#report" },
    { "PrintPreview", kHelpCommandBase + TslCmd::kCmdPrintPreview, "print.html#preview" },
    { "DoorSettingsDialog", kHelpResourceBase + 211, "doors-windows.html#doors" },
    { "MeasurementPage", kHelpResourceBase + 227, "system-settings.html#measurement" },
    { "MainWindow", kHelpResourceBase + kMainFrameTemplate, nullptr },
    { "DodgeImportNotBuilt", kHelpCommandBase + TslCmd::kCmdImportDodge, nullptr },
    { "NoContext", 0, nullptr },
};

class HelpTopicTable : public testing::TestWithParam<TopicCase> {};

TEST_P(HelpTopicTable, FindsThePageOfTheContext)
{
    const TopicCase& row = GetParam();
    const char* page = FindHelpPage(row.context);
    if (!row.page) {
        EXPECT_EQ(page, nullptr);
    } else {
        EXPECT_STREQ(page, row.page);
    }
}

INSTANTIATE_TEST_SUITE_P(Help, HelpTopicTable, testing::ValuesIn(kTopicCases),
    [](const testing::TestParamInfo<TopicCase>& info) { return std::string(info.param.name); });

class Help : public FrameTest {
protected:
    Help() { SetHelpFilePath(kHelpFolder + QStringLiteral("/index.html")); }
    ~Help() override { SetHelpFilePath(QString()); }

    CUrlCatcher m_browser { "file" };
};

TEST_F(Help, AWindowAnswersWithItsPageElseItsSheet)
{
    CSysSettingDlg sheet;
    sheet.Tabs()->setCurrentIndex(0);
    const auto edits = sheet.Measure()->findChildren<QWidget*>();
    ASSERT_FALSE(edits.isEmpty());
    EXPECT_EQ(HelpContextOfWidget(edits.front()), kHelpResourceBase + 227);
    EXPECT_EQ(HelpContextOfWidget(&sheet), kHelpCommandBase + TslCmd::kCmdSystemSettings);
    QDialog plain;
    EXPECT_EQ(HelpContextOfWidget(&plain), 0u);
}

TEST_F(Help, HelpTopicsOpensTheContentsAndF1InADialogItsTopic)
{
    CMainFrame frame;
    frame.show();
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdHelpTopics));
    EXPECT_EQ(m_browser.LastPage(), "index.html");
    EXPECT_TRUE(m_browser.m_opened.back().isLocalFile());

    CDoorSettingsDlg door(nullptr, &frame);
    door.show();
    door.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&door));
    QWidget* field = door.findChild<QLineEdit*>();
    ASSERT_NE(field, nullptr);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F1);
    EXPECT_EQ(m_browser.LastPage(), "doors-windows.html#doors");
    door.hide();

    // A window with no topic of its own shows the contents.
    QDialog plain(&frame);
    plain.show();
    plain.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&plain));
    QTest::keyClick(&plain, Qt::Key_F1);
    EXPECT_EQ(m_browser.LastPage(), "index.html");
    EXPECT_EQ(m_browser.m_opened.size(), 3);
    EXPECT_TRUE(m_boxes.GetShown().empty());
}

TEST_F(Help, F1OnAMenuCommandAndAClickInHelpModeOpenTheirTopics)
{
    CMainFrame frame;
    frame.show();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    QMenu* file = nullptr;
    for (QAction* title : frame.menuBar()->actions()) {
        if (title->text() == QStringLiteral("&File"))
            file = title->menu();
    }
    ASSERT_NE(file, nullptr);
    file->popup(frame.mapToGlobal(QPoint(40, 40)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    file->setActiveAction(frame.Commands().Action(TslCmd::kCmdFileOpen));
    ASSERT_EQ(file->activeAction(), frame.Commands().Action(TslCmd::kCmdFileOpen));
    QTest::keyClick(file, Qt::Key_F1);
    EXPECT_EQ(m_browser.LastPage(), "files.html#open");
    EXPECT_FALSE(file->isVisible());

    // Help mode: the next click picks the toolbar's Proposal button.
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdContextHelp));
    QWidget* proposal = frame.ToolBar()->widgetForAction(frame.Commands().Action(TslCmd::kCmdProposal));
    ASSERT_NE(proposal, nullptr);
    ASSERT_TRUE(frame.Commands().Action(TslCmd::kCmdProposal)->isEnabled());
    int proposals = 0;
    m_dialogs.Then([&proposals](QDialog& dialog) {
        ++proposals;
        dialog.reject();
    });
    QTest::mouseClick(proposal, Qt::LeftButton);
    EXPECT_EQ(m_browser.LastPage(), "proposal.html");
    EXPECT_EQ(proposals, 0) << "the click in help mode ran the command";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Help, WithoutTheHelpPagesAMessageSaysSo)
{
    CMainFrame frame;
    SetHelpFilePath(QString::fromStdString((m_home.Root() / "none" / "index.html").string()));
    ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdDefaultHelp));
    EXPECT_TRUE(m_browser.m_opened.isEmpty());
    EXPECT_EQ(m_boxes.Last().text, "The help pages are not installed.");
}

TEST_F(FrameTest, ProductHomeOpensTheProductFolderOfTheAddressTable)
{
    // No update server answers: the table keeps its defaults under its root.
    CTempFolder work { "tsl-home" };
    CWebServiceUrls urls("http://127.0.0.1:1/", work.Path().string());
    SetWebServiceUrls(&urls);
    CUrlCatcher browser { "http", "https" };
    {
        CMainFrame frame;
        ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdProductHome));
        EXPECT_TRUE(QTest::qWaitFor([&browser] { return !browser.m_opened.isEmpty(); }, 10000));
    }
    SetWebServiceUrls(nullptr);
    ASSERT_EQ(browser.m_opened.size(), 1);
    EXPECT_EQ(browser.m_opened.front(), QUrl(QStringLiteral("http://127.0.0.1:1/tsl5/")));
}

TEST_F(FrameTest, TheServiceMenuOpensTheServicesWebSite)
{
    CUrlCatcher browser { "http", "https" };
    {
        CMainFrame frame;
        ASSERT_TRUE(frame.Commands().Action(TslCmd::kCmdVisitServiceSite)->isEnabled());
        ASSERT_TRUE(frame.Commands().Trigger(TslCmd::kCmdVisitServiceSite));
    }
    ASSERT_EQ(browser.m_opened.size(), 1);
    EXPECT_EQ(browser.m_opened.front(), QUrl(QStringLiteral("https://www.plankhub.com/")));
}

TEST_F(FrameTest, AboutLinksToTheMakersSiteThroughTheHyperlink)
{
    CAboutDlg about;
    CHyperlinkStatic* link = about.Hyperlink();
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->text().isEmpty());
    EXPECT_EQ(link->GetURL(), link->text());
    EXPECT_EQ(link->toolTip(), link->text());
}

} // namespace

#include "HelpTopicsTest.moc"
