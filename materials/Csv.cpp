#include "materials/Csv.h"

#include "core/Utf8Text.h"

namespace {

bool NeedsQuotes(std::string_view field)
{
    if (field.empty())
        return false;
    if (field.front() == ' ' || field.back() == ' ' || field.front() == '\t' || field.back() == '\t')
        return true;
    return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

} // namespace

bool ParseCsv(std::string_view text, std::vector<TslCsvParsed>& records, int& errorLine, std::string& reason)
{
    records.clear();
    errorLine = 0;
    reason.clear();
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);

    size_t pos = 0;
    int line = 1;
    const size_t size = text.size();
    while (pos < size) {
        // Skip empty lines between records.
        if (text[pos] == '\n' || text[pos] == '\r') {
            if (text[pos] == '\r' && pos + 1 < size && text[pos + 1] == '\n')
                ++pos;
            ++pos;
            ++line;
            continue;
        }
        TslCsvParsed record;
        record.line = line;
        bool endOfRecord = false;
        while (!endOfRecord) {
            std::string field;
            if (pos < size && text[pos] == '"') {
                const int quoteLine = line;
                ++pos;
                bool closed = false;
                while (pos < size) {
                    const char c = text[pos];
                    if (c == '"') {
                        if (pos + 1 < size && text[pos + 1] == '"') {
                            field += '"';
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        closed = true;
                        break;
                    }
                    if (c == '\n')
                        ++line;
                    if (!IsStrayControlByte(static_cast<unsigned char>(c)))
                        field += c;
                    ++pos;
                }
                if (!closed) {
                    errorLine = quoteLine;
                    reason = "a quoted field is not closed";
                    return false;
                }
                if (pos < size && text[pos] != ',' && text[pos] != '\r' && text[pos] != '\n') {
                    errorLine = line;
                    reason = "text follows a closing quote";
                    return false;
                }
            } else {
                // A quote inside an unquoted field is taken as it stands:
                // lengths such as 12'0" are typed that way by hand.
                while (pos < size && text[pos] != ',' && text[pos] != '\r' && text[pos] != '\n') {
                    if (!IsStrayControlByte(static_cast<unsigned char>(text[pos])))
                        field += text[pos];
                    ++pos;
                }
            }
            record.fields.push_back(std::move(field));
            if (pos >= size) {
                endOfRecord = true;
            } else if (text[pos] == ',') {
                ++pos;
            } else {
                if (text[pos] == '\r' && pos + 1 < size && text[pos + 1] == '\n')
                    ++pos;
                ++pos;
                ++line;
                endOfRecord = true;
            }
        }
        records.push_back(std::move(record));
    }
    return true;
}

std::string FormatCsvField(std::string_view field)
{
    if (!NeedsQuotes(field))
        return std::string(field);
    std::string out = "\"";
    for (const char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string FormatCsvRecord(const TslCsvRecord& fields)
{
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i != 0)
            out += ',';
        out += FormatCsvField(fields[i]);
    }
    out += "\r\n";
    return out;
}
