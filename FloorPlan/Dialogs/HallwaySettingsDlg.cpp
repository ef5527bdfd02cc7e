#include "FloorPlan/Dialogs/HallwaySettingsDlg.h"

#include "core/SystemSetting.h"

CHallwaySettingsDlg::CHallwaySettingsDlg(QWidget* parent)
    : CTwoLengthSettingsDlg({ "Hallway Settings", 1043, 1042, 1259, 1044, 1045, GetSystemSetting()->GetDefHallwayWidth(),
                                GetSystemSetting()->GetDefHallwayLength(), GetSystemSetting()->GetDefHallwayLabel(),
                                GetSystemSetting()->GetHallwayLabelList() },
          parent)
{
}
