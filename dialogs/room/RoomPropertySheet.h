#pragma once

#include "FloorPlan/Command/RoomPropertiesState.h"

#include <QDialog>

class CRoomBasicPage;
class CRoomCeilingPage;
class CRoomFloorPage;
class CRoomPage;
class CRoomShape;
class CRoomWallPage;
class QPushButton;
class QTabWidget;

// "Room Properties": one room on four pages (Room Basic, Border(s),
// Wall(s), Ceiling). The pages write into the room as the user works; the
// sheet makes that one undo step: OK and Apply each record what changed
// since the sheet opened (or since the last Apply) as one command, and
// Cancel puts the room back as it was then.
class CRoomPropertySheet : public QDialog {
    Q_OBJECT
public:
    CRoomPropertySheet(
        CRoomShape* room, const QString& caption, QWidget* parent = nullptr, int firstPage = 0);
    ~CRoomPropertySheet() override;

    int DoModal();
    void ApplyPages();
    void OnApplyNow();

    void accept() override;

    QTabWidget* Tabs() const { return m_tabs; }
    QPushButton* ApplyButton() const { return m_apply; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }
    CRoomBasicPage* GetBasicPage() const { return m_basic; }
    CRoomFloorPage* GetFloorPage() const { return m_floor; }
    CRoomWallPage* GetWallPage() const { return m_wall; }
    CRoomCeilingPage* GetCeilingPage() const { return m_ceiling; }

private:
    void OnPageChanged(int index);
    CRoomPage* PageAt(int index) const;
    // Records the room's change since m_before as one command.
    void Commit();

    CRoomBasicPage* m_basic = nullptr;
    CRoomWallPage* m_wall = nullptr;
    CRoomFloorPage* m_floor = nullptr;
    CRoomCeilingPage* m_ceiling = nullptr;
    CRoomShape* m_room = nullptr;
    QTabWidget* m_tabs = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    int m_current = -1;
    bool m_restoring = false;
    CRoomPropertiesState m_before;
};

// The Properties command for one room: runs the sheet, then lets the ceiling
// follow whatever the sheet did. Answers QDialog::Accepted or Rejected.
int RunRoomPropertySheet(CRoomShape* room, QWidget* parent = nullptr);
