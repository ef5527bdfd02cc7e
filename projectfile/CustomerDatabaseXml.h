#pragma once

#include <string>

class CCustomerDatabase;
class CTagList;

// "CustomerDatabase.xml" (data file 8): one top-level element
// "customerdatabase" without document header, with one "customer" element per
// record in database order (see CustomerXml.h).

// A new element the caller owns; null for a null database.
CTagList* SaveCustomerDatabase(const CCustomerDatabase* database);
// Adds a new record for every "customer" child; refused records are dropped.
// The ids of the file are not kept: the database numbers what it takes.
// Nothing for a null argument.
void LoadCustomerDatabase(const CTagList* node, CCustomerDatabase* database);

std::string GetCustomerDatabaseFilePath();
// Reads the file into the process-wide database. No file: true, nothing
// changes. A file that cannot be read: false, nothing changes, and the
// failure is logged (see DamagedFiles.h).
bool LoadCustomerDatabaseFile(const std::string& path);
// Writes the process-wide database through a temporary file and a rename,
// first keeping a file that failed to load as "CustomerDatabase.xml.damaged";
// throws CTextException or CFileException on failure, leaving the previous
// file whole.
void SaveCustomerDatabaseFile(const std::string& path);
