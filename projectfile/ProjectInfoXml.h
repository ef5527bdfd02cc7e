#pragma once

class CProjectInfo;
class CTagList;

// The "projectinfo" section of the project file: the project fields as text
// children (name, status, po_number, measurement_date, installtion_date,
// installer), then "site_address" with the job site (street, street2, city,
// state, zip, country, instruction), then the project's "customer".

// A new element the caller owns; null for a null record or when anything
// fails while it is built (nothing is logged).
CTagList* WriteProjectInfoXml(const CProjectInfo* info);
// The "site_address" element; null for a null record.
CTagList* WriteSiteAddressXml(const CProjectInfo* info);

// Fills the record from a "projectinfo" element: every project field is set,
// a missing child giving the empty text; the customer and the job site change
// only when their elements are there. Only the first child of a name counts.
// Nothing happens for a null argument or an element without children.
void ReadProjectInfoXml(CProjectInfo* info, const CTagList* node);
// Sets the seven job-site fields (missing children give the empty text);
// nothing for a null argument or an element without children.
void ReadSiteAddressXml(CProjectInfo* info, const CTagList* node);
