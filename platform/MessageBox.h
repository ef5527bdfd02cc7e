#pragma once

#include "core/PlatformSlot.h"

#include <string>
#include <vector>

// An opaque window of the desktop, as the engine sees it: the engine only
// passes these pointers around (as owners of message boxes), it never looks
// inside. The platform implementation decides what they point to (a QWidget
// for the Qt program, anything for a test).
struct TslWindow;

// The message-box style word: buttons in the low four bits, the icon in the
// next four, the default button in the next four. The values are the ones the
// program has always used, so stored style words and callers' constants keep
// their meaning.
constexpr unsigned int MB_OK = 0x0u;
constexpr unsigned int MB_OKCANCEL = 0x1u;
constexpr unsigned int MB_ABORTRETRYIGNORE = 0x2u;
constexpr unsigned int MB_YESNOCANCEL = 0x3u;
constexpr unsigned int MB_YESNO = 0x4u;
constexpr unsigned int MB_RETRYCANCEL = 0x5u;
constexpr unsigned int MB_TYPEMASK = 0xFu;

constexpr unsigned int MB_ICONHAND = 0x10u; // stop sign
constexpr unsigned int MB_ICONSTOP = MB_ICONHAND;
constexpr unsigned int MB_ICONERROR = MB_ICONHAND;
constexpr unsigned int MB_ICONQUESTION = 0x20u;
constexpr unsigned int MB_ICONEXCLAMATION = 0x30u;
constexpr unsigned int MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr unsigned int MB_ICONASTERISK = 0x40u;
constexpr unsigned int MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr unsigned int MB_ICONMASK = 0xF0u;

constexpr unsigned int MB_DEFBUTTON1 = 0x000u;
constexpr unsigned int MB_DEFBUTTON2 = 0x100u;
constexpr unsigned int MB_DEFBUTTON3 = 0x200u;
constexpr unsigned int MB_DEFMASK = 0xF00u;

// Button ids a message box answers with; 0 means no box was shown.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// The buttons a style word shows, left to right. An unknown button code shows
// a single OK button, as the system's message box does.
std::vector<int> MessageBoxButtons(unsigned int type);

// The button that is pressed when the user just confirms: the default button
// bits pick it, counted from the left; past the last button it is the first.
int MessageBoxDefaultButton(unsigned int type);

// Shows modal message boxes and answers questions about the desktop's windows.
// Implementations never take ownership of the windows they are handed.
class CMessageBoxPlatform {
public:
    virtual ~CMessageBoxPlatform() = default;

    // Shows a modal box with the text, caption and style word over the owner
    // (null: no owner) and returns the id of the pressed button, 0 when the
    // box could not be shown.
    virtual int ShowMessageBox(
        const std::string& text, const std::string& caption, unsigned int type, TslWindow* owner)
        = 0;

    // True when the pointer refers to a window that still exists. It must not
    // dereference the pointer, which may be left over from a destroyed window.
    virtual bool IsLiveWindow(const TslWindow* window) = 0;

    // The window with the keyboard focus, or null.
    virtual TslWindow* GetFocusWindow() = 0;

    // The program's main window, or null when there is none.
    virtual TslWindow* GetMainWindow() = 0;
};

using MessageBoxPlatformSlot = CPlatformSlot<CMessageBoxPlatform>;

// The installed implementation, or null (then every box answers 0).
inline CMessageBoxPlatform* GetMessageBoxPlatform()
{
    return MessageBoxPlatformSlot::Get();
}
inline void InstallMessageBoxPlatform(CMessageBoxPlatform* platform)
{
    MessageBoxPlatformSlot::Install(platform);
}
