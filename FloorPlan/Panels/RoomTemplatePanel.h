#pragma once

#include "FloorPlan/Panels/PanelStackDlg.h"

#include <string>
#include <vector>

class CRoomShape;
class CTemplateThumbList;

// The "Room Templates" docking panel: the template groups, one captioned
// thumbnail list per group, stacked with one group open. The groups and
// their folders come from "TslTemplate.ini" in the data folder's "Template"
// folder (section "folder": kind name = folder); only registered kinds make
// groups, and a folder named there is used only when the user can write it.
class CRoomTemplatePanel : public CPanelStackDlg {
    Q_OBJECT
public:
    static constexpr int kGroupCaptionHeight = 30;

    explicit CRoomTemplatePanel(QWidget* parent = nullptr);
    ~CRoomTemplatePanel() override;

    // Makes a group of a registered kind, open at once, over the folder of
    // its name in the template root; null for any other name.
    CTemplateThumbList* AddGroup(const std::string& kind);
    bool OpenGroup(CTemplateThumbList* group);
    // False for an index outside the groups.
    bool RemoveGroup(int index);
    void RemoveAllGroups();
    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
    CTemplateThumbList* GetGroupAt(int index) const;
    // The group whose panel is open, or null.
    CTemplateThumbList* GetOpenGroup() const;

    // Reads "TslTemplate.ini" and makes the groups again, scanning their
    // folders; without the file, one group per subfolder of a registered
    // kind; without any group, an empty "Room Templates".
    void LoadFolders();
    // Writes "TslTemplate.ini" and every group's templates.
    void SaveFolders();

    // Saves the room as a template of the open group; 1 when saved.
    int SaveRoomAsTemplate(CRoomShape* room);
    // "Save to Template": every selected room of any kind, in selection
    // order, with the progress shown; the number saved.
    int SaveSelectedRooms();

    static std::string TemplateRoot();
    static std::string IniPath();

private:
    std::vector<CTemplateThumbList*> m_groups;
};

// The panel the main frame shows; null before it is made.
CRoomTemplatePanel* GetRoomTemplatePanel();
