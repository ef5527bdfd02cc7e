#pragma once

#include <string>
#include <vector>

// The images a project carries beside its file: the plan, material diagram
// and proposal pictures exported at a save ("saved" list) or found with a
// project when it was opened ("loaded" list), with the project's id that the
// online account knows them by. The images lie in the folder of the list,
// which is always one of the project's own folders.
class CDiagramImageList {
public:
    struct Image {
        std::string kind; // "Floor Plan", "Material Diagram", "Proposal"
        std::string id;
        std::string fileName;
    };

    // Empties the images, the id and the folder.
    void Clear();
    const std::string& GetProjectId() const { return m_projectId; }
    void SetProjectId(const std::string& id) { m_projectId = id; }
    // The folder of the images, ending in "/" (empty for none).
    const std::string& GetFolder() const { return m_folder; }
    void SetFolder(const std::string& folder) { m_folder = folder; }

    int GetCount() const { return static_cast<int>(m_images.size()); }
    // Null outside the range.
    const Image* GetAt(int index) const;
    // The folder followed by the file name; empty outside the range.
    std::string GetLocalPath(int index) const;
    void SetIdAt(int index, const std::string& id);
    // Takes only a bare file name (no folder part, not "." or ".."), so that
    // no image path leaves the list's folder; false otherwise.
    bool Add(const std::string& kind, const std::string& id, const std::string& fileName);

private:
    std::vector<Image> m_images;
    std::string m_projectId;
    std::string m_folder;
};

CDiagramImageList* GetSavedDiagramList();
CDiagramImageList* GetLoadedDiagramList();
