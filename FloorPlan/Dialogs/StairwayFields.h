#pragma once

#include <initializer_list>
#include <string>

struct TslWindow;

// The width, tread, riser and steps that both stairway dialogs read, and the
// checks they share. Each check stops at the first failure, shows its
// message with the dialog as owner, focuses the failing control and answers
// false. The dialogs check the lengths in orders of their own, so each check
// takes the lengths in the order wanted.
class CStairwayFields {
public:
    struct Field {
        std::string text;
        int controlId = 0;
        // The parsed value, after Parse.
        int value = 0;
    };

    CStairwayFields(int widthId, int treadId, int riserId, int stepsId);

    // Each length text reads as a length, then the steps text is a whole
    // number above 0 (digits only).
    bool CheckTexts(std::initializer_list<Field*> lengths, TslWindow* dialog);
    // The lengths by the measurement settings, the steps as digits (held at
    // the largest int, so a long run of digits fails the run check).
    void Parse();
    // Each length lies within (0, 400 m], then so does the whole run
    // (riser + tread) x steps, computed without overflow; no control is
    // focused for the run.
    bool CheckValues(std::initializer_list<const Field*> lengths, TslWindow* dialog) const;

    Field width;
    Field tread;
    Field riser;
    Field steps;
};
