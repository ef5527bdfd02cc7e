#include "FloorPlan/Dialogs/StairwayFields.h"

#include "FloorPlan/Dialogs/DialogFields.h"
#include "core/UnitService.h"
#include "platform/MessageHelper.h"
#include "projectfile/FieldValidators.h"

#include <cstdint>

namespace {

constexpr unsigned int kStepsMessageId = 41832u;
constexpr unsigned int kRunRangeMessageId = 41846u;

} // namespace

CStairwayFields::CStairwayFields(int widthId, int treadId, int riserId, int stepsId)
{
    width.controlId = widthId;
    tread.controlId = treadId;
    riser.controlId = riserId;
    steps.controlId = stepsId;
}

bool CStairwayFields::CheckTexts(std::initializer_list<Field*> lengths, TslWindow* dialog)
{
    for (Field* length : lengths) {
        if (ValidateTextField(length->text, 1, length->controlId, dialog, kInvalidFieldMessageId, 1, 0) == 0)
            return false;
    }
    return ValidateIntegerField(steps.text, steps.controlId, dialog, kStepsMessageId, 1, 0, 0) != 0;
}

void CStairwayFields::Parse()
{
    CUnitService* units = GetUnitService();
    for (Field* length : { &width, &tread, &riser })
        units->ParseLength(length->text, length->value);
    steps.value = DialogFields::DigitsValue(steps.text);
}

bool CStairwayFields::CheckValues(std::initializer_list<const Field*> lengths, TslWindow* dialog) const
{
    for (const Field* length : lengths) {
        if (ValidateRangeField(&length->value, 0, kMaximumShapeSize, length->controlId, dialog,
                kSizeOutOfRangeMessageId, 1)
            == 0)
            return false;
    }
    const std::int64_t run = (static_cast<std::int64_t>(riser.value) + tread.value) * steps.value;
    if (!(run > 0 && run <= kMaximumShapeSize)) {
        GetMessageHelper()->Warning(kRunRangeMessageId, 0, dialog);
        return false;
    }
    return true;
}
