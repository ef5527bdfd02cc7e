#pragma once

#include <string>

// One contact as the address book gives it: the sixteen texts the customer
// record is filled from.
struct CWabContact {
    std::string givenName;
    std::string surname;
    std::string displayName;
    std::string title;
    std::string company;
    std::string homePhone;
    std::string cellPhone;
    std::string workPhone;
    std::string fax;
    std::string email;
    std::string street;
    std::string street2;
    std::string city;
    std::string country;
    std::string state;
    std::string zip;
};
