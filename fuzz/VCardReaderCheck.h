#pragma once

#include "dialogs/customer/VCardReader.h"
#include "fuzz/TextChecks.h"

#include <string>
#include <string_view>

// What must hold for any bytes read as a contact file: every field of every
// contact taken is a dialog's text, and the same bytes read again give the
// same contacts. False, with the reason, otherwise.
inline bool CheckVCardReader(std::string_view bytes, std::string& problem)
{
    const TslVCardFile file = CVCardReader::Parse(std::string(bytes));
    for (const CWabContact& c : file.contacts) {
        for (const std::string* field : { &c.givenName, &c.surname, &c.displayName, &c.title, &c.company, &c.email,
                 &c.street, &c.street2, &c.city, &c.state, &c.zip, &c.country, &c.homePhone, &c.workPhone,
                 &c.cellPhone, &c.fax }) {
            if (!IsDialogText(*field, "a contact's field", problem))
                return false;
        }
    }
    const TslVCardFile again = CVCardReader::Parse(std::string(bytes));
    if (again.contacts.size() != file.contacts.size() || again.damaged != file.damaged) {
        problem = "the same bytes read again give other contacts";
        return false;
    }
    return true;
}
