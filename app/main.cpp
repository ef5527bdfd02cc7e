#include "app/TessalineApp.h"

#include <QApplication>

#include <clocale>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Qt switches the C library to the user's locale; numbers in files and
    // texts are always read and printed the C way.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Tessaline"));

    CTessalineApp tessaline;
    if (!tessaline.InitInstance(QApplication::arguments()))
        return 0;
    const int result = QApplication::exec();
    tessaline.ExitInstance();
    return result;
}
