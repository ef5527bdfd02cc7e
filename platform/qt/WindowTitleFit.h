#pragma once

class QWidget;

// Room a window manager takes from a title bar for the window's icon and its
// buttons.
constexpr int kTitleBarDecorations = 110;

// The width a window needs for its whole title in the title bar.
int TitleBarWidth(const QWidget& window);

// From now on every dialog opens at least as wide as its title needs, so that
// a window manager never cuts a short settings dialog's title to "Room ...
// ttings". Installed once for the application; later calls do nothing.
void InstallWindowTitleFit();
