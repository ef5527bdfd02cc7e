#pragma once

#include "core/WorldTypes.h"

#include <QSize>

#include <string>

class CTslBaseView;

// Asks for the JPEG file to write, starting in the settings' export folder;
// false when the user cancelled or no file dialog is installed.
bool AskJpegSavePath(std::string* path);

// Command id of the plan's image export.
constexpr int kCmdExportPlanImage = 32774;

// Writes the whole floor plan, not only what the view shows, as one JPEG
// file: drawn off screen at a zoom that keeps the longer side at most 5000
// pixels, with a margin of 100 pixels added to both sides. The view shows
// the same zoom and scroll position afterwards.
class CPlanImageExport {
public:
    static constexpr int kLongestSide = 5000;
    static constexpr int kMargin = 100;

    explicit CPlanImageExport(CTslBaseView* view);

    // A silent export asks for no file name and writes to the export path.
    void SetSilentExport(int silent) { m_silent = silent; }
    int GetSilentExport() const { return m_silent; }
    // 0 leaves the grid out of the next export.
    void SetExportGrid(int grid) { m_exportGrid = grid; }
    int GetExportGrid() const { return m_exportGrid; }
    void SetExportPath(const std::string& path) { m_exportPath = path; }
    const std::string& GetExportPath() const { return m_exportPath; }

    // True when the file was written. A cancelled dialog changes nothing; an
    // empty plan is reported and writes nothing. Afterwards the export is
    // interactive again, with the grid.
    bool Run();

    // The picture for a plan whose bottom-right corner lies at the device
    // point, and the zoom factor it is drawn at (1 when it fits).
    static QSize PictureSize(int width, int height, double* zoomFactor);

private:
    bool Write(const std::string& target);
    // The device size of the estimate's blocks (layout, legend) that the
    // picture must hold as well.
    void GrowForEstimate(int& width, int& height) const;

    CTslBaseView* m_view;
    int m_silent = 0;
    int m_exportGrid = 1;
    std::string m_exportPath;
};
