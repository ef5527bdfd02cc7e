#include "platform/qt/QtMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct SeenBox {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QWidget* parent = nullptr;
};

// Shows one box and, once it is up, records what it shows and presses the
// chosen button (or presses Escape when the button is NoButton).
int ShowAndPress(
    unsigned int type, QMessageBox::StandardButton press, SeenBox& seen, TslWindow* owner = nullptr)
{
    CQtMessageBox platform;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ADD_FAILURE() << "no message box is up";
            return;
        }
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.format = box->textFormat();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.defaultButton = box->standardButton(box->defaultButton());
        seen.parent = box->parentWidget();
        if (press == QMessageBox::NoButton) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box, &escape);
        } else
            box->button(press)->click();
    });
    return platform.ShowMessageBox("Delete <i>room</i>?", "Error", type, owner);
}

TEST(QtMessageBox, YesNoWithStopIconAnswersNo)
{
    SeenBox seen;
    EXPECT_EQ(ShowAndPress(MB_YESNO | MB_ICONHAND, QMessageBox::No, seen), IDNO);
    EXPECT_EQ(seen.title, QStringLiteral("Error"));
    EXPECT_EQ(seen.text, QStringLiteral("Delete <i>room</i>?"));
    EXPECT_EQ(seen.format, Qt::PlainText);
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);
}

TEST(QtMessageBox, DefaultButtonAndIconFollowTheStyleWord)
{
    SeenBox seen;
    EXPECT_EQ(
        ShowAndPress(MB_YESNOCANCEL | MB_DEFBUTTON3 | MB_ICONQUESTION, QMessageBox::Cancel, seen), IDCANCEL);
    EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(seen.defaultButton, QMessageBox::Cancel);
    EXPECT_EQ(seen.icon, QMessageBox::Question);

    EXPECT_EQ(ShowAndPress(MB_ABORTRETRYIGNORE | MB_ICONEXCLAMATION, QMessageBox::Retry, seen), IDRETRY);
    EXPECT_EQ(seen.icon, QMessageBox::Warning);
    EXPECT_EQ(ShowAndPress(MB_OK | MB_ICONASTERISK, QMessageBox::Ok, seen), IDOK);
    EXPECT_EQ(seen.icon, QMessageBox::Information);
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
}

TEST(QtMessageBox, ClosingWithEscapeAnswersCancel)
{
    SeenBox seen;
    EXPECT_EQ(ShowAndPress(MB_OKCANCEL, QMessageBox::NoButton, seen), IDCANCEL);
}

TEST(QtMessageBox, OwnerBecomesTheParent)
{
    QWidget owner;
    SeenBox seen;
    ShowAndPress(MB_OK, QMessageBox::Ok, seen, ToTslWindow(&owner));
    EXPECT_EQ(seen.parent, &owner);
}

TEST(QtMessageBox, KnowsLiveWindowsAndTheMainWindow)
{
    CQtMessageBox platform;
    EXPECT_EQ(platform.GetMainWindow(), nullptr);
    auto* widget = new QWidget;
    TslWindow* handle = ToTslWindow(widget);
    EXPECT_TRUE(platform.IsLiveWindow(handle));
    delete widget;
    EXPECT_FALSE(platform.IsLiveWindow(handle));

    QMainWindow main;
    EXPECT_EQ(platform.GetMainWindow(), ToTslWindow(&main));
}

} // namespace
