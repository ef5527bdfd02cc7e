#pragma once

#include <initializer_list>
#include <string>

class CObjectList;
class CSystemMeasureEdit;
class QComboBox;
struct TslWindow;

// What the door and window settings dialogs share: the sizes of an opening
// are read and checked the same way, and its label is offered and recorded
// the same way.
namespace OpeningFields {

// One length box of the form, the text last read from it, and where an
// accepted length goes.
struct LengthField {
    CSystemMeasureEdit* edit = nullptr;
    int controlId = 0;
    std::string* text = nullptr;
    int* value = nullptr;
};

// Fills the label combo: a new opening is offered an unused label starting
// from the default, an existing one shows its own label.
void FillLabel(QComboBox* combo, CObjectList* labels, const std::string& label, int isNew);
// The texts shown in the length boxes: empty for a new opening when the
// settings ask not to prefill sizes, else the lengths.
void ShowLengths(std::initializer_list<LengthField> fields, int isNew);
// Reads every box; a missing or unreadable text is refused with the text
// message, a length outside the shape limits with the size message, each
// focusing its field. The lengths are written only when all are accepted.
bool ReadLengths(std::initializer_list<LengthField> fields, TslWindow* dialog, unsigned int textMessageId);
// Refuses a depth thinner than the wall, focusing the depth box.
bool CheckDepth(int depth, int wallThickness, int depthId, TslWindow* dialog);
// Refuses a changed label another shape bears; else records a new label in
// the list so later dialogs offer it.
bool AcceptLabel(const std::string& label, const std::string& previousLabel, CObjectList* labels,
    QComboBox* combo, int labelId, TslWindow* dialog);

} // namespace OpeningFields
