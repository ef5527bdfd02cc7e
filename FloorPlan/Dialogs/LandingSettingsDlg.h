#pragma once

#include "FloorPlan/Dialogs/TwoLengthSettingsDlg.h"

// "Landing Settings": the width, length and label of a new landing, from the
// settings store's landing defaults and label list.
class CLandingSettingsDlg : public CTwoLengthSettingsDlg {
public:
    explicit CLandingSettingsDlg(QWidget* parent = nullptr);
};
