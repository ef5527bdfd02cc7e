#include "FloorPlan/Actions/TakeoffImageCommands.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/BackgroundImage.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/SystemSetting.h"
#include "platform/FileDialog.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectState.h"
#include "projectfile/TakeoffImageFiles.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <utility>

namespace {

constexpr const char* kImageFilter
    = "Bitmap Files (*.bmp)|*.bmp|GIF Files (*.gif)|*.gif|JPEG Files (*.jpg;*.jpeg)|*.jpg;*.jpeg|EXIF Files "
      "(*.exif)|*.exif|PNG Files (*.png)|*.png|TIFF Files (*.tiff;*.tif)|*.tiff;*.tif|All Files (*.*)|*.*|";
constexpr const char* kPlanFilter = "Dodge Plan Files (*.pln)|*.pln|All Files (*.*)|*.*||";

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The extension after the file name's last dot, or empty.
std::string Extension(const std::string& path)
{
    const std::string name = GetFileNameFromPath(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

// The folder the file chooser starts in: the setting's folder (the setting
// names a proposed file there), else the open project's folder, where its
// scans usually lie.
std::string InitialFolder(const char* suffix)
{
    std::string proposed = GetSystemSetting()->GetDefPlanImageFile();
    if (proposed.empty())
        return GetProjectFolder();
    proposed += proposed.back() == '/' ? suffix : std::string("/").append(suffix);
    const std::string folder = std::filesystem::path(proposed).parent_path().string();
    return folder.empty() ? std::string() : folder + "/";
}

bool HasImages()
{
    return GetModelManager()->GetBackgroundImageCount(nullptr) > 0;
}

} // namespace

bool CTakeoffImageCommands::IsImageSelected()
{
    CModelManager* model = GetModelManager();
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        CShape* shape = model->GetSelectedAt(i);
        if (shape != nullptr && shape->GetType() == TSL_SHAPE_BACKGROUNDIMAGE)
            return true;
    }
    return false;
}

CTakeoffImageCommands::CTakeoffImageCommands(std::function<void()> invalidate, std::function<void()> scrollSizes)
    : m_invalidate(std::move(invalidate))
    , m_scrollSizes(std::move(scrollSizes))
{
}

bool CTakeoffImageCommands::Handles(int commandId) const
{
    switch (commandId) {
    case kCmdImportImageFile:
    case kCmdImportPlanFile:
    case kCmdShowHideImages:
    case kCmdOpenLegacyQuillmere:
    case kCmdOpenLegacyTessaline:
    case kCmdImportPdfFile:
    case kCmdImportCadFile:
        return true;
    default:
        return false;
    }
}

bool CTakeoffImageCommands::Run(int commandId)
{
    switch (commandId) {
    case kCmdImportImageFile:
        ImportImage();
        return true;
    case kCmdImportPlanFile:
        ImportPlanFile();
        return true;
    case kCmdShowHideImages:
        ShowHideImages();
        return true;
    case kCmdOpenLegacyQuillmere:
    case kCmdOpenLegacyTessaline:
        OpenProject(".flr");
        m_invalidate();
        return true;
    case kCmdImportPdfFile:
    case kCmdImportCadFile:
        return true;
    default:
        return false;
    }
}

bool CTakeoffImageCommands::IsEnabled(int commandId) const
{
    return commandId == kCmdShowHideImages ? HasImages() : Handles(commandId);
}

void CTakeoffImageCommands::ImportImage()
{
    Import(".bmp", kImageFilter, { "jpg", "bmp", "gif", "jpeg", "exif", "png", "tiff", "tif" });
    m_invalidate();
}

void CTakeoffImageCommands::ImportPlanFile()
{
    Import(".pln", kPlanFilter, { "pln" });
    m_invalidate();
}

void CTakeoffImageCommands::ShowHideImages()
{
    CModelManager* model = GetModelManager();
    bool changed = false;
    for (int i = 0; i < model->GetBackgroundImageCount(nullptr); ++i) {
        if (CBackgroundImage* image = AsBackgroundImage(model->GetBackgroundImageAt(i, nullptr))) {
            image->SetShowFlag(image->GetShowFlag() != 0 ? 0 : 1);
            changed = true;
        }
    }
    if (changed)
        SetProjectModified(1);
    m_invalidate();
}

void CTakeoffImageCommands::Import(
    const char* suffix, const char* filter, const std::initializer_list<const char*>& extensions)
{
    CFileDialogPlatform* dialog = FileDialogSlot::Get();
    std::string path;
    if (dialog == nullptr || !dialog->AskOpenPath(filter, suffix, InitialFolder(suffix), &path))
        return;
    const std::string extension = Lower(Extension(path));
    if (std::none_of(extensions.begin(), extensions.end(), [&](const char* e) { return extension == e; })) {
        m_imagePath.clear();
        ShowOpenProjectError(GetFileNameFromPath(path));
        return;
    }
    m_imagePath = path;
    m_imageScale = 1.0;
    if (m_scrollSizes)
        m_scrollSizes();
    std::error_code error;
    if (std::filesystem::file_size(path, error) == 0 || error)
        return;
    SetImportedProjectPath(path);
    // No import kind: the path alone says what to load.
    CShapeSet arguments;
    arguments.Add(0);
    arguments.Add(reinterpret_cast<std::intptr_t>(&m_imagePath));
    GetCommandManager()->ExecuteByName("Add Back Image", &arguments, 0);
}
