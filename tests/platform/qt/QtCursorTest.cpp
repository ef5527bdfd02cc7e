#include "platform/qt/QtCursorPlatform.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A view whose mouse-move handler is the test's.
class MoveView : public QWidget {
public:
    std::function<void()> onMove;

protected:
    void mouseMoveEvent(QMouseEvent*) override
    {
        if (onMove)
            onMove();
    }
};

void Move(QWidget& view)
{
    QMouseEvent move(
        QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &move);
    QCoreApplication::processEvents();
}

Qt::CursorShape Override()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor != nullptr ? cursor->shape() : Qt::BlankCursor;
}

} // namespace

TEST(QtCursorPlatform, ACrossStaysWhileEachMoveSetsItAndGoesWithTheFirstThatDoesNot)
{
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    CQtCursorPlatform platform;
    MoveView view;
    view.setMouseTracking(true);
    view.onMove = [&] { platform.SetCursor(TslCursorShape::Cross); };

    platform.SetCursor(TslCursorShape::Cross);
    platform.SetCursor(TslCursorShape::Cross);
    EXPECT_EQ(Override(), Qt::CrossCursor);
    Move(view); // a drag's move sets it again
    Move(view);
    EXPECT_EQ(Override(), Qt::CrossCursor);
    EXPECT_TRUE(platform.IsShown());

    view.onMove = nullptr; // the drag has ended
    Move(view);
    EXPECT_FALSE(platform.IsShown());
    // Set three times, taken away once: nothing of it is left stacked.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(QtCursorPlatform, GoingAwayTakesAShownCrossWithIt)
{
    {
        CQtCursorPlatform platform;
        platform.SetCursor(TslCursorShape::Cross);
        EXPECT_EQ(Override(), Qt::CrossCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QCoreApplication::processEvents(); // a pending check finds nothing to do
}
