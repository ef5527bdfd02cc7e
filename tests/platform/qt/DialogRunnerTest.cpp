#include "platform/qt/DialogRunner.h"
#include "support/ScriptedDialogRunner.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

// A dialog that refuses OK while its field is empty, as the program's
// dialogs refuse values that fail their checks.
class CheckedDialog : public QDialog {
public:
    CheckedDialog()
    {
        setWindowTitle(QStringLiteral("Checked"));
        m_edit = new QLineEdit(this);
        m_edit->setObjectName(QStringLiteral("name"));
    }
    void accept() override
    {
        if (!m_edit->text().isEmpty())
            QDialog::accept();
    }
    QLineEdit* m_edit = nullptr;
};

TEST(DialogRunnerTest, ScriptFillsFieldsAndTheDialogsOwnChecksDecide)
{
    CScriptedDialogRunner runner;
    runner.Then([](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("name"))->setText(QStringLiteral("Kitchen"));
        d.accept();
    });
    runner.ThenAccept(); // refused: the field is empty, so the dialog stays open
    runner.ThenReject();

    CheckedDialog filled;
    EXPECT_EQ(RunDialog(filled), QDialog::Accepted);
    EXPECT_EQ(filled.m_edit->text(), QStringLiteral("Kitchen"));
    CheckedDialog empty;
    EXPECT_EQ(RunDialog(empty), QDialog::Rejected);
    CheckedDialog cancelled;
    cancelled.m_edit->setText(QStringLiteral("x"));
    EXPECT_EQ(RunDialog(cancelled), QDialog::Rejected);

    EXPECT_EQ(runner.Seen().size(), 3u);
    EXPECT_EQ(runner.Pending(), 0u);
    EXPECT_THROW(RunDialog(cancelled), std::logic_error);
}

// A dialog that closes while a widget of it holds the mouse (a print from a
// preview, say) leaves nothing holding it, nor an open popup menu.
TEST(DialogRunnerTest, AClosedDialogLeavesTheMouseFree)
{
    QWidget window;
    window.show();
    CScriptedDialogRunner runner;
    QMenu* menu = nullptr;
    runner.Then([&](QDialog& d) {
        auto* page = new QWidget(&d);
        d.show();
        page->show();
        page->grabMouse();
        menu = new QMenu(&d);
        menu->addAction(QStringLiteral("Print"));
        menu->popup(QPoint(10, 10));
        d.hide();
        d.reject();
    });
    QDialog preview;
    ASSERT_EQ(RunDialog(preview), QDialog::Rejected);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

} // namespace
