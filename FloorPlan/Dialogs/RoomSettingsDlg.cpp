#include "FloorPlan/Dialogs/RoomSettingsDlg.h"

#include "core/SystemSetting.h"

CRoomSettingsDlg::CRoomSettingsDlg(QWidget* parent)
    : CTwoLengthSettingsDlg({ "Room Settings", 1053, 1052, 1070, 1, 2, GetSystemSetting()->GetDefRoomWidth(),
                                GetSystemSetting()->GetDefRoomLength(), GetSystemSetting()->GetDefRoomLabel(),
                                GetSystemSetting()->GetRoomLabelList() },
          parent)
{
}
