#pragma once

#include "FloorPlan/Command/Command.h"

class CShapeSet;

// "UploadProject": uploads a copy of the open project, with the exported
// images the user picks, to the online account named in the account
// settings. The copy is saved at once; the upload runs on the upload worker
// while the Upload File dialog shows its progress, and tells its outcome
// when it has ended. The user's project keeps its file, its name and its
// unsaved changes. Nothing is kept for undo.
class CUploadProjectCommand : public CCommand {
public:
    static CCommand* Create(CShapeSet* arguments);
    // Adds the command to the command manager's table.
    static void Register();

    void Execute() override;
    void Undo() override { }
    std::string GetName() override { return std::string(); }
    int IsUndoable() override { return 0; }
};
