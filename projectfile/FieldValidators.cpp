#include "projectfile/FieldValidators.h"

#include "core/ObjectList.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "platform/DialogControls.h"
#include "platform/MessageHelper.h"
#include "projectfile/PlanSource.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

void Trim(std::string& text)
{
    static const char* const kBlanks = " \t\r\n\v\f";
    const std::size_t last = text.find_last_not_of(kBlanks);
    if (last == std::string::npos) {
        text.clear();
        return;
    }
    text.erase(last + 1);
    text.erase(0, text.find_first_not_of(kBlanks));
}

bool AllDigits(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A digit string is zero exactly when every digit is; no conversion, so a
// long string cannot overflow.
bool IsZeroNumber(const std::string& digits)
{
    return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
}

int Fail(unsigned int messageId, int show, int controlId, TslWindow* dialog)
{
    if (show != 0) {
        GetMessageHelper()->Warning(messageId, 0, dialog);
        FocusInvalidField(controlId, dialog);
    }
    return 0;
}

bool HasLabelInUse(const std::string& label)
{
    std::vector<std::string> labels;
    if (CPlanSource* source = PlanSourceSlot::Get()) {
        source->GetLabelsInUse(labels);
    }
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

} // namespace

void FocusInvalidField(int controlId, TslWindow* dialog)
{
    if (controlId == 0 || dialog == nullptr || !IsValidWindow(dialog)) {
        return;
    }
    if (CDialogControlPlatform* controls = DialogControlPlatformSlot::Get()) {
        controls->FocusControl(dialog, controlId);
    }
}

int ValidateTextField(std::string& text, int isLength, int controlId, TslWindow* dialog,
    unsigned int messageId, int show, int emptyResult)
{
    Trim(text);
    int result = 0;
    if (isLength != 0) {
        result = GetUnitService()->IsLengthText(text) ? 1 : 0;
    } else {
        result = text.empty() ? emptyResult : 1;
    }
    if (result == 0) {
        return Fail(messageId, show, controlId, dialog);
    }
    return result;
}

int ValidateIntegerField(std::string& text, int controlId, TslWindow* dialog, unsigned int messageId,
    int show, int emptyResult, int allowZero)
{
    if (ValidateTextField(text, 0, controlId, dialog, kInvalidFieldMessageId, show, emptyResult) == 0) {
        return 0;
    }
    if (!AllDigits(text) || (allowZero == 0 && IsZeroNumber(text))) {
        return Fail(messageId, show, controlId, dialog);
    }
    return 1;
}

int ValidateRangeField(const int* value, int minimum, int maximum, int controlId, TslWindow* dialog,
    unsigned int messageId, int show)
{
    if (value == nullptr || !(minimum < *value && *value <= maximum)) {
        return Fail(messageId, show, controlId, dialog);
    }
    return 1;
}

int ValidateLengthField(std::string& text, int controlId, TslWindow* dialog, int minimum, int maximum,
    unsigned int parseMessageId, unsigned int rangeMessageId, int show)
{
    if (ValidateTextField(text, 1, controlId, dialog, parseMessageId, show, 0) == 0) {
        return 0;
    }
    int length = 0;
    GetUnitService()->ParseLength(text, length);
    return ValidateRangeField(&length, minimum, maximum, controlId, dialog, rangeMessageId, show);
}

int ValidateDecimalField(
    std::string& text, int controlId, TslWindow* dialog, unsigned int messageId, int show, int emptyResult)
{
    if (ValidateTextField(text, 0, controlId, dialog, kInvalidFieldMessageId, show, emptyResult) == 0) {
        return 0;
    }
    if (AllDigits(text)) {
        return 1;
    }
    const std::size_t stop = text.find('.');
    if (stop == std::string::npos || text.size() < 2) {
        return Fail(messageId, show, controlId, dialog);
    }
    std::string before = text.substr(0, stop);
    std::string after = text.substr(stop + 1);
    Trim(before);
    Trim(after);
    if (!AllDigits(before) || !AllDigits(after)) {
        return Fail(messageId, show, controlId, dialog);
    }
    text = before + "." + after;
    return 1;
}

int ValidateFolderPathField(std::string& text, int controlId, TslWindow* dialog, unsigned int messageId,
    int show, int emptyResult, int probeContents)
{
    Trim(text);
    if (text.empty()) {
        if (emptyResult == 0) {
            return Fail(kInvalidFieldMessageId, 1, controlId, dialog);
        }
        return emptyResult;
    }
    if (text.front() != '/') {
        return Fail(kFullPathMessageId, show, controlId, dialog);
    }
    // Probe a copy: the caller's text keeps its trailing slash.
    std::string folder = text;
    if (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    std::error_code error;
    const std::filesystem::path path(folder);
    // A file is not a folder, even though its path exists.
    if (!std::filesystem::is_directory(path, error)) {
        return Fail(messageId, show, controlId, dialog);
    }
    // Listing the folder fails when it cannot be read.
    if (probeContents != 0 || folder == "/") {
        std::filesystem::directory_iterator entries(path, error);
        if (error) {
            return Fail(messageId, show, controlId, dialog);
        }
    }
    return 1;
}

int CheckLabelInUse(const std::string& label, int controlId, TslWindow* dialog, unsigned int, int show)
{
    if (GetSystemSetting()->GetAllowDuplicateRoomLabel() != 0) {
        return 0;
    }
    if (!HasLabelInUse(label)) {
        return 0;
    }
    Fail(kLabelInUseMessageId, show, controlId, dialog);
    return 1;
}

void FindUnusedLabelIndex(const std::vector<std::string>* combo, const std::string& label, int& index)
{
    const int count = combo != nullptr ? static_cast<int>(combo->size()) : 0;
    int i = count;
    for (int k = 0; k < count; ++k) {
        if ((*combo)[static_cast<std::size_t>(k)] == label) {
            i = k;
            break;
        }
    }
    std::string candidate = label;
    bool wrapped = false;
    while (CheckLabelInUse(candidate, 0, nullptr, kLabelInUseMessageId, 0) != 0) {
        --i;
        if (i < 0) {
            if (wrapped) {
                i = 0;
                break;
            }
            wrapped = true;
            i = count - 1;
            if (i < 0) {
                i = 0;
                break;
            }
        }
        candidate = (*combo)[static_cast<std::size_t>(i)];
    }
    index = (i < 0 || i >= count) ? 0 : i;
}

std::string& NormalizeLengthText(std::string& text)
{
    Trim(text);
    if (text.empty() || !GetUnitService()->IsLengthText(text)) {
        return text;
    }
    const int unit = GetSystemSetting()->GetMeasurementUnit();
    if ((unit == 0 || unit == 2) && text.find_first_of("\",.'") == std::string::npos) {
        text += '\'';
    }
    return text;
}

int ValidateShapeFields(std::string& label, std::string& widthText, std::string& lengthText, int& width,
    int& length, int labelControl, int widthControl, int lengthControl,
    const std::vector<std::string>* labelCombo, CObjectList* labelList, TslWindow* dialog)
{
    if (ValidateTextField(widthText, 1, widthControl, dialog, kInvalidFieldMessageId, 1, 0) == 0
        || ValidateTextField(lengthText, 1, lengthControl, dialog, kInvalidFieldMessageId, 1, 0) == 0
        || ValidateTextField(label, 0, labelControl, dialog, kInvalidFieldMessageId, 1, 0) == 0) {
        return 0;
    }
    GetUnitService()->ParseLength(widthText, width);
    GetUnitService()->ParseLength(lengthText, length);
    if (ValidateRangeField(&width, 0, kMaximumShapeSize, widthControl, dialog, kSizeOutOfRangeMessageId, 1)
            == 0
        || ValidateRangeField(
               &length, 0, kMaximumShapeSize, lengthControl, dialog, kSizeOutOfRangeMessageId, 1)
            == 0) {
        return 0;
    }
    if (CheckLabelInUse(label, labelControl, dialog, kLabelInUseMessageId, 1) != 0) {
        return 0;
    }
    if (labelCombo != nullptr && labelList != nullptr
        && std::find(labelCombo->begin(), labelCombo->end(), label) == labelCombo->end()) {
        labelList->Add(new std::string(label));
    }
    return 1;
}
