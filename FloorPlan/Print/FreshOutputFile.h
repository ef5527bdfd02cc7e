#pragma once

#include <QString>

class QPrinter;

// The name a print to a file offers next: the previous name while no file
// of that name exists, otherwise the first free one with a number before the
// extension ("plan.pdf", "plan-2.pdf", "plan-3.pdf"); a number already there
// counts on. Empty stays empty.
QString FreshOutputFileName(const QString& previous);

// Gives a printer that prints to a file the fresh name, so that the print
// dialog never offers the file the last print wrote; a printer without a
// document name gets the document's (the job's name, and the file the
// dialog offers first).
void OfferFreshOutputFile(QPrinter& printer, const QString& document);
// The same on the named platform, whose print dialog may make up the file
// name itself when the printer has none.
void OfferFreshOutputFile(QPrinter& printer, const QString& document, const QString& platform);

// The file the print dialog of the platform offers for the printer: its
// output file, or on X11 one named after the document.
QString DialogOutputFileName(const QPrinter& printer, const QString& platform);
