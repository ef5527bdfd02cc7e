#include "FloorPlan/Dialogs/LandingSettingsDlg.h"

#include "core/SystemSetting.h"

CLandingSettingsDlg::CLandingSettingsDlg(QWidget* parent)
    : CTwoLengthSettingsDlg({ "Landing Settings", 1048, 1047, 1261, 1049, 1050, GetSystemSetting()->GetDefLandingWidth(),
                                GetSystemSetting()->GetDefLandingLength(), GetSystemSetting()->GetDefLandingLabel(),
                                GetSystemSetting()->GetLandingLabelList() },
          parent)
{
}
