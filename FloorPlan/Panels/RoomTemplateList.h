#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QSize>

#include <memory>
#include <string>
#include <vector>

class CMaterial;
class CReadFileThread;
class CRoomShape;
class CTemplateThumbList;
class CXMLFormatList;

// The room templates of one group: clones of rooms, each kept as the file
// "<name>.rmt" in the group's folder and shown as a 48 x 48 thumbnail drawn
// by the room painter. A scan reads the folder's files on a worker thread
// and builds the rooms here, on the user-interface thread, one file at a
// time. Template names are file names only when they are safe: saving,
// renaming and deleting never touch a file outside the folder.
//
// The list owns its rooms, its preview material and its reader; the
// thumbnail view is borrowed (the view owns the list).
class CRoomTemplateList {
public:
    static constexpr int kThumbnailSize = 48;

    CRoomTemplateList();
    ~CRoomTemplateList();
    CRoomTemplateList(const CRoomTemplateList&) = delete;
    CRoomTemplateList& operator=(const CRoomTemplateList&) = delete;

    void SetView(CTemplateThumbList* view) { m_view = view; }
    QSize GetThumbnailSize() const { return { kThumbnailSize, kThumbnailSize }; }
    void SetFolder(const std::string& folder) { m_folder = folder; }
    const std::string& GetFolder() const { return m_folder; }

    int GetCount() const { return static_cast<int>(m_templates.size()); }
    CRoomShape* GetAt(int index) const;

    // Saves a copy of the room as a template under a name no other template
    // has, and shows it; 0 (nothing added) when its file cannot be written.
    int AddTemplate(CRoomShape* room);
    // Removes the template and its file; 0 for a bad index.
    int DeleteTemplate(int index);
    // Renames the template and its file; 0 for a bad index, an empty or
    // unsafe name, or a name whose file another template has.
    int RenameTemplate(int index, const std::string& name);
    // Adds a copy of the template to the plan at the screen point, when the
    // floor-plan view is there, through "Add Shapes"; 1 when added.
    int DropTemplate(int index, const QPoint& screen);
    // Replaces nothing: adds the templates of the folder's files as they are
    // read. A scan still running is cancelled first.
    void ScanFolder(const std::string& folder);
    bool IsScanning() const;
    // Writes every template again into the folder (when it exists); a
    // template that cannot be written is dropped from the list.
    void SaveAllTemplates(const std::string& folder);
    // Writes the room as its template file in the list's folder; 1 when
    // written.
    int SaveTemplate(CRoomShape* room);

    // The thumbnail of a room: white, the room fitted with a margin of 2
    // pixels and centred.
    static QImage RenderThumbnail(CRoomShape* room);

private:
    int SaveTemplateIn(CRoomShape* room, const std::string& folder);
    void OnFileRead(unsigned int scan, const std::string& path, const std::shared_ptr<CXMLFormatList>& tags);
    // Appends the template and hands its thumbnail to the view.
    void Append(CRoomShape* clone);
    CRoomShape* MakeTemplateClone(CRoomShape* room);
    // The floor, borders and walls in the preview material.
    void ShowInPreviewMaterial(CRoomShape* room);
    std::string UniqueName(const std::string& name) const;
    bool HasName(const std::string& name) const;
    CMaterial* PreviewMaterial();

    std::vector<CRoomShape*> m_templates;
    CTemplateThumbList* m_view = nullptr;
    std::string m_folder;
    CMaterial* m_previewMaterial = nullptr;
    unsigned int m_scan = 0;
    // Declared last: destroyed first, so no read arrives at a half-gone list.
    std::unique_ptr<QObject> m_receiver;
    std::unique_ptr<CReadFileThread> m_reader;
};
