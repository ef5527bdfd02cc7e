#pragma once

#include "dialogs/room/WallRecord.h"

#include <QWidget>

class CRoomShape;

// The room's walls unfolded side by side, standing on the bottom edge, each
// as wide as the wall is long and as high as its record says, filled with
// its material's colour and marked with its layout direction; the selected
// wall is outlined in red. Room and records are borrowed from the page.
class CWallPreview : public QWidget {
    Q_OBJECT
public:
    explicit CWallPreview(QWidget* parent = nullptr);

    void SetRoom(CRoomShape* room) { m_room = room; }
    void SetRecords(const CWallRecords* records) { m_records = records; }
    // -1 highlights none.
    void SetSelectedWall(int wall);
    int GetSelectedWall() const { return m_selected; }
    // World units per pixel, never below 1; 0 when the picture is too small
    // to draw in (10 pixels or less either way).
    int ComputeScale() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CWallRecord* RecordOfWall(int wall) const;

    CRoomShape* m_room = nullptr;
    const CWallRecords* m_records = nullptr;
    int m_selected = -1;
};
