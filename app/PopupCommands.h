#pragma once

#include "FloorPlan/MenuCommandTarget.h"

class CCommandTable;

// The floor plan's popup rows that the main window runs: every row without
// an action of its own reaches the command table through this target, and
// the rows whose dialogs live above the plan editor (the room property
// sheet, the tile patterns) get their handlers here. Installed as the popup
// menus' command target while it exists; the table is borrowed and must
// outlive it.
class CPopupCommands final : public CMenuCommandTarget {
public:
    explicit CPopupCommands(CCommandTable* table);
    ~CPopupCommands();
    CPopupCommands(const CPopupCommands&) = delete;
    CPopupCommands& operator=(const CPopupCommands&) = delete;

    bool IsCommandEnabled(int id) override;
    void RunCommand(int id) override;

    // "Properties" of the room menu: the property sheet of every selected
    // room in turn.
    static void RoomProperties();
    // "Set Tile Pattern": the pattern chooser for the selection.
    static void SetTilePattern();
    // "Properties" of the stairway menu: the first selected stairway's
    // properties.
    static void StairwayProperties();
    static void AreasPerimeters();
    static void SetWallLayer();

private:
    CCommandTable* m_table = nullptr;
};
