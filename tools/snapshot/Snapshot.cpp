// snapshot <project.tsl> <out.png>: opens the project in the program's main
// window, as the program does when it is given a file, and saves a picture
// of the window. Meant for the offscreen platform (QT_QPA_PLATFORM=offscreen).
// The frame reads the user's settings as the program does; nothing is saved,
// since the window is never closed.

#include "app/MainFrame.h"
#include "app/TessalineApp.h"
#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <clocale>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Tessaline"));
    if (argc != 3) {
        std::fprintf(stderr, "usage: snapshot <project.tsl> <out.png>\n");
        return 2;
    }
    InstallQtPlatform();
    BindEngineLayers();

    CMainFrame frame;
    frame.show();
    QApplication::processEvents();
    if (frame.OpenProjectFile(argv[1]) == 0) {
        std::fprintf(stderr, "snapshot: could not open %s\n", argv[1]);
        return 1;
    }
    // Let the open's notifications and the repaint they ask for run first.
    QApplication::processEvents();
    const QImage picture = frame.grab().toImage();
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "snapshot: could not write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
