#include "app/CommandLine.h"
#include "app/TessalineApp.h"

#include <QApplication>

#include <clocale>
#include <cstdio>

namespace {

int Finish(const CCommandLine& line)
{
    std::FILE* stream = line.ExitCode() == 0 ? stdout : stderr;
    std::fputs(line.Output().toLocal8Bit().constData(), stream);
    return line.ExitCode();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("Tessaline"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TSL_VERSION_TEXT));
    // Help and version are answered before the application connects to a
    // display, so that they work on a terminal without one.
    const QStringList raw = ArgumentsOf(argc, argv);
    if (CCommandLine::AsksForText(raw))
        return Finish(CCommandLine(raw));

    QApplication app(argc, argv);
    // Qt switches the C library to the user's locale; numbers in files and
    // texts are always read and printed the C way.
    std::setlocale(LC_NUMERIC, "C");
    const CCommandLine line(QApplication::arguments());
    if (line.Ends())
        return Finish(line);

    CTessalineApp tessaline;
    if (!tessaline.InitInstance(QApplication::arguments()))
        return 0;
    const int result = QApplication::exec();
    tessaline.ExitInstance();
    return result;
}
