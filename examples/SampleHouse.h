#pragma once

// Fills the open project with the bundled sample: a small house on two
// floors with its customer, its four floor coverings and their line items,
// a proposal, and its plan (rooms of several kinds, a room group and a
// stairway), put on the floor layers through the modeling section's store;
// no plan without a store. The caller has cleared the project and emptied
// the materials database.
void BuildSampleHouse();

// The id the sample file is saved under, so that making it again gives the
// same bytes.
extern const char* const kSampleHouseId;
