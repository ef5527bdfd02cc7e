#include "FloorPlan/Print/FreshOutputFile.h"

#include <QDir>
#include <QFileInfo>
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

void OfferFreshOutputFile(QPrinter& printer, const QString& document)
{
    if (printer.docName().isEmpty() && !document.isEmpty())
        printer.setDocName(document);
    const QString previous = printer.outputFileName();
    const QString fresh = FreshOutputFileName(previous);
    if (fresh != previous)
        printer.setOutputFileName(fresh);
}
