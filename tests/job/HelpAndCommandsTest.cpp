#include "tests/job/JobFixture.h"

#include <QDesktopServices>
#include <QFile>
#include <QRegularExpression>
#include <QFileInfo>
#include <QUrl>

#include <set>

namespace {

// Stands in for the desktop's browser.
class CBrowser : public QObject {
    Q_OBJECT
public:
    CBrowser() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~CBrowser() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    std::vector<QUrl> m_opened;

public slots:
    void Open(const QUrl& url) { m_opened.push_back(url); }
};

class HelpAndCommands : public JobTest { };

// The program started from the build tree (as the setup script runs it)
// has its help pages, without an install.
TEST_F(HelpAndCommands, HelpTopicsOpenThePagesWithoutAnInstall)
{
    CBrowser browser;
    Run(TslCmd::kCmdHelpTopics);
    ASSERT_EQ(browser.m_opened.size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(browser.m_opened[0].toLocalFile())) << browser.m_opened[0].toString().toStdString();
    EXPECT_TRUE(m_boxes->GetShown().empty());
}

// The ids docs/commands.md lists as disabled by design.
std::set<int> DisabledByDesign()
{
    QFile file(QStringLiteral(TSL_DOCS_DIR "/commands.md"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::set<int> ids;
    static const QRegularExpression row(QStringLiteral("^\\| (\\d+) \\|"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch match = row.match(line); match.hasMatch())
            ids.insert(match.captured(1).toInt());
    }
    return ids;
}

TEST_F(HelpAndCommands, EveryCommandHasAHandlerOrIsListedAsDisabledByDesign)
{
    const std::set<int> disabled = DisabledByDesign();
    ASSERT_FALSE(disabled.empty());
    for (int id : Commands().Ids()) {
        const QString text = Commands().Action(id)->text();
        EXPECT_NE(Commands().HasHandler(id), disabled.count(id) != 0) << id << " " << text.toStdString();
    }
    EXPECT_TRUE(Commands().HasHandler(TslCmd::kCmdAccountSetup));
}

} // namespace

#include "HelpAndCommandsTest.moc"
