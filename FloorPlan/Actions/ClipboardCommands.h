#pragma once

#include <QByteArray>
#include <QMetaObject>

#include <functional>

class CShape;

// Command ids of the plan's clipboard commands.
constexpr int kCmdCopyShapes = 57634;
constexpr int kCmdCutShapes = 57635;
constexpr int kCmdPasteShapes = 57637;
constexpr int kCmdSelectAllShapes = 32789;

// The desktop clipboard's format for shapes of the plan: the project file's
// "model" elements.
constexpr char kShapesMimeType[] = "application/x-tessaline-shapes";

// Copy, Cut, Paste and Select All of the plan view. They work on the model's
// selection of the current floor and on the model's own list of shape copies;
// Cut takes the shapes out through the undoable "Delete Shapes", so one Undo
// brings them back while the copies stay on the list. Paste hands over to the
// paste tool, which places fresh copies where the user clicks. Copy and Cut
// also put the copies on the desktop clipboard, so that another window of
// the program can paste them.
class CClipboardCommands {
public:
    // Called after every command, to repaint the plan.
    explicit CClipboardCommands(std::function<void()> invalidate);
    ~CClipboardCommands();
    CClipboardCommands(const CClipboardCommands&) = delete;
    CClipboardCommands& operator=(const CClipboardCommands&) = delete;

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
    // The copy list onto the desktop clipboard.
    void Publish();
    // Shapes that another window of the program put on the desktop
    // clipboard replace the copy list; what this window put there last is
    // the copy list already.
    void Adopt();
    // Reads the desktop clipboard; the enable check asks the value kept
    // since its last change instead, as it runs at every idle moment.
    bool DesktopHoldsOtherShapes() const;
    bool CanCopy() const;
    bool CanSelectAll() const;

    std::function<void()> m_invalidate;
    // What this window last put on the desktop clipboard.
    QByteArray m_published;
    bool m_desktopHoldsOther = false;
    QMetaObject::Connection m_desktopWatch;
};
