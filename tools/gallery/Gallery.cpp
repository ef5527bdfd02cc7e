// gallery <project.tsl> <out folder>: a picture of every window of the
// program (WindowCatalog.h) at 1x, at 2x and with a dark palette, and an
// index.html showing them side by side. Each of the three passes runs as a
// fresh copy of this program on the offscreen platform, in a throw-away home
// folder, so the pictures show the program's default settings and databases
// and never the user's.

#include "tools/gallery/WindowCatalog.h"

#include "app/MainFrame.h"
#include "app/TessalineApp.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPalette>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>

#include <clocale>
#include <cstdio>
#include <cstring>

namespace {

struct Pass {
    const char* name;
    const char* suffix;
    const char* scale;
};
constexpr Pass kPasses[] = {
    { "1x", "", "1" },
    { "2x", "@2x", "2" },
    { "dark", "-dark", "1" },
};

// Message boxes are answered with their default button; no one is there to
// press it.
class CQuietMessageBox final : public CQtMessageBox {
public:
    int ShowMessageBox(const std::string& text, const std::string&, unsigned int type, TslWindow*) override
    {
        std::fprintf(stderr, "gallery: message \"%s\"\n", text.c_str());
        return MessageBoxDefaultButton(type);
    }
};

QPalette DarkPalette()
{
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(230, 230, 230);
    const QColor disabled(128, 128, 128);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabled);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Light, window.lighter(150));
    palette.setColor(QPalette::Midlight, window.lighter(125));
    palette.setColor(QPalette::Mid, window.darker(120));
    palette.setColor(QPalette::Dark, window.darker(150));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Link, QColor(90, 160, 240));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, disabled);
    return palette;
}

int RunPass(const Pass& pass, const QString& project, const QString& folder)
{
    if (std::strcmp(pass.name, "dark") == 0)
        QApplication::setPalette(DarkPalette());
    InstallQtPlatform();
    CQuietMessageBox quietBoxes;
    InstallMessageBoxPlatform(&quietBoxes);
    BindEngineLayers();

    CMainFrame frame;
    CWindowCatalog catalog(frame);
    if (!catalog.OpenProject(project.toStdString())) {
        std::fprintf(stderr, "gallery: could not open %s\n", qPrintable(project));
        return 1;
    }
    int failures = 0;
    const QStringList empty = catalog.VisitAll([&](const QString& name, QWidget& window) {
        const QString path = QDir(folder).absoluteFilePath(name + QString::fromLatin1(pass.suffix) + QStringLiteral(".png"));
        if (!window.grab().toImage().save(path, "PNG")) {
            std::fprintf(stderr, "gallery: could not write %s\n", qPrintable(path));
            ++failures;
        }
    });
    for (const QString& name : empty)
        std::fprintf(stderr, "gallery: %s showed no window\n", qPrintable(name));
    return failures == 0 && empty.isEmpty() ? 0 : 1;
}

bool WriteIndex(const QString& folder)
{
    QStringList names;
    for (const QString& file : QDir(folder).entryList({ QStringLiteral("*.png") }, QDir::Files, QDir::Name)) {
        if (!file.contains(QLatin1Char('@')) && !file.endsWith(QStringLiteral("-dark.png")))
            names << file.chopped(4);
    }
    QFile index(QDir(folder).absoluteFilePath(QStringLiteral("index.html")));
    if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&index);
    out << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Tessaline windows</title>\n"
           "<style>body{font-family:sans-serif}figure{display:inline-block;vertical-align:top;margin:8px}"
           "img{border:1px solid #888}.x2{width:50%}</style></head><body>\n<h1>Tessaline windows</h1>\n";
    for (const QString& name : names) {
        out << "<section id=\"" << name << "\"><h2>" << name << "</h2>\n";
        for (const Pass& pass : kPasses) {
            const QString file = name + QString::fromLatin1(pass.suffix) + QStringLiteral(".png");
            if (QFile::exists(QDir(folder).absoluteFilePath(file)))
                out << "<figure><a href=\"" << file << "\"><img src=\"" << file << "\" alt=\"" << name << ' '
                    << pass.name << "\"></a><figcaption>" << pass.name << "</figcaption></figure>\n";
        }
        out << "</section>\n";
    }
    out << "</body></html>\n";
    return out.status() == QTextStream::Ok;
}

// Runs each pass as a fresh copy of this program.
int RunAllPasses(const QString& program, const QString& project, const QString& folder)
{
    int failures = 0;
    for (const Pass& pass : kPasses) {
        QTemporaryDir home;
        if (!home.isValid()) {
            std::fprintf(stderr, "gallery: no temporary folder\n");
            return 1;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(pass.scale));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(program, { QStringLiteral("--pass"), QString::fromLatin1(pass.name), project, folder });
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            std::fprintf(stderr, "gallery: the %s pass failed\n", pass.name);
            ++failures;
        }
    }
    if (!WriteIndex(folder)) {
        std::fprintf(stderr, "gallery: could not write the index\n");
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    // Pictures never need a display, and a window manager would only move
    // the windows about.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Tessaline"));
    QStringList arguments = QApplication::arguments();
    const Pass* pass = nullptr;
    if (arguments.size() == 5 && arguments[1] == QStringLiteral("--pass")) {
        for (const Pass& candidate : kPasses) {
            if (arguments[2] == QString::fromLatin1(candidate.name))
                pass = &candidate;
        }
        arguments.remove(1, 2);
    }
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: gallery <project.tsl> <out folder>\n");
        return 2;
    }
    const QString project = QFileInfo(arguments[1]).absoluteFilePath();
    const QString folder = QFileInfo(arguments[2]).absoluteFilePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "gallery: could not make %s\n", qPrintable(folder));
        return 1;
    }
    if (pass)
        return RunPass(*pass, project, folder);
    return RunAllPasses(QApplication::applicationFilePath(), project, folder);
}
