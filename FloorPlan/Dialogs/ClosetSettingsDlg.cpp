#include "FloorPlan/Dialogs/ClosetSettingsDlg.h"

#include "core/SystemSetting.h"

CClosetSettingsDlg::CClosetSettingsDlg(QWidget* parent)
    : CTwoLengthSettingsDlg({ "Closet Settings", 1030, 1029, 1069, 1032, 1033, GetSystemSetting()->GetDefClosetWidth(),
                                GetSystemSetting()->GetDefClosetLength(), GetSystemSetting()->GetDefClosetLabel(),
                                GetSystemSetting()->GetClosetLabelList() },
          parent)
{
}
