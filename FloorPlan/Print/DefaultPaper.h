#pragma once

#include <QLocale>
#include <QPageSize>

class QPrinter;

// The sheet every print job, preview, PDF file and page picture starts
// with: the default printer's own paper, else the locale's. The page setup
// changes the program's printer afterwards and so still decides.
class CDefaultPaper {
public:
    // The user's locale is the system's: the program's default locale is C
    // for its numbers.
    static QPageSize Get(const QLocale& locale = QLocale::system());
    // Letter in the United States and Canada, A4 elsewhere.
    static QPageSize ForTerritory(QLocale::Territory territory);
    // Sets the printer's sheet to Get(), keeping its orientation.
    static void Apply(QPrinter* printer);
};
