#include "materials/DatabaseFiles.h"

#include "core/AppFolders.h"
#include "core/StringTable.h"
#include "materials/CsvDatabaseFile.h"
#include "materials/LineItemDatabase.h"
#include "materials/MaterialDatabase.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"

#include <filesystem>
#include <set>
#include <system_error>

namespace {

constexpr unsigned int kMaterialsDamagedId = 42200;
constexpr unsigned int kLineItemsDamagedId = 42201;
constexpr unsigned int kSaveFailedId = 42202;

// Files refused as damaged in this run; they are kept, never overwritten.
std::set<std::string>& RefusedFiles()
{
    static std::set<std::string> files;
    return files;
}

void ShowError(const std::string& text)
{
    if (CMessageHelper* helper = GetMessageHelper())
        helper->ShowText(text, kErrorCaptionId, MB_OK | MB_ICONSTOP, nullptr);
}

bool FileExists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Moves a refused file aside before the database is written in its place.
bool KeepRefusedFile(const std::string& path, std::string& error)
{
    if (RefusedFiles().count(path) == 0 || !FileExists(path))
        return true;
    namespace fs = std::filesystem;
    for (int n = 1; n < 1000; ++n) {
        std::string kept = path + ".damaged";
        if (n > 1)
            kept.append("-").append(std::to_string(n));
        std::error_code ec;
        if (fs::exists(kept, ec))
            continue;
        fs::rename(path, kept, ec);
        if (ec) {
            error = "the damaged file cannot be kept aside: " + ec.message();
            return false;
        }
        RefusedFiles().erase(path);
        return true;
    }
    error = "too many damaged copies are kept already";
    return false;
}

template <typename Database, typename Import>
void LoadFile(const std::string& path, Database* database, Import import, unsigned int damagedId)
{
    RefusedFiles().erase(path);
    if (FileExists(path)) {
        CCsvDatabaseFile file(path);
        bool read = file.OpenForReading() && (file.*import)(database);
        file.Close();
        if (!read) {
            RefusedFiles().insert(path);
            ShowError(FillTslString(damagedId, path, file.GetError()));
        }
    }
    if (database->GetCount() == 0)
        database->LoadDefaults();
}

template <typename Database, typename Export>
bool SaveFile(const std::string& path, const Database* database, Export exportTo)
{
    std::string error;
    if (KeepRefusedFile(path, error)) {
        CCsvDatabaseFile file(path);
        if (file.OpenForWriting() && (file.*exportTo)(database) && file.Close())
            return true;
        error = file.GetError();
    }
    ShowError(FillTslString(kSaveFailedId, path, error));
    return false;
}

} // namespace

void LoadMaterialDatabaseFile()
{
    LoadMaterialDatabaseFile(GetAppDataPath(kAppDataMaterialDatabase));
}

void LoadMaterialDatabaseFile(const std::string& path)
{
    CMaterialDatabase* database = GetMaterialDatabase();
    const int before = database->GetCount();
    LoadFile(path, database, &CCsvDatabaseFile::ImportMaterials, kMaterialsDamagedId);
    // A database that was empty before starts on its first material.
    if (before == 0 && database->GetCount() > 0 && !database->GetCurrentMaterial())
        database->SetCurrentIndex(0);
}

bool SaveMaterialDatabaseFile()
{
    return SaveMaterialDatabaseFile(GetAppDataPath(kAppDataMaterialDatabase));
}

bool SaveMaterialDatabaseFile(const std::string& path)
{
    return SaveFile(path, GetMaterialDatabase(), &CCsvDatabaseFile::ExportMaterials);
}

void LoadLineItemDatabaseFile()
{
    LoadLineItemDatabaseFile(GetAppDataPath(kAppDataLineItemDatabase));
}

void LoadLineItemDatabaseFile(const std::string& path)
{
    LoadFile(path, GetLineItemDatabase(), &CCsvDatabaseFile::ImportLineItems, kLineItemsDamagedId);
}

bool SaveLineItemDatabaseFile()
{
    return SaveLineItemDatabaseFile(GetAppDataPath(kAppDataLineItemDatabase));
}

bool SaveLineItemDatabaseFile(const std::string& path)
{
    return SaveFile(path, GetLineItemDatabase(), &CCsvDatabaseFile::ExportLineItems);
}
