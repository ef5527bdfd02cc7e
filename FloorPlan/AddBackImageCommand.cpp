#include "FloorPlan/AddBackImageCommand.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/Painter/TakeoffImageManager.h"
#include "FloorPlan/State/ReferenceLineState.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/BackgroundImage.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectState.h"
#include "projectfile/TakeoffImageFiles.h"

#include <new>

CCommand* CAddBackImageCommand::Create(CShapeSet* arguments)
{
    if (arguments == nullptr)
        return nullptr;
    // An empty entry is "no kind" or "no path": never followed.
    const auto* kind = arguments->GetCount() > 0 ? reinterpret_cast<const int*>(arguments->GetAt(0)) : nullptr;
    const auto* path
        = arguments->GetCount() > 1 ? reinterpret_cast<const std::string*>(arguments->GetAt(1)) : nullptr;
    return new (std::nothrow)
        CAddBackImageCommand(kind != nullptr ? *kind : kNoImportKind, path != nullptr ? *path : std::string());
}

void CAddBackImageCommand::Register()
{
    GetCommandManager()->RegisterCommand("Add Back Image", &CAddBackImageCommand::Create);
}

CAddBackImageCommand::CAddBackImageCommand(int kind, std::string path)
    : m_kind(kind)
    , m_path(std::move(path))
{
}

CAddBackImageCommand::~CAddBackImageCommand()
{
    if (m_done) {
        for (auto& [layer, image] : m_old)
            image->Destroy();
    } else if (m_added != nullptr) {
        m_added->Destroy();
    }
}

void CAddBackImageCommand::Execute()
{
    if (!m_prepared) {
        m_prepared = true;
        if (m_path.empty()) {
            // Kind 0 clears the takeoff images and reports a failure; the
            // others only answer.
            if (m_kind == 0)
                CollectOldImages();
            m_succeeded = m_kind != 0 && m_kind != 2;
        } else if (MakeHolder()) {
            CollectOldImages();
            m_succeeded = true;
        } else {
            ShowOpenProjectError(GetFileNameFromPath(m_path));
            return;
        }
        m_changed = m_added != nullptr || !m_old.empty();
    }
    if (!m_changed)
        return;
    TakeOldImagesOut();
    CModelManager* model = GetModelManager();
    if (m_added != nullptr) {
        if (m_addedLayer == nullptr)
            m_addedLayer = model->GetCurrentLayer();
        if (!model->AddShapeToLayer(m_added, m_addedLayer)) {
            m_addedLayer = model->GetCurrentLayer();
            model->AddShapeToLayer(m_added, m_addedLayer);
        }
        model->ClearSelection();
        model->Select(m_added);
    }
    m_done = true;
    if (m_added != nullptr && !m_scaleAsked) {
        // The scale is asked for once, over the new image alone selected;
        // what the dialog then scales belongs to its own step.
        m_scaleAsked = true;
        RunImageScaleSettings(nullptr);
    }
}

void CAddBackImageCommand::Undo()
{
    if (!m_done)
        return;
    CModelManager* model = GetModelManager();
    if (m_added != nullptr) {
        model->Deselect(m_added);
        model->RemoveBackgroundImage(m_added);
    }
    PutOldImagesBack();
    m_done = false;
}

bool CAddBackImageCommand::MakeHolder()
{
    CTakeoffImageManager* manager = GetTakeoffImageManager();
    // The copy in the takeoff folder is what the project keeps; the picture
    // is read from the file the user chose, once: the copy holds its bytes,
    // so it shares the pixels instead of being decoded a second time.
    const QImage* picture = manager->GetPicture(m_path);
    if (picture == nullptr)
        return false;
    std::string source = CopyToTakeoffTempFolder(m_path);
    if (source.empty())
        source = m_path;
    else
        manager->KeepPictureAs(source, *picture);
    std::vector<std::string> taken;
    CModelManager* model = GetModelManager();
    for (int i = 0; i < model->GetBackgroundImageCount(nullptr); ++i) {
        if (CBackgroundImage* image = AsBackgroundImage(model->GetBackgroundImageAt(i, nullptr)))
            taken.push_back(image->GetFileName());
    }
    auto* holder = new (std::nothrow) CBackgroundImage();
    if (holder == nullptr)
        return false;
    if (!holder->SetImage(source, UniqueTakeoffFileName(GetFileNameFromPath(m_path), taken), picture->width(),
            picture->height(), manager->GetPlacementX(), manager->GetPlacementY())) {
        holder->Destroy();
        return false;
    }
    m_added = holder;
    return true;
}

void CAddBackImageCommand::CollectOldImages()
{
    // Each floor is traced over its own scan: only the current floor's
    // picture gives way.
    CModelManager* model = GetModelManager();
    CModelingLayer* layer = model->GetCurrentLayer();
    if (layer == nullptr)
        return;
    for (int i = 0; i < model->GetBackgroundImageCount(layer); ++i) {
        CBackgroundImage* image = AsBackgroundImage(model->GetBackgroundImageAt(i, layer));
        if (image != nullptr && image->HasImage())
            m_old.emplace_back(layer, image);
    }
}

void CAddBackImageCommand::TakeOldImagesOut()
{
    CModelManager* model = GetModelManager();
    for (auto& [layer, image] : m_old) {
        AsBackgroundImage(image)->SetEditFlag(1);
        model->Deselect(image);
        model->RemoveBackgroundImage(image);
    }
}

void CAddBackImageCommand::PutOldImagesBack()
{
    CModelManager* model = GetModelManager();
    for (auto& [layer, image] : m_old) {
        AsBackgroundImage(image)->SetEditFlag(0);
        if (!model->AddShapeToLayer(image, layer))
            model->AddShapeToLayer(image, model->GetCurrentLayer());
    }
}
