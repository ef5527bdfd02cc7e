#include "platform/qt/WindowTitleFit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

namespace {

class CWindowTitleFit final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::WindowTitleChange) {
            auto* dialog = qobject_cast<QDialog*>(watched);
            if (dialog != nullptr && dialog->isWindow() && !dialog->windowTitle().isEmpty()) {
                // Never below what the layout needs: an explicit minimum
                // replaces the layout's own.
                const int needed = std::min(
                    std::max(TitleBarWidth(*dialog), dialog->minimumSizeHint().width()), dialog->maximumWidth());
                if (dialog->minimumWidth() < needed) {
                    dialog->setMinimumWidth(needed);
                    if (dialog->width() < needed)
                        dialog->resize(needed, dialog->height());
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int TitleBarWidth(const QWidget& window)
{
    // Title bars commonly use a bold face of the application's font.
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(window.windowTitle()) + kTitleBarDecorations;
}

void InstallWindowTitleFit()
{
    static CWindowTitleFit* filter = nullptr;
    if (filter == nullptr && qApp != nullptr) {
        filter = new CWindowTitleFit(qApp);
        qApp->installEventFilter(filter);
    }
}
