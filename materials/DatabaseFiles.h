#pragma once

#include <string>

// The database files in the data folder, as the main frame loads them when it
// is created and saves them when it closes: "MaterialDatabase.csv" and
// "LineitemDatabase.csv".
//
// Loading: a missing file leaves the database to its built-in defaults. A
// damaged file is refused with a message naming the file and the fault; the
// built-in defaults are used and the file is remembered as refused. Saving
// never writes over a refused file: it is first kept beside as
// "<name>.damaged" (or "<name>.damaged-2", ...), so nothing the user had is
// lost. The plain forms use the files of the data folder; the path forms
// serve other places (and the tests).

void LoadMaterialDatabaseFile();
void LoadMaterialDatabaseFile(const std::string& path);
bool SaveMaterialDatabaseFile();
bool SaveMaterialDatabaseFile(const std::string& path);

void LoadLineItemDatabaseFile();
void LoadLineItemDatabaseFile(const std::string& path);
bool SaveLineItemDatabaseFile();
bool SaveLineItemDatabaseFile(const std::string& path);
