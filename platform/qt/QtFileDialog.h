#pragma once

#include "platform/FileDialog.h"

#include <QString>

// File choosers through QFileDialog, parented to the main window.
class CQtFileDialog : public CFileDialogPlatform {
public:
    bool AskOpenPath(const std::string& filter, const std::string& defaultExtension,
        const std::string& initialFolder, std::string* path) override;
    bool AskSavePath(const std::string& filter, const std::string& defaultExtension,
        const std::string& initialFolder, const std::string& initialName, std::string* path) override;

    // "TSL Files (*.tsl)|*.tsl|All Files (*.*)|*.*||" -> "TSL Files (*.tsl);;All Files (*)".
    static QString ToQtFilter(const std::string& filter);
};
