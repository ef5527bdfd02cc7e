#pragma once

#include "FloorPlan/Dialogs/TwoLengthSettingsDlg.h"

// "Closet Settings": the width, length and label of a new closet, from the
// settings store's closet defaults and label list.
class CClosetSettingsDlg : public CTwoLengthSettingsDlg {
public:
    explicit CClosetSettingsDlg(QWidget* parent = nullptr);
};
