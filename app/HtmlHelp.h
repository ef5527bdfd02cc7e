#pragma once

#include <QString>

// The requests of the program's help entry (the main window's WinHelp).
constexpr unsigned int kWinHelpContext = 1;  // data: a help context
constexpr unsigned int kWinHelpIndex = 3;    // the contents
constexpr unsigned int kWinHelpFinder = 11;  // the default topic

// The commands of the help viewer, as the help entry passes them.
constexpr int kHelpDisplayTopic = 0;  // data: 0 for the default page
constexpr int kHelpDisplayToc = 1;    // the contents page
constexpr int kHelpContext = 15;      // data: a help context (app/HelpTopics.h)

// Shows a help page in the desktop's browser. helpFile is the contents page
// of the installed help folder; the topic pages lie beside it. Answers false,
// and opens nothing, when the command has no page, the page is not there or
// the browser refuses it.
bool HtmlHelp(const QString& helpFile, int command, unsigned int data);
