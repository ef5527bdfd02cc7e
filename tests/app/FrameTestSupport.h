#pragma once

#include "app/TessalineApp.h"
#include "core/AppFolders.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectState.h"
#include "support/FakeFileDialog.h"
#include "support/FakeMessageBox.h"
#include "support/ScriptedDialogRunner.h"
#include "support/TempHome.h"

#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>

// A main frame's surroundings: a throw-away home (data, config and runtime
// folders), the profile pointed into it, the engine's layers bound, and
// message boxes, file choosers and dialogs answered by the test.
class FrameTest : public ::testing::Test {
protected:
    FrameTest()
    {
        std::filesystem::permissions(m_home.RuntimeDir(), std::filesystem::perms::owner_all,
            std::filesystem::perm_options::replace);
        // QSettings keeps the folder it found first; every test gets its own.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
            QString::fromStdString((m_home.Root() / "config").string()));
        // The program computes its folders once; a test that asks for them
        // before a main frame is built would see an earlier test's home.
        InitAppFolders();
        BindEngineLayers();
        // Each test starts on a new, unsaved project.
        ClearProject(0);
        ResetProjectPath();
        SetProjectModified(0);
    }

    std::filesystem::path DataFolder() const { return m_home.DataHome() / "TSL"; }
    std::filesystem::path ProjectPath(const char* name) const { return m_home.Home() / name; }

    CTempHome m_home;
    CFakeMessageBox m_boxes;
    CFakeFileDialog m_files;
    CScriptedDialogRunner m_dialogs;
};
