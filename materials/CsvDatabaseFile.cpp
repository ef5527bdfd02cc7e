#include "materials/CsvDatabaseFile.h"

#include "core/ColorRef.h"
#include "materials/Csv.h"
#include "materials/LineItem.h"
#include "materials/LineItemDatabase.h"
#include "materials/LineItemFactory.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "materials/MaterialFactory.h"
#include "materials/MeasureBasis.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <system_error>

namespace {

// ---- cell values ---------------------------------------------------------

std::string Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::string();
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

std::string FormatFloat(float value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

std::string FormatInt(long long value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

bool ParseFloat(const std::string& cell, double& value)
{
    const std::string text = Trim(cell);
    if (text.empty())
        return false;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars takes no '+'; a leading one is common in spreadsheets.
    if (*begin == '+')
        ++begin;
    double parsed = 0.0;
    const auto result = std::from_chars(begin, end, parsed);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

bool ParseInt(const std::string& cell, long long& value)
{
    const std::string text = Trim(cell);
    if (text.empty())
        return false;
    long long parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return false;
    value = parsed;
    return true;
}

std::string FormatColor(TslColorRef color)
{
    return "RGB(" + FormatInt(TslRedOf(color)) + "," + FormatInt(TslGreenOf(color)) + ","
        + FormatInt(TslBlueOf(color)) + ")";
}

bool ParseColor(const std::string& cell, TslColorRef& color)
{
    std::string text = Trim(cell);
    if (text.size() < 5 || Lower(text.substr(0, 4)) != "rgb(" || text.back() != ')')
        return false;
    text = text.substr(4, text.size() - 5);
    int parts[3] = {};
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t comma = i < 2 ? text.find(',', start) : text.size();
        if (comma == std::string::npos)
            return false;
        long long part = 0;
        if (!ParseInt(text.substr(start, comma - start), part) || part < 0 || part > 255)
            return false;
        parts[i] = static_cast<int>(part);
        start = comma + 1;
    }
    if (start <= text.size() && text.find(',', start) != std::string::npos)
        return false;
    color = TslRgb(parts[0], parts[1], parts[2]);
    return true;
}

const char* const kTypeNames[] = { "Carpet", "Vinyl", "Tile", "Laminate", "Hardwood" };

bool ParseType(const std::string& cell, int& type)
{
    const std::string text = Lower(Trim(cell));
    for (int i = 0; i < 5; ++i) {
        if (text == Lower(kTypeNames[i])) {
            type = i;
            return true;
        }
    }
    return false;
}

// A failed cell: the column and why.
struct CellError {
    std::string why;
};

using Cell = const std::string&;

// Empty cells leave the record's default; every filled cell must read.
bool SetNumber(Cell cell, std::string& why, bool refuseNegative, double& out)
{
    // Every number of these files is held as a float: one beyond its range
    // would be held as infinite and written as "inf", which no read takes,
    // so the next start would refuse the whole file the user saved.
    if (!ParseFloat(cell, out) || std::fabs(out) > std::numeric_limits<float>::max()) {
        why = "\"" + cell + "\" is not a number";
        return false;
    }
    if (refuseNegative && out < 0.0) {
        why = "a negative price is not allowed";
        return false;
    }
    return true;
}

bool SetLength(
    Cell cell, std::string& why, bool (CMaterial::*setter)(const std::string&), CMaterial& material)
{
    const std::string text = Trim(cell);
    if (!(material.*setter)(text)) {
        why = "\"" + cell + "\" is not a length";
        return false;
    }
    return true;
}

bool SetRepeat(
    Cell cell, std::string& why, bool (CPatternRepeat::*setter)(const std::string&), CPatternRepeat& repeat)
{
    const std::string text = Trim(cell);
    if (!(repeat.*setter)(text)) {
        why = "\"" + cell + "\" is not a length";
        return false;
    }
    return true;
}

// ---- line items ----------------------------------------------------------

struct LineItemColumn {
    const char* name;
    std::string (*get)(const CLineItem&);
    bool (*set)(CLineItem&, Cell, std::string&);
};

const LineItemColumn kLineItemColumns[] = {
    { "Type", [](const CLineItem& li) { return li.GetType(); },
        [](CLineItem& li, Cell c, std::string&) {
            li.SetType(c);
            return true;
        } },
    { "Style Code", [](const CLineItem& li) { return li.GetStyleCode(); },
        [](CLineItem& li, Cell c, std::string&) {
            li.SetStyleCode(c);
            return true;
        } },
    { "Style Name", [](const CLineItem& li) { return li.GetStyleName(); },
        [](CLineItem& li, Cell c, std::string&) {
            li.SetStyleName(c);
            return true;
        } },
    { "Color Code", [](const CLineItem& li) { return li.GetColorCode(); },
        [](CLineItem& li, Cell c, std::string&) {
            li.SetColorCode(c);
            return true;
        } },
    { "Unit", [](const CLineItem& li) { return li.GetStoredUnit(); },
        [](CLineItem& li, Cell c, std::string&) {
            li.SetUnit(Trim(c));
            return true;
        } },
    { "Unit Cost", [](const CLineItem& li) { return FormatFloat(li.GetStoredUnitCost()); },
        [](CLineItem& li, Cell c, std::string& why) {
            double v = 0;
            return SetNumber(c, why, true, v) && li.SetStoredUnitCost(v);
        } },
    { "Unit Price", [](const CLineItem& li) { return FormatFloat(li.GetStoredUnitPrice()); },
        [](CLineItem& li, Cell c, std::string& why) {
            double v = 0;
            return SetNumber(c, why, true, v) && li.SetStoredUnitPrice(v);
        } },
    { "Calc Method", [](const CLineItem& li) { return li.GetCalcMethod(); },
        [](CLineItem& li, Cell c, std::string&) {
            li.SetCalcMethod(c);
            return true;
        } },
    { "Auto Calc", [](const CLineItem& li) { return FormatInt(li.GetAutoCalc()); },
        [](CLineItem& li, Cell c, std::string& why) {
            long long v = 0;
            if (!ParseInt(c, v) || v < INT32_MIN || v > INT32_MAX) {
                why = "\"" + c + "\" is not a whole number";
                return false;
            }
            li.SetAutoCalc(static_cast<int>(v));
            return true;
        } },
    { "Sf/Box", [](const CLineItem& li) { return FormatFloat(li.GetSfBox()); },
        [](CLineItem& li, Cell c, std::string& why) {
            double v = 0;
            if (!SetNumber(c, why, false, v))
                return false;
            li.SetSfBox(v);
            return true;
        } },
    { "Waste Margin", [](const CLineItem& li) { return FormatFloat(li.GetWasteMargin()); },
        [](CLineItem& li, Cell c, std::string& why) {
            double v = 0;
            if (!SetNumber(c, why, false, v))
                return false;
            li.SetWasteMargin(v);
            return true;
        } },
};
constexpr int kLineItemColumnCount = static_cast<int>(std::size(kLineItemColumns));

TslCsvRecord LineItemRecord(const CLineItem& item)
{
    TslCsvRecord record;
    for (const LineItemColumn& column : kLineItemColumns)
        record.push_back(column.get(item));
    return record;
}

// ---- materials -----------------------------------------------------------

struct MaterialColumn {
    const char* name;
    std::string (*get)(const CMaterial&);
    bool (*set)(CMaterial&, Cell, std::string&);
};

constexpr const char* kLineItemsColumn = "Line Items";

const MaterialColumn kMaterialColumns[] = {
    { "Id", [](const CMaterial& m) { return FormatInt(m.GetId()); },
        [](CMaterial& m, Cell c, std::string& why) {
            long long v = 0;
            if (!ParseInt(c, v) || v <= 0 || v > INT32_MAX) {
                why = "\"" + c + "\" is not a material id (a whole number above 0)";
                return false;
            }
            m.SetId(static_cast<int32_t>(v));
            return true;
        } },
    { "Type", [](const CMaterial& m) { return m.GetTypeName(); },
        [](CMaterial& m, Cell c, std::string& why) {
            int type = 0;
            if (!ParseType(c, type)) {
                why = "\"" + c + "\" is not a material type (Carpet, Vinyl, Tile, Laminate or Hardwood)";
                return false;
            }
            m.SetType(type);
            return true;
        } },
    { "Style Code", [](const CMaterial& m) { return m.GetStyleCode(); },
        [](CMaterial& m, Cell c, std::string&) {
            m.SetStyleCode(c);
            return true;
        } },
    { "Style Name", [](const CMaterial& m) { return m.GetStyleName(); },
        [](CMaterial& m, Cell c, std::string&) {
            m.SetStyleName(c);
            return true;
        } },
    { "Manufacturer", [](const CMaterial& m) { return m.GetManufacturer(); },
        [](CMaterial& m, Cell c, std::string&) {
            m.SetManufacturer(c);
            return true;
        } },
    { "Color Code", [](const CMaterial& m) { return m.GetColorCode(); },
        [](CMaterial& m, Cell c, std::string&) {
            m.SetColorCode(c);
            return true;
        } },
    { "Unit", [](const CMaterial& m) { return m.GetStoredUnit(); },
        [](CMaterial& m, Cell c, std::string&) {
            m.SetUnit(Trim(c));
            return true;
        } },
    { "Unit Cost", [](const CMaterial& m) { return FormatFloat(m.GetStoredUnitCost()); },
        [](CMaterial& m, Cell c, std::string& why) {
            double v = 0;
            return SetNumber(c, why, true, v) && m.SetStoredUnitCost(v);
        } },
    { "Unit Price", [](const CMaterial& m) { return FormatFloat(m.GetStoredUnitPrice()); },
        [](CMaterial& m, Cell c, std::string& why) {
            double v = 0;
            return SetNumber(c, why, true, v) && m.SetStoredUnitPrice(v);
        } },
    { "Display Color", [](const CMaterial& m) { return FormatColor(m.GetDisplayColor()); },
        [](CMaterial& m, Cell c, std::string& why) {
            TslColorRef color = 0;
            if (!ParseColor(c, color)) {
                why = "\"" + c + "\" is not a colour RGB(red,green,blue)";
                return false;
            }
            m.SetDisplayColor(color);
            return true;
        } },
    { "Width", [](const CMaterial& m) { return m.GetWidthText(); },
        [](CMaterial& m, Cell c, std::string& why) {
            return SetLength(c, why, &CMaterial::SetWidthText, m);
        } },
    { "Length", [](const CMaterial& m) { return m.GetLengthText(); },
        [](CMaterial& m, Cell c, std::string& why) {
            return SetLength(c, why, &CMaterial::SetLengthText, m);
        } },
    { "Cut Margin", [](const CMaterial& m) { return m.GetCutMarginText(); },
        [](CMaterial& m, Cell c, std::string& why) {
            return SetLength(c, why, &CMaterial::SetCutMarginText, m);
        } },
    { "Grout Width", [](const CMaterial& m) { return m.GetGroutText(); },
        [](CMaterial& m, Cell c, std::string& why) {
            return SetLength(c, why, &CMaterial::SetGroutText, m);
        } },
    { "Waste Margin", [](const CMaterial& m) { return FormatFloat(m.GetWasteMargin()); },
        [](CMaterial& m, Cell c, std::string& why) {
            double v = 0;
            if (!SetNumber(c, why, false, v))
                return false;
            m.SetWasteMargin(v);
            return true;
        } },
    { "Auto Compute WasteMarg", [](const CMaterial& m) { return FormatInt(m.GetAutoWaste()); },
        [](CMaterial& m, Cell c, std::string& why) {
            long long v = 0;
            if (!ParseInt(c, v) || v < INT32_MIN || v > INT32_MAX) {
                why = "\"" + c + "\" is not a whole number";
                return false;
            }
            m.SetAutoWaste(static_cast<int32_t>(v));
            return true;
        } },
    { "Pieces Per Carton", [](const CMaterial& m) { return FormatFloat(m.GetCartonCount()); },
        [](CMaterial& m, Cell c, std::string& why) {
            double v = 0;
            if (!SetNumber(c, why, false, v))
                return false;
            m.SetCartonCount(v);
            return true;
        } },
    { "Sf/Box", [](const CMaterial& m) { return FormatFloat(m.GetStoredSfBox()); },
        [](CMaterial& m, Cell c, std::string& why) {
            double v = 0;
            if (!SetNumber(c, why, false, v))
                return false;
            m.SetStoredSfBox(v);
            return true;
        } },
    { "Max T-Seam Count", [](const CMaterial& m) { return FormatInt(m.GetMaxTSeamCount()); },
        [](CMaterial& m, Cell c, std::string& why) {
            long long v = 0;
            if (!ParseInt(c, v) || v < INT32_MIN || v > INT32_MAX) {
                why = "\"" + c + "\" is not a whole number";
                return false;
            }
            m.SetMaxTSeamCount(static_cast<int>(v));
            return true;
        } },
    { "Horizontal Repeat", [](const CMaterial& m) { return m.GetPatternRepeat()->GetHorizontalRepeat(); },
        [](CMaterial& m, Cell c, std::string& why) {
            return SetRepeat(c, why, &CPatternRepeat::SetHorizontalRepeat, *m.GetPatternRepeat());
        } },
    { "Vertical Repeat", [](const CMaterial& m) { return m.GetPatternRepeat()->GetVerticalRepeat(); },
        [](CMaterial& m, Cell c, std::string& why) {
            return SetRepeat(c, why, &CPatternRepeat::SetVerticalRepeat, *m.GetPatternRepeat());
        } },
    { "Horizontal Drop", [](const CMaterial& m) { return m.GetPatternRepeat()->GetHorizontalDrop(); },
        [](CMaterial& m, Cell c, std::string& why) {
            return SetRepeat(c, why, &CPatternRepeat::SetHorizontalDrop, *m.GetPatternRepeat());
        } },
    { "Vertical Drop", [](const CMaterial& m) { return m.GetPatternRepeat()->GetVerticalDrop(); },
        [](CMaterial& m, Cell c, std::string& why) {
            return SetRepeat(c, why, &CPatternRepeat::SetVerticalDrop, *m.GetPatternRepeat());
        } },
    { "Pattern Color",
        [](const CMaterial& m) { return FormatColor(m.GetPatternRepeat()->GetPatternColor()); },
        [](CMaterial& m, Cell c, std::string& why) {
            TslColorRef color = 0;
            if (!ParseColor(c, color)) {
                why = "\"" + c + "\" is not a colour RGB(red,green,blue)";
                return false;
            }
            m.GetPatternRepeat()->SetPatternColor(color);
            return true;
        } },
    { kLineItemsColumn,
        [](const CMaterial& m) {
            std::string text;
            for (int i = 0; i < m.GetLineItemCount(); ++i)
                text += FormatCsvRecord(LineItemRecord(*m.GetLineItem(i)));
            return text;
        },
        [](CMaterial& m, Cell c, std::string& why) {
            std::vector<TslCsvParsed> records;
            int line = 0;
            std::string reason;
            if (!ParseCsv(c, records, line, reason)) {
                why = "attached line item " + std::to_string(line) + ": " + reason;
                return false;
            }
            for (size_t r = 0; r < records.size(); ++r) {
                const TslCsvRecord& fields = records[r].fields;
                if (static_cast<int>(fields.size()) != kLineItemColumnCount) {
                    why = "attached line item " + std::to_string(r + 1) + " has "
                        + std::to_string(fields.size()) + " fields instead of "
                        + std::to_string(kLineItemColumnCount);
                    return false;
                }
                CLineItem* item = GetLineItemFactory()->Create();
                m.AddLineItem(item);
                for (int k = 0; k < kLineItemColumnCount; ++k) {
                    if (fields[static_cast<size_t>(k)].empty())
                        continue;
                    std::string cellWhy;
                    if (!kLineItemColumns[k].set(*item, fields[static_cast<size_t>(k)], cellWhy)) {
                        why = "attached line item " + std::to_string(r + 1) + ", " + kLineItemColumns[k].name
                            + ": " + cellWhy;
                        return false;
                    }
                }
            }
            return true;
        } },
};

// Maps the header's columns to the known ones (-1 for a column we do not
// know, which is read past). False for a header without the required column
// or with one name twice.
template <typename Column, size_t N>
bool MapHeader(
    const TslCsvRecord& header, const Column (&columns)[N], std::vector<int>& map, std::string& error)
{
    map.assign(header.size(), -1);
    std::vector<bool> seen(N, false);
    for (size_t i = 0; i < header.size(); ++i) {
        const std::string name = Lower(Trim(header[i]));
        for (size_t k = 0; k < N; ++k) {
            if (name == Lower(columns[k].name)) {
                if (seen[k]) {
                    error = "line 1: the column \"" + std::string(columns[k].name) + "\" appears twice";
                    return false;
                }
                seen[k] = true;
                map[i] = static_cast<int>(k);
            }
        }
    }
    // "Type" says what a record is; without it the file is not ours.
    bool hasType = false;
    for (size_t k = 0; k < N; ++k) {
        if (std::string(columns[k].name) == "Type")
            hasType = seen[k];
    }
    if (!hasType) {
        error = "line 1: the header has no \"Type\" column";
        return false;
    }
    return true;
}

template <typename Record, typename Column, size_t N, typename MakeFn, typename ReleaseFn>
bool ReadRecords(std::string_view text, const Column (&columns)[N], std::vector<Record*>& out,
    std::string& error, MakeFn make, ReleaseFn release)
{
    out.clear();
    error.clear();
    std::vector<TslCsvParsed> records;
    int errorLine = 0;
    std::string reason;
    if (!ParseCsv(text, records, errorLine, reason)) {
        error = "line " + std::to_string(errorLine) + ": " + reason;
        return false;
    }
    if (records.empty())
        return true;
    std::vector<int> map;
    if (!MapHeader(records.front().fields, columns, map, error))
        return false;
    auto fail = [&](const std::string& why) {
        for (Record* record : out)
            release(record);
        out.clear();
        error = why;
        return false;
    };
    for (size_t r = 1; r < records.size(); ++r) {
        const TslCsvParsed& parsed = records[r];
        const std::string where = "line " + std::to_string(parsed.line);
        if (parsed.fields.size() != map.size()) {
            return fail(where + ": " + std::to_string(parsed.fields.size()) + " fields where the header has "
                + std::to_string(map.size()));
        }
        Record* record = make();
        out.push_back(record);
        for (size_t i = 0; i < map.size(); ++i) {
            // A cell of blanks is an empty cell: the field keeps its default,
            // so that what the file writes for it reads back the same.
            if (map[i] < 0 || Trim(parsed.fields[i]).empty())
                continue;
            const Column& column = columns[map[i]];
            std::string why;
            if (!column.set(*record, parsed.fields[i], why))
                return fail(where + ", column \"" + column.name + "\": " + why);
        }
    }
    return true;
}

template <typename Column, size_t N, typename Record>
std::string WriteRecords(const Column (&columns)[N], const std::vector<const Record*>& records)
{
    TslCsvRecord header;
    for (const Column& column : columns)
        header.push_back(column.name);
    std::string text = FormatCsvRecord(header);
    for (const Record* record : records) {
        TslCsvRecord fields;
        for (const Column& column : columns)
            fields.push_back(column.get(*record));
        text += FormatCsvRecord(fields);
    }
    return text;
}

} // namespace

bool ReadMaterialsCsv(std::string_view text, std::vector<CMaterial*>& materials, std::string& error)
{
    return ReadRecords(
        text, kMaterialColumns, materials, error, [] { return GetMaterialFactory()->Create(); },
        [](CMaterial* material) { GetMaterialFactory()->Release(material); });
}

std::string WriteMaterialsCsv(const CMaterialDatabase& database)
{
    std::vector<const CMaterial*> materials;
    for (int i = 0; i < database.GetCount(); ++i) {
        // Pattern materials belong to the tile patterns and are saved with them.
        const CMaterial* material = database.GetAt(i);
        if (material->GetType() != CMaterial::kTilePattern)
            materials.push_back(material);
    }
    return WriteRecords(kMaterialColumns, materials);
}

bool ReadLineItemsCsv(std::string_view text, std::vector<CLineItem*>& items, std::string& error)
{
    return ReadRecords(
        text, kLineItemColumns, items, error, [] { return GetLineItemFactory()->Create(); },
        [](CLineItem* item) { GetLineItemFactory()->Release(item); });
}

std::string WriteLineItemsCsv(const CLineItemDatabase& database)
{
    std::vector<const CLineItem*> items;
    for (int i = 0; i < database.GetCount(); ++i)
        items.push_back(database.GetAt(i));
    return WriteRecords(kLineItemColumns, items);
}

CCsvDatabaseFile::CCsvDatabaseFile(std::string path)
    : m_path(std::move(path))
{
}

bool CCsvDatabaseFile::OpenForReading()
{
    m_mode = Mode::kClosed;
    m_text.clear();
    m_error.clear();
    std::ifstream in(m_path, std::ios::binary);
    if (!in) {
        m_error = "the file cannot be opened";
        return false;
    }
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad()) {
        m_error = "the file cannot be read";
        return false;
    }
    m_text = contents.str();
    m_mode = Mode::kReading;
    return true;
}

bool CCsvDatabaseFile::OpenForWriting()
{
    m_text.clear();
    m_error.clear();
    m_mode = Mode::kWriting;
    return true;
}

bool CCsvDatabaseFile::ImportMaterials(CMaterialDatabase* database)
{
    if (!database || m_mode != Mode::kReading) {
        m_error = "the file is not open for reading";
        return false;
    }
    std::vector<CMaterial*> materials;
    if (!ReadMaterialsCsv(m_text, materials, m_error))
        return false;
    for (CMaterial* material : materials) {
        if (!database->Add(material))
            GetMaterialFactory()->Release(material);
    }
    return true;
}

bool CCsvDatabaseFile::ImportLineItems(CLineItemDatabase* database)
{
    if (!database || m_mode != Mode::kReading) {
        m_error = "the file is not open for reading";
        return false;
    }
    std::vector<CLineItem*> items;
    if (!ReadLineItemsCsv(m_text, items, m_error))
        return false;
    for (CLineItem* item : items)
        database->Add(item);
    return true;
}

bool CCsvDatabaseFile::ExportMaterials(const CMaterialDatabase* database)
{
    if (!database || m_mode != Mode::kWriting) {
        m_error = "the file is not open for writing";
        return false;
    }
    m_text = WriteMaterialsCsv(*database);
    return true;
}

bool CCsvDatabaseFile::ExportLineItems(const CLineItemDatabase* database)
{
    if (!database || m_mode != Mode::kWriting) {
        m_error = "the file is not open for writing";
        return false;
    }
    m_text = WriteLineItemsCsv(*database);
    return true;
}

bool CCsvDatabaseFile::Close()
{
    const Mode mode = m_mode;
    m_mode = Mode::kClosed;
    if (mode != Mode::kWriting) {
        m_text.clear();
        return true;
    }
    namespace fs = std::filesystem;
    const fs::path target(m_path);
    fs::path temporary = target;
    temporary += ".writing";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out)
            out.write(m_text.data(), static_cast<std::streamsize>(m_text.size()));
        if (out)
            out.flush();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            m_error = "the file cannot be written";
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        m_error = "the file cannot be replaced: " + ec.message();
        return false;
    }
    m_text.clear();
    return true;
}
