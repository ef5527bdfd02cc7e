#pragma once

#include <string>

// Where the program keeps its per-user files.
//
// The data folder is "TSL" in the user's data home ($XDG_DATA_HOME, or
// ~/.local/share when that is unset or not absolute). The temporary folder is
// "TSL" in a folder private to the user ($XDG_RUNTIME_DIR, else
// $XDG_CACHE_HOME, else ~/.cache) and is made with mode 0700, so exported
// images are never readable by other users. Neither path ends in a slash.
//
// The folders are computed and created by InitAppFolders (the main window
// calls it while it is built); any path asked for before that computes them
// first, so no caller is ever handed a path at the root of the file system.
// Failures to create a folder are ignored: the later open of a file in it
// fails where it is opened.

// Indices of the well-known data files for GetAppDataPath.
constexpr unsigned int kAppDataConfigIni = 0u; // "config.ini"
constexpr unsigned int kAppDataAccountIni = 1u; // "account.ini"
constexpr unsigned int kAppDataTemplateFolder = 2u; // "Template" (a folder, created)
constexpr unsigned int kAppDataTemplateIni = 3u; // "template.ini"
constexpr unsigned int kAppDataLineItemCsv = 4u; // "LineItem.csv"
constexpr unsigned int kAppDataMaterialDatabase = 5u; // "MaterialDatabase.csv"
constexpr unsigned int kAppDataProjectMaterials = 6u; // "ProjectMaterials.csv"
constexpr unsigned int kAppDataSystemSetting = 7u; // "SystemSetting.xml"
constexpr unsigned int kAppDataCustomerDatabase = 8u; // "CustomerDatabase.xml"
constexpr unsigned int kAppDataLineItemDatabase = 9u; // "LineitemDatabase.csv"
constexpr unsigned int kAppDataTilePattern = 10u; // "TilePattern.xml"
constexpr unsigned int kAppDataPdfImage = 11u; // "pdf.jpg"

// The user's data home, without a trailing slash.
std::string GetUserDataHome();

// Computes both folders from the current environment and creates them.
void InitAppFolders();

// The data folder (no trailing slash).
std::string GetAppDataFolder();

// The data folder, a slash and the name of the index; for index 2 the
// "Template" folder, created when missing. Any other index gives the data
// folder with a trailing slash. Never checks that the file exists.
std::string GetAppDataPath(unsigned int index);

// The temporary folder (no trailing slash).
std::string GetAppTempFolder();

// Deletes the exported images in the temporary folder (not in its
// subfolders): every file whose name ends in ".jpg" or ".jpeg" in any case.
// Nothing else is touched; a file that cannot be deleted is left.
void DeleteTempImages();
