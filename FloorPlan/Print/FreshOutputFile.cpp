#include "FloorPlan/Print/FreshOutputFile.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrinter>
#include <QRegularExpression>

QString FreshOutputFileName(const QString& previous)
{
    if (previous.isEmpty() || !QFileInfo::exists(previous))
        return previous;
    const QFileInfo file(previous);
    const QString suffix = file.suffix().isEmpty() ? QString() : QLatin1Char('.') + file.suffix();
    QString base = file.fileName().chopped(suffix.size());
    int number = 2;
    static const QRegularExpression numbered(QStringLiteral("^(.*)-(\\d{1,6})$"));
    if (const QRegularExpressionMatch match = numbered.match(base); match.hasMatch()) {
        base = match.captured(1);
        number = match.captured(2).toInt() + 1;
    }
    const QDir folder = file.dir();
    QString candidate;
    do {
        candidate = folder.filePath(QStringLiteral("%1-%2%3").arg(base).arg(number++).arg(suffix));
    } while (QFileInfo::exists(candidate));
    return candidate;
}

QString DialogOutputFileName(const QPrinter& printer, const QString& platform)
{
    if (!printer.outputFileName().isEmpty())
        return printer.outputFileName();
    // Only the X11 dialog makes up a file name of its own when the printer
    // has none: the document's name, without its extension, as a PDF in the
    // working folder when that lies in the home folder, else in the home one.
    if (platform != QLatin1String("xcb"))
        return QString();
    const QString home = QDir::homePath();
    const QString current = QDir::currentPath();
    const bool inHome = current == home || current.startsWith(home.endsWith(QLatin1Char('/')) ? home : home + QLatin1Char('/'));
    const QDir folder(inHome ? current : home);
    QString name = printer.docName();
    static const QRegularExpression extension(QStringLiteral("^(.*)\\.\\S+$"));
    if (name.isEmpty())
        name = QStringLiteral("print");
    else if (const QRegularExpressionMatch match = extension.match(name); match.hasMatch())
        name = match.captured(1);
    return folder.filePath(name + QStringLiteral(".pdf"));
}

void OfferFreshOutputFile(QPrinter& printer, const QString& document, const QString& platform)
{
    if (printer.docName().isEmpty() && !document.isEmpty())
        printer.setDocName(document);
    const QString previous = printer.outputFileName();
    if (previous.isEmpty()) {
        // A printer chosen by name keeps its native output: giving it a file
        // would turn the dialog to printing to a file.
        if (!printer.printerName().isEmpty() && printer.outputFormat() == QPrinter::NativeFormat)
            return;
        const QString offered = DialogOutputFileName(printer, platform);
        const QString fresh = FreshOutputFileName(offered);
        if (fresh != offered)
            printer.setOutputFileName(fresh);
        return;
    }
    const QString fresh = FreshOutputFileName(previous);
    if (fresh != previous)
        printer.setOutputFileName(fresh);
}

void OfferFreshOutputFile(QPrinter& printer, const QString& document)
{
    OfferFreshOutputFile(printer, document, QGuiApplication::platformName());
}
