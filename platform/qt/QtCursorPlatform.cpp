#include "platform/qt/QtCursorPlatform.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

namespace {

Qt::CursorShape ToQt(TslCursorShape shape)
{
    switch (shape) {
    case TslCursorShape::Cross:
        break;
    }
    return Qt::CrossCursor;
}

} // namespace

CQtCursorPlatform::~CQtCursorPlatform()
{
    if (QCoreApplication::instance() != nullptr) {
        Hide();
    }
}

void CQtCursorPlatform::SetCursor(TslCursorShape shape)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return;
    }
    const QCursor cursor(ToQt(shape));
    // Qt stacks override cursors; ours is one entry however often it is set.
    if (m_shown) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        QCoreApplication::instance()->installEventFilter(this);
        m_shown = true;
    }
    m_setSinceMove = true;
}

bool CQtCursorPlatform::eventFilter(QObject* watched, QEvent* event)
{
    // The filter runs before the move is handled (and again for each parent
    // it propagates to); the check waits until the handling is over.
    if (m_shown && event->type() == QEvent::MouseMove && !m_checkPending) {
        m_setSinceMove = false;
        m_checkPending = true;
        QTimer::singleShot(0, this, [this] {
            m_checkPending = false;
            if (!m_setSinceMove) {
                Hide();
            }
        });
    }
    return QObject::eventFilter(watched, event);
}

void CQtCursorPlatform::Hide()
{
    if (!m_shown) {
        return;
    }
    m_shown = false;
    QCoreApplication::instance()->removeEventFilter(this);
    QGuiApplication::restoreOverrideCursor();
}
