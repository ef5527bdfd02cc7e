#include "app/AgreementViewDlg.h"
#include "app/PromptEULACommand.h"

#include "FloorPlan/Command/CommandManager.h"
#include "projectfile/ResourceTable.h"
#include "support/FakeMessageBox.h"
#include "support/ScriptedDialogRunner.h"

#include <QTextBrowser>

#include <gtest/gtest.h>

#include <array>

namespace {

class AgreementView : public ::testing::Test {
protected:
    ~AgreementView() override { InstallResourceTable(m_previous); }

    std::span<const TslResource> m_previous = GetResourceTable();
    CFakeMessageBox m_boxes;
    CScriptedDialogRunner m_dialogs;
};

TEST_F(AgreementView, TheCommandShowsTheProgramsOwnLicense)
{
    InstallBuiltInResources();
    CPromptEULACommand::Register();
    QString shown;
    m_dialogs.Then([&shown](QDialog& dialog) {
        shown = static_cast<CAgreementViewDlg&>(dialog).Viewer()->toPlainText();
        dialog.accept();
    });
    GetCommandManager()->ExecuteByName("PromptEULA", nullptr, 0);
    ASSERT_EQ(m_dialogs.Seen().size(), 1u);
    EXPECT_EQ(m_dialogs.Seen().back(), QStringLiteral("Software License Agreement"));
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Tessaline Software License Agreement"))) << shown.toStdString();
    EXPECT_TRUE(m_boxes.GetShown().empty());

    // The two companion documents are built in too.
    for (int id : { CAgreementViewDlg::kWarrantyDocument, CAgreementViewDlg::kOnlineTermsDocument }) {
        std::string text;
        EXPECT_EQ(CAgreementViewDlg::LoadTextResource(id, "RTF", text), 1) << id;
        EXPECT_NE(text.find("Tessaline"), std::string::npos) << id;
    }
}

TEST_F(AgreementView, ReadsEveryByteOfADocumentAndWarnsOfAMissingOne)
{
    static const std::uint8_t bytes[] = { 'a', 0, 'b', 0 };
    static const std::array<TslResource, 1> table { TslResource { 330, "RTF", bytes, 4 } };
    InstallResourceTable(table);
    std::string text;
    ASSERT_EQ(CAgreementViewDlg::LoadTextResource(330, "RTF", text), 1);
    EXPECT_EQ(text, std::string("a\0b\0", 4));
    EXPECT_EQ(CAgreementViewDlg::LoadTextResource(311, "RTF", text), 0);

    CAgreementViewDlg missing(311);
    missing.show();
    EXPECT_EQ(m_boxes.Last().text, "Failed to load RTF from resources!");
    EXPECT_EQ(m_boxes.Last().caption, "Warning");
    EXPECT_TRUE(missing.Viewer()->toPlainText().isEmpty());
}

TEST(AgreementViewSize, TakesHalfTheWidthAndTwoThirdsOfTheHeight)
{
    EXPECT_EQ(CAgreementViewDlg::TextAreaSize(QSize(1024, 738)), QSize(512, 492));
    EXPECT_EQ(CAgreementViewDlg::TextAreaSize(QSize(1023, 100)), QSize(511, 66));
}

} // namespace
