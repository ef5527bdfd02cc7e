#pragma once

#include <string>

struct TslWindow;

// Caption ids of the three fixed message styles.
constexpr unsigned int kWarningCaptionId = 41521u; // "Warning"
constexpr unsigned int kNotifyCaptionId = 41522u; // "Notify"
constexpr unsigned int kErrorCaptionId = 41472u; // "Error"

// Every message box of the program goes through this helper. It loads the
// message and caption texts from the string table at each call (an unknown id
// gives an empty text), picks the owner window and shows a modal box through
// the installed CMessageBoxPlatform, returning the id of the pressed button
// (0 when no box could be shown, e.g. with no platform installed). Every
// message is shown as a dialog's text (core/Utf8Text.h: valid UTF-8, no
// control characters but tab and line feed).
//
// Owner rule: the given owner when it is a live window, else the window with
// the keyboard focus, else the main window, else none. The helper never owns
// a window.
class CMessageHelper {
public:
    CMessageHelper() = default;
    CMessageHelper(const CMessageHelper&) = delete;
    CMessageHelper& operator=(const CMessageHelper&) = delete;
    virtual ~CMessageHelper() = default;

    // Caption "Warning"; the exclamation icon is or-ed into the type.
    virtual int Warning(unsigned int messageId, unsigned int type = 0, TslWindow* owner = nullptr);
    // Caption "Notify"; the exclamation icon is or-ed into the type.
    virtual int NotifyText(const std::string& message, unsigned int type = 0, TslWindow* owner = nullptr);
    virtual int Notify(unsigned int messageId, unsigned int type = 0, TslWindow* owner = nullptr);
    // Caption "Error"; the stop icon is or-ed into the type.
    virtual int Error(unsigned int messageId, unsigned int type = 0, TslWindow* owner = nullptr);
    // Caption and style exactly as given.
    virtual int ShowText(const std::string& message, unsigned int captionId, unsigned int type = 0,
        TslWindow* owner = nullptr);
    virtual int Show(
        unsigned int messageId, unsigned int captionId, unsigned int type = 0, TslWindow* owner = nullptr);

private:
    int Display(const std::string& message, unsigned int captionId, unsigned int type, TslWindow* owner);
};

// The one helper, made on first use and kept to the end of the process.
CMessageHelper* GetMessageHelper();

// True when the pointer is not null and names a window that still exists.
bool IsValidWindow(const TslWindow* window);
