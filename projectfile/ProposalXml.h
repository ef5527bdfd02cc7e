#pragma once

class CProposal;
class CProposalItem;
class CTagList;

// The "proposal" section of the project file: the header as text children
// (an always empty proposal_number, to_customer, by_company, note, the totals
// sub_total, tax_amount, grandtotal, deposit, balance and profit with 2
// decimals, report_type, tax_rate with 4 decimals, date, term, serial_number)
// and, when there are lines, "items" with one "item" element per line. The
// totals are written for other readers only; the program recomputes them.

// A new element the caller owns; null for a null proposal or when anything
// fails while it is built (a caught error record goes to the activity log).
CTagList* WriteProposalXml(CProposal* proposal);
// The "item" element of one line; null for a null line.
CTagList* WriteProposalItemXml(const CProposalItem* item);

// Fills the proposal from a "proposal" element: texts (a missing child
// empties the field), the tax rate, the lines (appended to those already
// there), then adjustment, deposit and balance when their texts are numbers.
// A stored tax rate of 0 or more is kept; a missing, malformed or negative one
// makes the proposal follow the settings store's rate. Nothing happens for a
// null argument.
void ReadProposalXml(CProposal* proposal, const CTagList* node);
// Fills one line from an "item" element; a taxable line takes
// proposalTaxRate. Values that are not numbers are skipped; the record's own
// limits apply. Nothing happens for a null argument.
void ReadProposalItemXml(CProposalItem* item, const CTagList* node, float proposalTaxRate);
