#pragma once

#include "core/PlatformSlot.h"

#include <string>

// The desktop's modal file choosers, as the project files use them. Filters
// are in the program's own form: pairs of a description and a pattern list,
// each followed by "|", the whole ended by a second "|" ("TSL Files
// (*.tsl)|*.tsl||"); pattern lists separate patterns with ";". Folders end in
// "/". Implementations never keep the texts they are handed.
class CFileDialogPlatform {
public:
    virtual ~CFileDialogPlatform() = default;

    // Asks for an existing file; true with the chosen absolute path, false
    // when the user cancelled.
    virtual bool AskOpenPath(const std::string& filter, const std::string& defaultExtension,
        const std::string& initialFolder, std::string* path)
        = 0;
    // Asks for a file to write, starting at the folder and name; confirms the
    // overwrite of an existing file itself. True with the chosen absolute
    // path, false when the user cancelled.
    virtual bool AskSavePath(const std::string& filter, const std::string& defaultExtension,
        const std::string& initialFolder, const std::string& initialName, std::string* path)
        = 0;
};

using FileDialogSlot = CPlatformSlot<CFileDialogPlatform>;
