#include "platform/qt/QtMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QWidget>

namespace {

QMessageBox::StandardButton ToStandardButton(int id)
{
    switch (id) {
    case IDCANCEL:
        return QMessageBox::Cancel;
    case IDABORT:
        return QMessageBox::Abort;
    case IDRETRY:
        return QMessageBox::Retry;
    case IDIGNORE:
        return QMessageBox::Ignore;
    case IDYES:
        return QMessageBox::Yes;
    case IDNO:
        return QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon ToIcon(unsigned int type)
{
    // Callers may or an icon of their own into a fixed style; a combined
    // pattern that names no icon shows none.
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

int CQtMessageBox::ShowMessageBox(
    const std::string& text, const std::string& caption, unsigned int type, TslWindow* owner)
{
    if (QApplication::instance() == nullptr)
        return 0;
    QMessageBox box(ToQWidget(owner));
    box.setTextFormat(Qt::PlainText);
    box.setWindowTitle(QString::fromStdString(caption));
    box.setText(QString::fromStdString(text));
    box.setIcon(ToIcon(type));
    const std::vector<int> buttons = MessageBoxButtons(type);
    QMessageBox::StandardButtons standard;
    for (int id : buttons)
        standard |= ToStandardButton(id);
    box.setStandardButtons(standard);
    box.setDefaultButton(ToStandardButton(MessageBoxDefaultButton(type)));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == nullptr) {
        // Closed without a button: a box that can be cancelled answers
        // cancel, a single-button box its button.
        for (int id : buttons) {
            if (id == IDCANCEL)
                return IDCANCEL;
        }
        return buttons.size() == 1 ? buttons.front() : 0;
    }
    const QMessageBox::StandardButton pressed = box.standardButton(clicked);
    for (int id : buttons) {
        if (ToStandardButton(id) == pressed)
            return id;
    }
    return 0;
}

bool CQtMessageBox::IsLiveWindow(const TslWindow* window)
{
    // Compared by address only: a destroyed widget is no longer listed, and
    // its pointer must not be touched.
    const QWidget* widget = reinterpret_cast<const QWidget*>(window);
    const QWidgetList all = QApplication::allWidgets();
    for (const QWidget* candidate : all) {
        if (candidate == widget)
            return true;
    }
    return false;
}

TslWindow* CQtMessageBox::GetFocusWindow()
{
    return ToTslWindow(QApplication::focusWidget());
}

TslWindow* CQtMessageBox::GetMainWindow()
{
    const QWidgetList topLevel = QApplication::topLevelWidgets();
    for (QWidget* widget : topLevel) {
        if (qobject_cast<QMainWindow*>(widget) != nullptr)
            return ToTslWindow(widget);
    }
    return nullptr;
}
