#pragma once

#include "FloorPlan/Command/Command.h"

#include <string>
#include <utility>
#include <vector>

class CBackgroundImage;
class CModelingLayer;
class CShape;
class CShapeSet;

// "Add Back Image": lays a picture file under the current floor as its
// takeoff image. The images that floor had are taken out (the other floors
// keep theirs) and the new image is added, selected, and the scale is asked
// for once.
// Taking the old images out and adding the new one are one undo step: Undo
// takes the new image out and puts the old ones back where they were, Redo
// does the exchange again. The command owns the images that are out of the
// model: the old ones while it is done, the new one while it is undone.
//
// A picture that cannot be read shows the open error and changes nothing, so
// no empty holder is ever left in the plan. With no path the import kind
// decides: 0 takes the old images out (and fails), any other kind, and no
// kind, change nothing.
class CAddBackImageCommand : public CCommand {
public:
    // The value of an empty kind entry.
    static constexpr int kNoImportKind = -1;

    // Value 0: the address of the import kind (an int), or 0 for no kind;
    // value 1: the address of the path (a std::string), or 0 for no path.
    static CCommand* Create(CShapeSet* arguments);
    // Enters the command in the command manager.
    static void Register();

    CAddBackImageCommand(int kind, std::string path);
    ~CAddBackImageCommand() override;
    CAddBackImageCommand(const CAddBackImageCommand&) = delete;
    CAddBackImageCommand& operator=(const CAddBackImageCommand&) = delete;

    void Execute() override;
    void Undo() override;
    std::string GetName() override { return "Add Back Image"; }
    // Before it runs the command counts as undoable (a new edit ends the
    // redo history); once run, only a command that changed the plan is kept.
    int IsUndoable() override { return !m_prepared || m_changed ? 1 : 0; }

    // Whether the last Execute did what it was asked (an image added, or the
    // kind's answer on the empty-path road).
    bool Succeeded() const { return m_succeeded; }
    CBackgroundImage* GetAddedImage() const { return m_added; }

private:
    // Reads the picture and makes the new holder; false when it cannot.
    bool MakeHolder();
    void CollectOldImages();
    void TakeOldImagesOut();
    void PutOldImagesBack();

    int m_kind = kNoImportKind;
    std::string m_path;
    CBackgroundImage* m_added = nullptr;
    CModelingLayer* m_addedLayer = nullptr;
    std::vector<std::pair<CModelingLayer*, CShape*>> m_old;
    bool m_prepared = false;
    bool m_changed = false;
    bool m_succeeded = false;
    bool m_done = false;
    bool m_scaleAsked = false;
};
