#include "app/ContextHelp.h"

#include "app/HelpTopics.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>

namespace {

// The command id a menu or toolbar action carries, 0 for none.
unsigned int CommandContext(const QAction* action)
{
    if (!action || action->menu() || action->isSeparator())
        return 0;
    bool ok = false;
    const int id = action->data().toInt(&ok);
    return ok && id > 0 ? kHelpCommandBase + static_cast<unsigned int>(id) : 0;
}

// The window the keyboard works in: a modal dialog above all.
QWidget* ActiveWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

bool IsPlainF1(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

CContextHelp::CContextHelp(QWidget* mainWindow, std::function<void(unsigned int)> help)
    : QObject(mainWindow)
    , m_mainWindow(mainWindow)
    , m_help(std::move(help))
{
    qApp->installEventFilter(this);
}

CContextHelp::~CContextHelp()
{
    LeaveHelpMode();
}

void CContextHelp::EnterHelpMode()
{
    if (m_helpMode)
        return;
    m_helpMode = true;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
}

void CContextHelp::LeaveHelpMode()
{
    if (!m_helpMode)
        return;
    m_helpMode = false;
    QApplication::restoreOverrideCursor();
}

unsigned int CContextHelp::CurrentContext() const
{
    QWidget* target = QApplication::activePopupWidget();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = ActiveWindow();
    return ContextAt(target);
}

unsigned int CContextHelp::ContextAt(const QWidget* target) const
{
    if (!target)
        return kHelpResourceBase + kMainFrameTemplate;
    if (const auto* menu = qobject_cast<const QMenu*>(target->window())) {
        if (const unsigned int context = CommandContext(menu->activeAction()))
            return context;
        return kHelpResourceBase + kMainFrameTemplate;
    }
    if (target->window() == m_mainWindow)
        return kHelpResourceBase + kMainFrameTemplate;
    return HelpContextOfWidget(target);
}

bool CContextHelp::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    if (m_swallowRelease && event->type() == QEvent::MouseButtonRelease) {
        // The release of the click that picked the topic belongs to no one.
        m_swallowRelease = false;
        return true;
    }
    if (m_helpMode)
        return OnHelpModeClick(widget, event);
    if (IsPlainF1(event))
        return OnF1(widget, event);
    return false;
}

bool CContextHelp::OnF1(QWidget* target, QEvent* event)
{
    const auto* menu = qobject_cast<const QMenu*>(target->window());
    const bool inMenu = menu && CommandContext(menu->activeAction()) != 0;
    if (!inMenu && (menu || target->window() == m_mainWindow))
        return false; // the main window's own F1
    if (event->type() == QEvent::ShortcutOverride) {
        // Taken here, so that no shortcut of the window runs instead.
        event->accept();
        return true;
    }
    m_help(ContextAt(target));
    return true;
}

bool CContextHelp::OnHelpModeClick(QWidget* widget, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            LeaveHelpMode();
            return true;
        }
        return false;
    case QEvent::MouseButtonPress: {
        const long long context = PickedContext(widget, static_cast<QMouseEvent*>(event)->position().toPoint());
        if (context < 0)
            return false;
        LeaveHelpMode();
        for (int i = 0; i < 16 && QApplication::activePopupWidget(); ++i)
            QApplication::activePopupWidget()->close();
        m_swallowRelease = true;
        m_help(static_cast<unsigned int>(context));
        return true;
    }
    default:
        return false;
    }
}

long long CContextHelp::PickedContext(QWidget* widget, const QPoint& point) const
{
    if (qobject_cast<QMenuBar*>(widget))
        return -1;
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
        const QAction* action = menu->actionAt(point);
        if (!action || action->menu() || action->isSeparator())
            return -1;
        return CommandContext(action);
    }
    if (auto* button = qobject_cast<QToolButton*>(widget)) {
        if (const unsigned int context = CommandContext(button->defaultAction()))
            return context;
    }
    if (const unsigned int context = HelpContextOfWidget(widget))
        return context;
    return widget->window() == m_mainWindow ? kHelpResourceBase + kMainFrameTemplate : 0;
}
