#pragma once

#include <string>
#include <string_view>
#include <vector>

class CLineItem;
class CLineItemDatabase;
class CMaterial;
class CMaterialDatabase;

// The CSV files of the materials and line-item databases (layout in
// docs/materials-csv.md). Reading is all or nothing: a file with any damaged
// record is refused with a reason and adds nothing, so the database keeps
// what it held. Writing goes to a temporary file that replaces the target
// only once it is complete.
class CCsvDatabaseFile {
public:
    explicit CCsvDatabaseFile(std::string path);
    CCsvDatabaseFile(const CCsvDatabaseFile&) = delete;
    CCsvDatabaseFile& operator=(const CCsvDatabaseFile&) = delete;
    virtual ~CCsvDatabaseFile() = default;

    // Reads the whole file; false (with a reason) when it cannot be read.
    bool OpenForReading();
    // Starts an empty file to be written by Close.
    bool OpenForWriting();

    // Append the file's records to the database. Equal materials already held
    // are skipped. False with a reason for a damaged file; nothing is added.
    bool ImportMaterials(CMaterialDatabase* database);
    bool ImportLineItems(CLineItemDatabase* database);
    // Set the text to be written: the whole database.
    bool ExportMaterials(const CMaterialDatabase* database);
    bool ExportLineItems(const CLineItemDatabase* database);

    // After writing, puts the file in place; false (with a reason) when it
    // could not be written, and the old file is then unchanged.
    bool Close();

    const std::string& GetPath() const { return m_path; }
    // Why the last operation failed.
    const std::string& GetError() const { return m_error; }

private:
    enum class Mode { kClosed, kReading, kWriting };

    std::string m_path;
    std::string m_text;
    std::string m_error;
    Mode m_mode = Mode::kClosed;
};

// The text forms behind the file. A reader answers false with a reason
// ("line 4, column \"Unit Price\": ...") and an empty list for a damaged
// text; on success the caller owns the records.
bool ReadMaterialsCsv(std::string_view text, std::vector<CMaterial*>& materials, std::string& error);
std::string WriteMaterialsCsv(const CMaterialDatabase& database);
bool ReadLineItemsCsv(std::string_view text, std::vector<CLineItem*>& items, std::string& error);
std::string WriteLineItemsCsv(const CLineItemDatabase& database);
