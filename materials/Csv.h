#pragma once

#include <string>
#include <string_view>
#include <vector>

// Standard comma-separated values: records end with CR LF or LF; a field in
// double quotes may hold commas, line breaks and quotes (doubled). Empty lines
// between records are skipped; a UTF-8 byte-order mark at the start is ignored.
// A quote inside a field that does not start with one is read as a plain
// character, since lengths such as 12'0" are written so by hand. Control
// characters other than tab and line breaks are no part of a field
// (core/Utf8Text.h): a material's name goes into lists and dialogs.

using TslCsvRecord = std::vector<std::string>;

struct TslCsvParsed {
    TslCsvRecord fields;
    // Line of the file on which the record starts, from 1.
    int line = 0;
};

// Reads every record of the text. On malformed text (an unterminated quote or
// text after a closing quote) answers false
// with the line and a reason; records is then incomplete and must not be used.
bool ParseCsv(std::string_view text, std::vector<TslCsvParsed>& records, int& errorLine, std::string& reason);

// One field as written: quoted when it holds a comma, a quote, a line break
// or blanks at either end.
std::string FormatCsvField(std::string_view field);
// One record with its CR LF.
std::string FormatCsvRecord(const TslCsvRecord& fields);
