#pragma once

#include <QString>

#include <string>
#include <vector>

#include <functional>

class CObjectList;
class CSystemMeasureEdit;
class QComboBox;
class QDialog;
class QHBoxLayout;
class QLineEdit;
class QWidget;

// What the floor plan's settings dialogs share in reading and showing their
// fields: the texts of the label lists, lengths in the measurement settings,
// and the control ids through which the field checks focus a failing field.
namespace DialogFields {

// The strings of a settings label list (heap std::string entries), in order.
std::vector<std::string> ListTexts(CObjectList* list);
// The entries of a combo box, in order.
std::vector<std::string> ComboTexts(const QComboBox* combo);
// Appends every string of the list to the combo.
void FillCombo(QComboBox* combo, CObjectList* list);
// Fills the label combo from the list and selects an entry no room of the
// plan bears yet, starting from the label's own entry.
void FillLabelCombo(QComboBox* combo, CObjectList* list, const std::string& label);
// Appends a copy of the label to the list when no combo entry is the label,
// so that later dialogs of the kind offer it.
void AddNewLabel(CObjectList* list, const QComboBox* combo, const std::string& label);
// The length in the store's measurement system and unit.
std::string FormatLength(int length);
// The control id the field checks find the widget by.
void SetControlId(QWidget* widget, int controlId);
// Normalises the edit's length text each time the user leaves it.
void NormalizeOnLeave(QLineEdit* edit);

// A length box named for the tests, found by the field checks under the id,
// normalising its text when the user leaves it.
CSystemMeasureEdit* MakeLengthEdit(QWidget* parent, const char* name, int controlId);
// The editable label combo ("labelCombo"); a typed label is not inserted.
QComboBox* MakeLabelCombo(QWidget* parent, int controlId);
// The right-aligned OK and Cancel row: OK (the default button) runs onOk,
// Cancel rejects the dialog. Ids of 0 are not set.
QHBoxLayout* MakeOkCancelRow(QDialog* dialog, std::function<void()> onOk, int okId = 0, int cancelId = 0);
// The value of a digit string held at INT_MAX, so that a long run of digits
// reaches a range check as too large instead of wrapping round.
int DigitsValue(const std::string& digits);
// A feet-and-inches text read as imperial whatever the settings.
int ParseImperial(const char* text);

std::string ToStd(const QString& text);
// The ratio of a drawing scale "a/b"; -1 for one that is empty (after the
// empty-field warning over the owner), that does not read as two integers
// around a "/", or whose sides are not above 0.
double ParseScaleRatio(const QString& text, QWidget* owner);
// The drawing scales of the measurement system into the combo, none chosen.
void FillScales(QComboBox* combo);
QString ToQt(const std::string& text);

} // namespace DialogFields
