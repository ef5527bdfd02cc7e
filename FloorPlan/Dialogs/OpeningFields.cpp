#include "FloorPlan/Dialogs/OpeningFields.h"

#include "FloorPlan/Dialogs/DialogFields.h"
#include "widgets/SystemMeasureEdit.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "platform/MessageHelper.h"
#include "projectfile/FieldValidators.h"

#include <QComboBox>

#include <vector>

using namespace DialogFields;

namespace OpeningFields {

namespace {

constexpr unsigned int kThinDepthMessageId = 41456u;

} // namespace

void FillLabel(QComboBox* combo, CObjectList* labels, const std::string& label, int isNew)
{
    if (isNew != 0) {
        FillLabelCombo(combo, labels, label);
        return;
    }
    FillCombo(combo, labels);
    combo->setEditText(ToQt(label));
}

void ShowLengths(std::initializer_list<LengthField> fields, int isNew)
{
    const bool blank = isNew != 0 && GetSystemSetting()->GetPrefillOpeningSizes() == 0;
    for (const LengthField& field : fields) {
        *field.text = blank ? std::string() : FormatLength(*field.value);
        field.edit->setText(ToQt(*field.text));
    }
}

bool ReadLengths(std::initializer_list<LengthField> fields, TslWindow* dialog, unsigned int textMessageId)
{
    for (const LengthField& field : fields)
        *field.text = ToStd(field.edit->text());
    for (const LengthField& field : fields) {
        if (ValidateTextField(*field.text, 1, field.controlId, dialog, textMessageId, 1, 0) == 0)
            return false;
    }
    std::vector<int> lengths;
    for (const LengthField& field : fields) {
        int length = 0;
        GetUnitService()->ParseLength(*field.text, length);
        lengths.push_back(length);
    }
    auto length = lengths.begin();
    for (const LengthField& field : fields) {
        if (ValidateRangeField(&*length++, 0, kMaximumShapeSize, field.controlId, dialog, kSizeOutOfRangeMessageId, 1)
            == 0)
            return false;
    }
    length = lengths.begin();
    for (const LengthField& field : fields)
        *field.value = *length++;
    return true;
}

bool CheckDepth(int depth, int wallThickness, int depthId, TslWindow* dialog)
{
    if (depth >= wallThickness)
        return true;
    GetMessageHelper()->Warning(kThinDepthMessageId, 0, dialog);
    FocusInvalidField(depthId, dialog);
    return false;
}

bool AcceptLabel(const std::string& label, const std::string& previousLabel, CObjectList* labels,
    QComboBox* combo, int labelId, TslWindow* dialog)
{
    if (label != previousLabel && CheckLabelInUse(label, labelId, dialog, kLabelInUseMessageId, 1) != 0)
        return false;
    AddNewLabel(labels, combo, label);
    return true;
}

} // namespace OpeningFields
