#pragma once

class CShapeClipboard;

// What a left click of the select state starts, decided in a fixed order
// (the select state runs the steps): a layout piece drag, a handle drag, a
// door or window drag, a move of the selection or a selection rectangle.
// One on the stack per click.
class CClickDispatch {
public:
    CClickDispatch();
    virtual ~CClickDispatch() = default;

    // Closes the open undo group and records what lies under the point.
    void Prepare(int x, int y);
    // 1 when a valid estimate shows a piece under the point: the piece drag
    // has begun.
    int TryLayoutPiece(int x, int y);
    int SwitchCutListData(int x, int y);
    int SwitchCutList(int x, int y);
    // 1 when a selected shape has an edit handle under the point (a handle
    // drag has begun when the handle can be dragged).
    int TryHandleDrag(int x, int y);
    // Selects by the click and starts the drag of what was clicked, or the
    // selection rectangle on empty space; Control adds to the selection.
    int Select(unsigned flags, int x, int y);

private:
    // Whether the press lies on a selected shape while several are selected:
    // a drag from there moves them all (select all, then drag the plan).
    bool InSeveralSelected() const;

    CShapeClipboard* m_clipboard = nullptr;
    bool m_onSelection = false;
};
