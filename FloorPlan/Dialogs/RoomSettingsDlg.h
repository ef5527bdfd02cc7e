#pragma once

#include "FloorPlan/Dialogs/TwoLengthSettingsDlg.h"

// "Room Settings": the width, length and label of a new room, from the
// settings store's room defaults and label list.
class CRoomSettingsDlg : public CTwoLengthSettingsDlg {
public:
    explicit CRoomSettingsDlg(QWidget* parent = nullptr);
};
