#pragma once

#include <span>

class QWidget;

// Help context ids, the numbers the help commands pass for a topic: a
// command's is its id above kHelpCommandBase, a window's its dialog template
// above kHelpResourceBase. The main window's template is 128.
constexpr unsigned int kHelpCommandBase = 0x10000u;
constexpr unsigned int kHelpResourceBase = 0x20000u;
constexpr unsigned int kMainFrameTemplate = 128u;

// One topic with a page of its own: the page file in the help folder, with
// the anchor of its section when it has one ("estimate.html#direction").
struct HelpTopic {
    unsigned int context;
    const char* page;
};

// Every topic that has a page.
std::span<const HelpTopic> HelpTopics();
// The page of the context, or null when the context has no page of its own.
const char* FindHelpPage(unsigned int context);
// The help context of the window the widget sits in: the first of the widget
// and its parents that is a page or dialog with a help topic; 0 when none is.
unsigned int HelpContextOfWidget(const QWidget* widget);
