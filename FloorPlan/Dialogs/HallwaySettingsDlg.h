#pragma once

#include "FloorPlan/Dialogs/TwoLengthSettingsDlg.h"

// "Hallway Settings": the width, length and label of a new hallway, from the
// settings store's hallway defaults and label list.
class CHallwaySettingsDlg : public CTwoLengthSettingsDlg {
public:
    explicit CHallwaySettingsDlg(QWidget* parent = nullptr);
};
