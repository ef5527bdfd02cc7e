#pragma once

#include "platform/MessageBox.h"

class QWidget;

// The engine's opaque windows are QWidgets in the Qt program.
inline TslWindow* ToTslWindow(QWidget* widget)
{
    return reinterpret_cast<TslWindow*>(widget);
}
inline QWidget* ToQWidget(TslWindow* window)
{
    return reinterpret_cast<QWidget*>(window);
}

// Message boxes through QMessageBox, shown modally with plain text (a message
// may quote user data, which must never be read as markup).
class CQtMessageBox : public CMessageBoxPlatform {
public:
    int ShowMessageBox(
        const std::string& text, const std::string& caption, unsigned int type, TslWindow* owner) override;
    bool IsLiveWindow(const TslWindow* window) override;
    TslWindow* GetFocusWindow() override;
    // The first top-level main window (QMainWindow) of the program.
    TslWindow* GetMainWindow() override;
};
