#pragma once

#include <functional>

class CShape;

// Command ids of the plan's clipboard commands.
constexpr int kCmdCopyShapes = 57634;
constexpr int kCmdCutShapes = 57635;
constexpr int kCmdPasteShapes = 57637;
constexpr int kCmdSelectAllShapes = 32789;

// Copy, Cut, Paste and Select All of the plan view. They work on the model's
// selection of the current floor and on the model's own list of shape copies;
// Cut takes the shapes out through the undoable "Delete Shapes", so one Undo
// brings them back while the copies stay on the list. Paste hands over to the
// paste tool, which places fresh copies where the user clicks.
class CClipboardCommands {
public:
    // Called after every command, to repaint the plan.
    explicit CClipboardCommands(std::function<void()> invalidate);

    bool Handles(int commandId) const;
    // False for an id that is not one of these commands.
    bool Run(int commandId);
    bool IsEnabled(int commandId) const;

    void Copy();
    void Cut();
    void Paste();
    void SelectAll();

private:
    // Whether a selected shape of this kind can go onto the copy list.
    static bool IsCopyable(CShape* shape);
    bool CanCopy() const;
    bool CanSelectAll() const;

    std::function<void()> m_invalidate;
};
