#pragma once

#include <string>
#include <vector>

class CObjectList;
struct TslWindow;

// The checks the dialogs run on what the user typed before they accept it.
// Each trims the text in place at both ends, decides, and when asked to
// report shows one warning through the message helper with the dialog as
// owner and puts the keyboard focus on the offending control. They answer 1
// for valid and 0 for invalid (CheckLabelInUse answers 1 for a label in use).
// Lengths are tenths of a millimetre. The dialog may be null.

constexpr unsigned int kInvalidFieldMessageId = 41452u;
constexpr unsigned int kSizeOutOfRangeMessageId = 41453u;
constexpr unsigned int kLabelInUseMessageId = 41454u;
constexpr unsigned int kFullPathMessageId = 41824u;

// The largest width or length of a shape: 400 m.
constexpr int kMaximumShapeSize = 4000000;

// A length (isLength set) or a non-empty text; an empty text that is not a
// length answers emptyResult.
int ValidateTextField(std::string& text, int isLength, int controlId, TslWindow* dialog,
    unsigned int messageId, int show, int emptyResult);
// Digits only ("007" passes); 0 only with allowZero. A text that fails the
// text check is reported with 41452, the rest with messageId.
int ValidateIntegerField(std::string& text, int controlId, TslWindow* dialog, unsigned int messageId,
    int show, int emptyResult, int allowZero);
// minimum < value <= maximum; a null value is invalid.
int ValidateRangeField(const int* value, int minimum, int maximum, int controlId, TslWindow* dialog,
    unsigned int messageId, int show);
// A length text (parseMessageId) whose value lies in (minimum, maximum]
// (rangeMessageId).
int ValidateLengthField(std::string& text, int controlId, TslWindow* dialog, int minimum, int maximum,
    unsigned int parseMessageId, unsigned int rangeMessageId, int show);
// Digits, optionally with one full stop with digits on either side ("12",
// ".5", "5.", "3.25"); blanks around the stop are dropped ("3 . 5" becomes
// "3.5").
int ValidateDecimalField(
    std::string& text, int controlId, TslWindow* dialog, unsigned int messageId, int show, int emptyResult);
// An absolute path ("/" first, else 41824) of a folder that exists and can be
// read (else messageId). An empty text is valid only with emptyResult 1;
// otherwise 41452 is shown whatever show says. With probeContents the folder's
// entries must be readable as well.
int ValidateFolderPathField(std::string& text, int controlId, TslWindow* dialog, unsigned int messageId,
    int show, int emptyResult, int probeContents);
// The size and label fields of a new room-like shape, always reporting: both
// sizes are lengths and the label is not empty (41452), the sizes lie in
// (0, 400 m] (41453) and the label is not in use (41454). The sizes are
// written to width and length once parsed, even when a later check fails. A
// valid label missing from the combo's entries is appended to labelList as a
// new std::string (when both are given).
int ValidateShapeFields(std::string& label, std::string& widthText, std::string& lengthText, int& width,
    int& length, int labelControl, int widthControl, int lengthControl,
    const std::vector<std::string>* labelCombo, CObjectList* labelList, TslWindow* dialog);
// 1 when duplicate room labels are forbidden and the plan holds the label
// (exact, case-sensitive comparison), reported with 41454; the message id
// argument is ignored.
int CheckLabelInUse(
    const std::string& label, int controlId, TslWindow* dialog, unsigned int messageId, int show);
// The combo entry to preselect for a new shape: the label's own entry, or
// stepping back (wrapping once past the first entry to the last) to an entry
// not in use; 0 when none is found or the index falls outside the entries.
void FindUnusedLabelIndex(const std::vector<std::string>* combo, const std::string& label, int& index);
// Trims the text and, when it is a bare number in a feet-and-inches setting
// (unit 0 or 2, none of the characters " , . '), appends an apostrophe so that
// it reads as feet.
std::string& NormalizeLengthText(std::string& text);
// Focuses the dialog's control with all its text selected, when both are
// given and the dialog still exists.
void FocusInvalidField(int controlId, TslWindow* dialog);
