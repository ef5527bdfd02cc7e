#include "app/RapidFinder.h"
#include "app/SearchProjectDlg.h"

#include "support/FakeMessageBox.h"
#include "support/TempFolder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

struct NameCase {
    const char* label;
    const char* name;
    const char* pattern;
    bool matches;
};

class MatchName : public ::testing::TestWithParam<NameCase> { };

TEST_P(MatchName, FollowsThePatternRules)
{
    EXPECT_EQ(CRapidFinder::MatchName(GetParam().name, GetParam().pattern), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(Patterns, MatchName,
    ::testing::Values(NameCase { "StarExtension", "plan.tsl", "*.tsl", true },
        // The name without its extension ends in ".tsl" too.
        NameCase { "StarExtensionOnBackup", "plan.tsl.bak", "*.tsl", true },
        NameCase { "StarExtensionOther", "plan.flr", "*.tsl", false },
        NameCase { "CaseSensitive", "PLAN.TSL", "*.tsl", false },
        NameCase { "QuestionSameLength", "abc", "a?c", true },
        NameCase { "QuestionLonger", "abcd", "a?c", false },
        NameCase { "StarDotStarNeedsADot", "README", "*.*", false },
        NameCase { "StarDotStar", "read.me", "*.*", true },
        NameCase { "StarAlone", "README", "*", true },
        NameCase { "PlainTextInside", "my kitchen.tsl", "kitchen", true },
        NameCase { "InnerStarIsLiteral", "kitchen.tsl", "k*n", false }),
    [](const auto& info) { return std::string(info.param.label); });

struct SizeCase {
    const char* label;
    qint64 bytes;
    const char* text;
};

class SizeText : public ::testing::TestWithParam<SizeCase> { };

TEST_P(SizeText, UsesBytesKilobytesOrMegabytes)
{
    EXPECT_EQ(CSearchProjectDlg::SizeText(GetParam().bytes).toStdString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SizeText,
    ::testing::Values(SizeCase { "JustUnderAKilobyte", 1023, "1023.00Byte" },
        SizeCase { "JustOverAKilobyte", 1025, "1.00KB" }, SizeCase { "HalfAgain", 1536, "1.50KB" },
        SizeCase { "OneMegabyte", 1048576, "1.00MB" }),
    [](const auto& info) { return std::string(info.param.label); });

// A tree with a link back to its own top, a link to a file and files that do
// and do not match.
class LoopTree : public ::testing::Test {
protected:
    LoopTree()
    {
        WriteTestFile(Top() / "plan.tsl", "x");
        WriteTestFile(Top() / "inner" / "plan.tsl.bak", "x");
        WriteTestFile(Top() / "inner" / "README", "x");
        fs::create_directory_symlink(Top(), Top() / "inner" / "loop");
        fs::create_symlink(Top() / "plan.tsl", Top() / "inner" / "linked.tsl");
    }

    fs::path Top() const { return m_folder.Path() / "top"; }
    QString TopText() const { return QString::fromStdString(Top().string()); }

    static QSet<QString> Names(const QStringList& paths)
    {
        QSet<QString> names;
        for (const QString& path : paths)
            names.insert(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
        return names;
    }

    CTempFolder m_folder { "tsl-finder" };
};

TEST_F(LoopTree, FinderEndsWithoutFollowingTheLoop)
{
    CRapidFinder finder;
    QStringList matches;
    bool finished = false;
    // Received on this thread, as the search window receives them: a spy's
    // wait would miss an end the worker reported before the wait began.
    QObject::connect(&finder, &CRapidFinder::Match, &finder, [&matches](int, const QString& path) { matches << path; });
    QObject::connect(&finder, &CRapidFinder::Finished, &finder, [&finished](int) { finished = true; });
    // A missing folder in the list is skipped; the trailing ";" adds nothing.
    finder.Start(QStringLiteral("/nonexistent-folder;") + TopText() + QStringLiteral(";"), QStringLiteral("*.tsl"));
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished; }, 10000));
    EXPECT_EQ(matches.size(), 3);
    EXPECT_EQ(Names(matches), (QSet<QString> { "plan.tsl", "plan.tsl.bak", "linked.tsl" }));
    for (const QString& path : matches)
        EXPECT_FALSE(path.contains(QStringLiteral("/loop/"))) << path.toStdString();
}

class SearchDialog : public LoopTree {
protected:
    CFakeMessageBox m_boxes;
};

TEST_F(SearchDialog, ListsTheMatchesAndOpensTheDoubleClickedOneAfterTheSearch)
{
    QString opened;
    CSearchProjectDlg dialog([&opened](const QString& path) {
        opened = path;
        return true;
    });
    dialog.show();
    dialog.DirectoryEdit()->setText(TopText());
    dialog.KeyWordEdit()->clear();
    QTest::mouseClick(dialog.StartButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.KeyWordEdit()->text(), QStringLiteral("*.*"));
    EXPECT_FALSE(dialog.StartButton()->isEnabled());
    EXPECT_TRUE(dialog.StopButton()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return dialog.IsFinished(); }, 10000));
    EXPECT_EQ(m_boxes.Last().text, "Project searching is finished!");
    EXPECT_TRUE(dialog.StartButton()->isEnabled());
    EXPECT_FALSE(dialog.StopButton()->isEnabled());

    // "*.*" wants a dot: README is examined but not listed.
    ASSERT_EQ(dialog.ResultCount(), 3);
    QTableWidget* list = dialog.ResultList();
    ASSERT_EQ(list->rowCount(), 3);
    int row = 0;
    while (list->item(row, 0)->text() != QStringLiteral("plan.tsl.bak"))
        ++row;
    EXPECT_EQ(list->item(row, 1)->text(), TopText() + QStringLiteral("/inner"));
    EXPECT_EQ(list->item(row, 2)->text(), QStringLiteral("1.00Byte"));

    emit list->cellDoubleClicked(row, 1);
    EXPECT_EQ(opened, TopText() + QStringLiteral("/inner/plan.tsl.bak"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(SearchDialog, EmptyDirectoryIsRefusedAndRestored)
{
    CSearchProjectDlg dialog(nullptr);
    dialog.show();
    const QString before = dialog.DirectoryEdit()->text();
    dialog.DirectoryEdit()->clear();
    QTest::mouseClick(dialog.StartButton(), Qt::LeftButton);
    EXPECT_EQ(m_boxes.Last().text, "Can't find this directory!");
    EXPECT_EQ(dialog.DirectoryEdit()->text(), before);
    EXPECT_FALSE(dialog.IsSearching());
    EXPECT_TRUE(dialog.StartButton()->isEnabled());
}

TEST_F(SearchDialog, StoppingOrClosingDuringASearchWaitsForTheWorker)
{
    // The whole file system keeps the worker busy well past the click.
    CSearchProjectDlg dialog(nullptr);
    dialog.show();
    dialog.DirectoryEdit()->setText(QStringLiteral("/"));
    QTest::mouseClick(dialog.StartButton(), Qt::LeftButton);
    QTest::mouseClick(dialog.StopButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.IsSearching());
    ASSERT_TRUE(QTest::qWaitFor([&dialog] { return dialog.IsFinished(); }, 10000));

    const std::size_t shown = m_boxes.GetShown().size();
    QTest::mouseClick(dialog.StartButton(), Qt::LeftButton);
    dialog.reject();
    EXPECT_FALSE(dialog.IsSearching());
    // What the stopped worker left queued reaches no one.
    QTest::qWait(50);
    EXPECT_EQ(m_boxes.GetShown().size(), shown);
}

} // namespace
