#include "app/HtmlHelp.h"

#include "app/HelpTopics.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// The page of the command, with its anchor; empty when it has none.
QString PageOf(const QString& helpFile, int command, unsigned int data)
{
    switch (command) {
    case kHelpDisplayTopic:
        // Only the default topic is asked for by the program.
        return data == 0 ? QFileInfo(helpFile).fileName() : QString();
    case kHelpDisplayToc:
        return QFileInfo(helpFile).fileName();
    case kHelpContext:
        if (const char* page = FindHelpPage(data))
            return QString::fromLatin1(page);
        return QString();
    default:
        return QString();
    }
}

} // namespace

bool HtmlHelp(const QString& helpFile, int command, unsigned int data)
{
    if (helpFile.isEmpty())
        return false;
    const QString page = PageOf(helpFile, command, data);
    if (page.isEmpty())
        return false;
    const qsizetype hash = page.indexOf(QLatin1Char('#'));
    const QString file = QFileInfo(helpFile).dir().absoluteFilePath(page.left(hash < 0 ? page.size() : hash));
    if (!QFileInfo(file).isFile())
        return false;
    QUrl url = QUrl::fromLocalFile(file);
    if (hash >= 0)
        url.setFragment(page.mid(hash + 1));
    return QDesktopServices::openUrl(url);
}
