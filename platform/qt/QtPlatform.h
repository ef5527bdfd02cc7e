#pragma once

// Installs the Qt implementations of every platform interface and the
// program's number format. Called once by the program after the
// QApplication exists.
void InstallQtPlatform();

// Numbers in every window the one way the program formats them ("12.00",
// as lists, reports and files show them): Qt's own widgets (spin boxes,
// validators) follow the default locale, which becomes the C locale. The
// user's locale still decides the paper (QLocale::system()).
void UseProgramNumberFormat();
