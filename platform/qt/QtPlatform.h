#pragma once

// Installs the Qt implementations of every platform interface. Called once by
// the program after the QApplication exists.
void InstallQtPlatform();
