#pragma once

#include "dialogs/customer/WabContact.h"

#include <string>
#include <vector>

// What a contact file holds: the cards that could be read, in file order,
// and how many cards were damaged and skipped.
struct TslVCardFile {
    // False when the file could not be read at all.
    bool readable = false;
    std::vector<CWabContact> contacts;
    int damaged = 0;
};

// Reads vCard files (versions 2.1, 3.0 and 4.0) into contacts: folded lines,
// escaped and structured values, parameters in either style, quoted-printable
// values of 2.1 cards, several cards a file, UTF-8 (Latin-1 where a 2.1 card
// says so). A card that cannot be read (not ended, a line without a value, a
// broken encoding, text that is not UTF-8) is skipped and counted; the others
// are kept.
class CVCardReader {
public:
    static TslVCardFile ReadFile(const std::string& path);
    static TslVCardFile Parse(const std::string& text);
};
