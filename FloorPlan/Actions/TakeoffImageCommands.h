#pragma once

#include <functional>
#include <initializer_list>
#include <string>

// Command ids of the plan's takeoff-image and import commands.
constexpr int kCmdImportImageFile = 32773;
constexpr int kCmdImportPlanFile = 32950;
constexpr int kCmdShowHideImages = 32836;
constexpr int kCmdOpenLegacyQuillmere = 32772;
constexpr int kCmdOpenLegacyTessaline = 32860;
constexpr int kCmdImportPdfFile = 32925;
constexpr int kCmdImportCadFile = 32943;

// The view's commands that lay a scanned drawing under the plan, show or
// hide the takeoff images, and open legacy files. An imported picture goes
// into the plan through the undoable "Add Back Image" (one step that also
// takes the previous takeoff image out); showing and hiding change the plan
// directly. The PDF and CAD imports do nothing.
class CTakeoffImageCommands {
public:
    // invalidate repaints the plan; scrollSizes brings the view's scroll
    // range up to date.
    CTakeoffImageCommands(std::function<void()> invalidate, std::function<void()> scrollSizes);

    bool Handles(int commandId) const;
    // False for an id that is not one of these commands.
    bool Run(int commandId);
    bool IsEnabled(int commandId) const;

    // The last imported file (emptied when a file is refused), and the scale
    // taken at the import.
    const std::string& GetImagePath() const { return m_imagePath; }
    double GetImageScale() const { return m_imageScale; }
    // Whether a takeoff image is among the selected shapes (what the scale
    // tool works on).
    static bool IsImageSelected();

    void ImportImage();
    void ImportPlanFile();
    // Every takeoff image of the plan changes from shown to hidden or back.
    void ShowHideImages();

private:
    // Asks for the file, checks its extension against the list (in any
    // case) and hands it to "Add Back Image".
    void Import(const char* suffix, const char* filter, const std::initializer_list<const char*>& extensions);

    std::function<void()> m_invalidate;
    std::function<void()> m_scrollSizes;
    std::string m_imagePath;
    double m_imageScale = 1.0;
};
