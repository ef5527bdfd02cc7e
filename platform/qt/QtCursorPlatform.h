#pragma once

#include "platform/CursorPlatform.h"

#include <QObject>

// The pointer shape as the application's override cursor. It watches the
// pointer's moves while a shape is shown: a move whose handling does not set
// the shape again takes the override away, so the widgets' own cursors
// return.
class CQtCursorPlatform : public QObject, public CCursorPlatform {
public:
    CQtCursorPlatform() = default;
    ~CQtCursorPlatform() override;

    void SetCursor(TslCursorShape shape) override;
    // Whether this has an override cursor shown.
    bool IsShown() const { return m_shown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Hide();

    bool m_shown = false;
    bool m_setSinceMove = false;
    bool m_checkPending = false;
};
