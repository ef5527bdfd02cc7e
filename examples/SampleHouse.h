#pragma once

// Fills the open project with the bundled sample: a small house on two
// floors with its customer, its four floor coverings and their line items,
// and a proposal. The caller has cleared the project and emptied the
// materials database. The plan's own shapes join the sample as their kinds
// reach the project file.
void BuildSampleHouse();

// The id the sample file is saved under, so that making it again gives the
// same bytes.
extern const char* const kSampleHouseId;
