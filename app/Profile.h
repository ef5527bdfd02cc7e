#pragma once

#include <QSettings>
#include <QString>

// The program's profile: the user's settings that outlive a run (the recent
// files, the docking bars, the bar layout), kept by QSettings in the user's
// config folder under the registry key and the profile name
// ("Brindlewood/TSL5.conf").
QString ProfileOrganization(); // "Brindlewood"
QString ProfileName(); // "TSL5"

// A handle on the profile; every handle sees the same settings.
class CProfile : public QSettings {
public:
    CProfile();
};
