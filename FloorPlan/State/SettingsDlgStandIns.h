#pragma once

#include "core/SystemSetting.h"
#include "platform/MessageBox.h"

#include <string>

// Stand-ins for the shape settings dialogs until the dialogs themselves are
// built: each confirms at once with the settings store's defaults, which is
// what the real dialog shows when it is opened with no caller data.
class CRoomSettingsDlg {
public:
    int DoModal() { return IDOK; }
    int GetWidth() const { return GetSystemSetting()->GetDefRoomWidth(); }
    int GetLength() const { return GetSystemSetting()->GetDefRoomLength(); }
    std::string GetLabel() const { return GetSystemSetting()->GetDefRoomLabel(); }
};

class CHallwaySettingsDlg {
public:
    int DoModal() { return IDOK; }
    int GetWidth() const { return GetSystemSetting()->GetDefHallwayWidth(); }
    int GetLength() const { return GetSystemSetting()->GetDefHallwayLength(); }
    std::string GetLabel() const { return GetSystemSetting()->GetDefHallwayLabel(); }
};

class CClosetSettingsDlg {
public:
    int DoModal() { return IDOK; }
    int GetWidth() const { return GetSystemSetting()->GetDefClosetWidth(); }
    int GetLength() const { return GetSystemSetting()->GetDefClosetLength(); }
    std::string GetLabel() const { return GetSystemSetting()->GetDefClosetLabel(); }
};

class CLandingSettingsDlg {
public:
    int DoModal() { return IDOK; }
    int GetWidth() const { return GetSystemSetting()->GetDefLandingWidth(); }
    int GetLength() const { return GetSystemSetting()->GetDefLandingLength(); }
    std::string GetLabel() const { return GetSystemSetting()->GetDefLandingLabel(); }
};

class CStairwaySettingsDlg {
public:
    int DoModal() { return IDOK; }
    int GetWidth() const { return GetSystemSetting()->GetDefStairwayWidth(); }
    int GetTread() const { return GetSystemSetting()->GetDefStairwayLength(); }
    int GetRiser() const { return GetSystemSetting()->GetDefStairwayHeight(); }
    int GetSteps() const { return GetSystemSetting()->GetDefStairwayStairs(); }
    std::string GetLabel() const { return GetSystemSetting()->GetDefStairwayLabel(); }
};
