#include "FloorPlan/State/StateCursor.h"

#include "FloorPlan/TslBaseView.h"
#include "projectfile/AppUtil.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <map>

namespace {

constexpr int kSize = 32;

// Black strokes with a white rim, so the pointer shows on any plan.
void Stroke(QPainter& painter, const QPainterPath& path)
{
    painter.setPen(QPen(Qt::white, 3));
    painter.drawPath(path);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawPath(path);
}

QCursor Draw(TslStateCursor shape)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QPainterPath path;
    int hotX = 0;
    int hotY = 0;
    switch (shape) {
    case TslStateCursor::ArcWall:
        path.moveTo(4, 26);
        path.quadTo(16, 2, 28, 26);
        path.moveTo(16, 8);
        path.lineTo(16, 20);
        path.moveTo(13, 11);
        path.lineTo(16, 8);
        path.lineTo(19, 11);
        hotX = 16;
        hotY = 14;
        break;
    case TslStateCursor::Magnifier:
        path.addEllipse(2, 2, 16, 16);
        path.moveTo(16, 16);
        path.lineTo(28, 28);
        path.moveTo(6, 10);
        path.lineTo(14, 10);
        hotX = 10;
        hotY = 10;
        break;
    case TslStateCursor::DeleteSeam:
        path.moveTo(16, 2);
        path.lineTo(16, 30);
        path.moveTo(9, 9);
        path.lineTo(23, 23);
        path.moveTo(23, 9);
        path.lineTo(9, 23);
        hotX = 16;
        hotY = 16;
        break;
    case TslStateCursor::PatternStart:
        path.moveTo(16, 2);
        path.lineTo(16, 30);
        path.moveTo(2, 16);
        path.lineTo(30, 16);
        path.addRect(16, 16, 10, 10);
        hotX = 16;
        hotY = 16;
        break;
    case TslStateCursor::AddLengthSeam:
    case TslStateCursor::AddTSeam:
        if (shape == TslStateCursor::AddLengthSeam) {
            path.moveTo(8, 2);
            path.lineTo(8, 30);
        } else {
            path.moveTo(2, 8);
            path.lineTo(14, 8);
            path.moveTo(8, 8);
            path.lineTo(8, 30);
        }
        path.moveTo(22, 16);
        path.lineTo(22, 28);
        path.moveTo(16, 22);
        path.lineTo(28, 22);
        hotX = 8;
        hotY = 16;
        break;
    case TslStateCursor::RectHole:
    case TslStateCursor::Window:
    case TslStateCursor::Dimension:
    case TslStateCursor::Door:
    case TslStateCursor::CircleHole:
        path.moveTo(10, 2);
        path.lineTo(10, 18);
        path.moveTo(2, 10);
        path.lineTo(18, 10);
        if (shape == TslStateCursor::RectHole) {
            path.addRect(14, 14, 14, 14);
        } else if (shape == TslStateCursor::Door) {
            path.moveTo(14, 30);
            path.lineTo(30, 30);
            path.moveTo(14, 30);
            path.lineTo(14, 14);
            path.arcTo(-2, 14, 32, 32, 90, -90);
        } else if (shape == TslStateCursor::CircleHole) {
            path.addEllipse(14, 14, 16, 16);
        } else if (shape == TslStateCursor::Window) {
            path.moveTo(14, 20);
            path.lineTo(30, 20);
            path.moveTo(14, 28);
            path.lineTo(30, 28);
            path.moveTo(22, 20);
            path.lineTo(22, 28);
        } else {
            path.moveTo(14, 24);
            path.lineTo(30, 24);
            path.moveTo(17, 21);
            path.lineTo(14, 24);
            path.lineTo(17, 27);
            path.moveTo(27, 21);
            path.lineTo(30, 24);
            path.lineTo(27, 27);
        }
        hotX = 10;
        hotY = 10;
        break;
    case TslStateCursor::FreeDraw:
    case TslStateCursor::FreeDrawHole:
        path.moveTo(2, 30);
        path.lineTo(5, 21);
        path.lineTo(22, 4);
        path.lineTo(28, 10);
        path.lineTo(11, 27);
        path.closeSubpath();
        path.moveTo(5, 21);
        path.lineTo(11, 27);
        if (shape == TslStateCursor::FreeDrawHole) {
            path.addRect(18, 18, 12, 12);
        }
        hotX = 2;
        hotY = 30;
        break;
    case TslStateCursor::DeleteHole:
        path.addRect(6, 6, 20, 20);
        path.moveTo(6, 6);
        path.lineTo(26, 26);
        path.moveTo(26, 6);
        path.lineTo(6, 26);
        hotX = 16;
        hotY = 16;
        break;
    }
    Stroke(painter, path);
    painter.end();
    return QCursor(pixmap, hotX, hotY);
}

} // namespace

QCursor CStateCursor::Make(TslStateCursor shape)
{
    // Moves show the shape again and again: each is drawn once.
    static std::map<TslStateCursor, QCursor> made;
    auto found = made.find(shape);
    if (found == made.end()) {
        found = made.emplace(shape, Draw(shape)).first;
    }
    return found->second;
}

QCursor CStateCursor::GetViewCursor()
{
    CTslBaseView* view = GetActiveBaseView();
    return view != nullptr ? view->viewport()->cursor() : QCursor(Qt::ArrowCursor);
}

void CStateCursor::SetViewCursor(const QCursor& cursor)
{
    if (CTslBaseView* view = GetActiveBaseView()) {
        view->viewport()->setCursor(cursor);
    }
}

void CStateCursor::TakeOver(TslStateCursor shape)
{
    TakeOver(Make(shape));
}

void CStateCursor::TakeOver(const QCursor& cursor)
{
    if (!m_holding) {
        m_saved = GetViewCursor();
        m_holding = true;
    }
    SetViewCursor(cursor);
}

void CStateCursor::Show(TslStateCursor shape) const
{
    SetViewCursor(Make(shape));
}

void CStateCursor::Restore()
{
    if (!m_holding) {
        return;
    }
    m_holding = false;
    SetViewCursor(m_saved);
}
