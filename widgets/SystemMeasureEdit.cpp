#include "widgets/SystemMeasureEdit.h"

#include "core/SystemSetting.h"

CSystemMeasureEdit::CSystemMeasureEdit(QWidget* parent)
    : CMeasureEdit(parent)
{
}

void CSystemMeasureEdit::BeforeKey()
{
    // Any value other than 1 is taken as US measure.
    const bool metric = GetSystemSetting()->GetMeasurementSystem() == 1;
    SetImperialAllowed(metric ? 0 : 1);
    SetMetricAllowed(metric ? 1 : 0);
}
