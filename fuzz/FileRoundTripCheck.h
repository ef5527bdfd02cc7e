#pragma once

#include "core/FontFactory.h"
#include "core/FontList.h"
#include "core/SystemSetting.h"
#include "materials/DatabaseFiles.h"
#include "materials/LineItemDatabase.h"
#include "materials/MaterialDatabase.h"
#include "projectfile/CustomerDatabase.h"
#include "projectfile/CustomerDatabaseXml.h"
#include "projectfile/SystemSettingXml.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

// One kind of file the program reads at start and writes at exit: how to
// start from nothing, read a file into the program and write it out again.
struct CRoundTripFile {
    const char* name;
    void (*reset)();
    void (*load)(const std::string& path);
    // False when the file could not be written.
    bool (*save)(const std::string& path);
    // What of a written file may differ between two writes, taken out of it
    // before the comparison; null when nothing may.
    std::string (*numbering)(std::string text) = nullptr;
};

inline std::string ReadRoundTripFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text with the value of the document header's "id" taken out.
inline std::string WithoutDocumentId(std::string text)
{
    const std::size_t root = text.find("<project ");
    const std::size_t end = root == std::string::npos ? root : text.find('>', root);
    const std::size_t id = end == std::string::npos ? end : text.find(" id=\"", root);
    if (id == std::string::npos || id > end)
        return text;
    const std::size_t from = id + 5;
    const std::size_t to = text.find('"', from);
    if (to != std::string::npos)
        text.erase(from, to - from);
    return text;
}

// What must hold for any bytes given as such a file: whether the program
// takes them or refuses them (and keeps its defaults), what it then writes
// it reads back and writes again to the same bytes. The document id, new
// with every write of a file with a header, is left out of the comparison.
inline bool CheckRoundTripFile(
    const CRoundTripFile& file, std::string_view bytes, const std::string& folder, std::string& problem)
{
    // The same name in two folders: a header names the file it is in.
    const std::string input = folder + "/" + file.name;
    const std::string first = folder + "/first/" + file.name;
    const std::string second = folder + "/second/" + file.name;
    std::error_code ignored;
    std::filesystem::create_directories(folder + "/first", ignored);
    std::filesystem::create_directories(folder + "/second", ignored);
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    file.reset();
    file.load(input);
    const bool wroteFirst = file.save(first);
    file.reset();
    file.load(first);
    const bool wroteSecond = file.save(second);
    file.reset();
    if (!wroteFirst || !wroteSecond) {
        problem = std::string(file.name) + ": what was read could not be written";
        return false;
    }
    std::string a = WithoutDocumentId(ReadRoundTripFile(first));
    std::string b = WithoutDocumentId(ReadRoundTripFile(second));
    if (file.numbering) {
        a = file.numbering(std::move(a));
        b = file.numbering(std::move(b));
    }
    if (a != b) {
        problem = std::string(file.name) + " read back and written again differs:\n" + a + "\n----\n" + b;
        return false;
    }
    return true;
}

inline void ResetMaterialFiles()
{
    GetMaterialDatabase()->RemoveAll();
    GetLineItemDatabase()->RemoveAll();
}

inline void ResetCustomerFile()
{
    CCustomerDatabase* database = GetCustomerDatabase();
    while (database->GetCount() > 0)
        database->RemoveAt(0);
}

inline const CRoundTripFile kMaterialCsvFile { "MaterialDatabase.csv", &ResetMaterialFiles,
    [](const std::string& path) { LoadMaterialDatabaseFile(path); },
    [](const std::string& path) { return SaveMaterialDatabaseFile(path); } };

inline const CRoundTripFile kLineItemCsvFile { "LineitemDatabase.csv", &ResetMaterialFiles,
    [](const std::string& path) { LoadLineItemDatabaseFile(path); },
    [](const std::string& path) { return SaveLineItemDatabaseFile(path); } };

// The settings' fonts go to the process-wide font list, which a program that
// reads its settings once never empties; here each reading starts afresh.
inline void ResetSettingsFile()
{
    GetSystemSetting()->ResetToDefaults();
    while (GetFontList()->GetCount() > 0)
        GetFontFactory()->ReleaseFont(GetFontList()->RemoveAt(0));
}

inline const CRoundTripFile kSettingsFile { "SystemSetting.xml", &ResetSettingsFile,
    [](const std::string& path) { LoadSystemSettingFile(path); },
    [](const std::string& path) { return SaveSystemSettingFile(path); } };

// The database numbers the records it takes in the order it takes them and
// keeps them in name order, so the ids written are not those of the file
// read (they are never read back).
inline std::string WithoutCustomerIds(std::string text)
{
    const std::string tag = "<customer id=\"";
    for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1)) {
        const std::size_t from = at + tag.size();
        const std::size_t to = text.find('"', from);
        if (to == std::string::npos)
            break;
        text.erase(from, to - from);
    }
    return text;
}

inline const CRoundTripFile kCustomerFile { "CustomerDatabase.xml", &ResetCustomerFile,
    [](const std::string& path) { LoadCustomerDatabaseFile(path); },
    [](const std::string& path) {
        try {
            SaveCustomerDatabaseFile(path);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    },
    &WithoutCustomerIds };
