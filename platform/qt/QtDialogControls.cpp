#include "platform/qt/QtDialogControls.h"

#include "platform/qt/QtMessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

void CQtDialogControls::FocusControl(TslWindow* dialog, int controlId)
{
    QWidget* owner = ToQWidget(dialog);
    // The dialog may be gone; only a widget that still exists is looked into.
    if (owner == nullptr || !QApplication::allWidgets().contains(owner)) {
        return;
    }
    QWidget* control = nullptr;
    for (QWidget* child : owner->findChildren<QWidget*>()) {
        const QVariant id = child->property(kControlIdProperty);
        if (id.isValid() && id.toInt() == controlId) {
            control = child;
            break;
        }
    }
    if (control == nullptr) {
        return;
    }
    control->setFocus(Qt::OtherFocusReason);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (QLineEdit* edit = combo->lineEdit()) {
            edit->selectAll();
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // Selecting all leaves the cursor at the end, which keeps it in view.
        edit->selectAll();
    } else if (auto* text = qobject_cast<QTextEdit*>(control)) {
        text->selectAll();
        text->ensureCursorVisible();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        plain->selectAll();
        plain->ensureCursorVisible();
    }
}
