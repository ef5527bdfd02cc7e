#pragma once

class CCustomer;
class CTagList;

// The "customer" element of the project file and of the customer database
// file: the attribute "id" and one text child per field, in the order
// firstname, lastname, companyname, title, email, cellphone, street, street2,
// city, state, zip, country, homephone, workphone, fax.

// A new element that the caller owns; null for a null record. Throws what the
// tag tree throws.
CTagList* WriteCustomerXml(const CCustomer* customer);

// Sets the fifteen fields from the element's children (a missing child gives
// the empty text). The id is not read: the customer database numbers the
// records it takes. Nothing happens for a null argument or an element
// without children.
void ReadCustomerXml(CCustomer* customer, const CTagList* node);
