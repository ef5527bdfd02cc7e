#pragma once

#include <QCursor>

// The pointer shapes of the tools, drawn by us, and the floor-plan view's
// pointer that a tool takes over while it is active.
enum class TslStateCursor {
    // A wall's middle handle pulled into an arc.
    ArcWall,
    // A magnifier: zoom to a rectangle, pick an edge.
    Magnifier,
    // A seam crossed out.
    DeleteSeam,
    // Cross hairs on a tile corner.
    PatternStart,
    // A seam along the roll with a plus: add a length seam.
    AddLengthSeam,
    // A seam across the roll with a plus: add a T-seam.
    AddTSeam,
    // Cross hairs at the corner of a square: cut a rectangular hole.
    RectHole,
    // A square crossed out: delete a hole.
    DeleteHole,
    // Cross hairs over a wall with a window's two panes: place a window.
    Window,
    // Cross hairs with a measuring line: insert a dimension.
    Dimension,
    // A pencil: draw an outline corner by corner.
    FreeDraw,
    // A pencil over a square: draw a hole corner by corner.
    FreeDrawHole,
    // Cross hairs with a door leaf swinging open: place a door.
    Door,
    // Cross hairs with a circle: cut a circle hole.
    CircleHole,
};

// Remembers the view's pointer when a tool takes it over and gives it back
// when the tool lets go. Taking it over again before letting go keeps what
// was remembered first, so a tool entered twice still hands back the pointer
// the user had before it.
class CStateCursor {
public:
    static QCursor Make(TslStateCursor shape);
    // The floor-plan view's pointer; the arrow when there is no view.
    static QCursor GetViewCursor();
    static void SetViewCursor(const QCursor& cursor);

    // Remembers the view's pointer (unless one is remembered) and shows the
    // shape.
    void TakeOver(TslStateCursor shape);
    // The same with a pointer of the desktop's own set.
    void TakeOver(const QCursor& cursor);
    // Shows the shape again, as after a pointer move.
    void Show(TslStateCursor shape) const;
    // Gives the remembered pointer back; nothing when none is remembered.
    void Restore();

private:
    QCursor m_saved;
    bool m_holding = false;
};
