#include "platform/MessageHelper.h"

#include "core/StringTable.h"
#include "core/Utf8Text.h"
#include "platform/MessageBox.h"

#include <new>

namespace {

TslWindow* ChooseOwner(CMessageBoxPlatform& platform, TslWindow* owner)
{
    if (owner != nullptr && platform.IsLiveWindow(owner))
        return owner;
    if (TslWindow* focus = platform.GetFocusWindow())
        return focus;
    return platform.GetMainWindow();
}

} // namespace

int CMessageHelper::Warning(unsigned int messageId, unsigned int type, TslWindow* owner)
{
    return Display(GetTslString(messageId), kWarningCaptionId, type | MB_ICONEXCLAMATION, owner);
}

int CMessageHelper::NotifyText(const std::string& message, unsigned int type, TslWindow* owner)
{
    return Display(message, kNotifyCaptionId, type | MB_ICONEXCLAMATION, owner);
}

int CMessageHelper::Notify(unsigned int messageId, unsigned int type, TslWindow* owner)
{
    return Display(GetTslString(messageId), kNotifyCaptionId, type | MB_ICONEXCLAMATION, owner);
}

int CMessageHelper::Error(unsigned int messageId, unsigned int type, TslWindow* owner)
{
    return Display(GetTslString(messageId), kErrorCaptionId, type | MB_ICONHAND, owner);
}

int CMessageHelper::ShowText(
    const std::string& message, unsigned int captionId, unsigned int type, TslWindow* owner)
{
    return Display(message, captionId, type, owner);
}

int CMessageHelper::Show(unsigned int messageId, unsigned int captionId, unsigned int type, TslWindow* owner)
{
    return Display(GetTslString(messageId), captionId, type, owner);
}

int CMessageHelper::Display(
    const std::string& message, unsigned int captionId, unsigned int type, TslWindow* owner)
{
    CMessageBoxPlatform* platform = GetMessageBoxPlatform();
    if (platform == nullptr)
        return 0;
    // Messages carry names and answers from files and servers: what is not
    // UTF-8 and control characters stop here, for every box alike.
    return platform->ShowMessageBox(ToDialogText(message), GetTslString(captionId), type, ChooseOwner(*platform, owner));
}

CMessageHelper* GetMessageHelper()
{
    // Deliberately never freed: message boxes may still be shown while other
    // singletons are destroyed at exit.
    static CMessageHelper* const helper = new (std::nothrow) CMessageHelper;
    return helper;
}

bool IsValidWindow(const TslWindow* window)
{
    CMessageBoxPlatform* platform = GetMessageBoxPlatform();
    return window != nullptr && platform != nullptr && platform->IsLiveWindow(window);
}
