#include "platform/qt/QtFileDialog.h"

#include "platform/MessageBox.h"
#include "platform/qt/QtMessageBox.h"

#include <QFileDialog>
#include <QStringList>

namespace {

QWidget* DialogOwner()
{
    CMessageBoxPlatform* platform = GetMessageBoxPlatform();
    return platform ? ToQWidget(platform->GetMainWindow()) : nullptr;
}

bool Finish(const QString& chosen, std::string* path)
{
    if (chosen.isEmpty())
        return false;
    *path = chosen.toStdString();
    return true;
}

} // namespace

QString CQtFileDialog::ToQtFilter(const std::string& filter)
{
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        // The Windows "*.*" means every file; Qt's "*" does.
        patterns.replace("*.*", "*");
        QString description = parts[i];
        const qsizetype open = description.indexOf('(');
        if (open >= 0)
            description = description.left(open).trimmed();
        filters << description + " (" + patterns + ")";
    }
    return filters.join(";;");
}

bool CQtFileDialog::AskOpenPath(const std::string& filter, const std::string& defaultExtension,
    const std::string& initialFolder, std::string* path)
{
    (void)defaultExtension;
    if (!path)
        return false;
    const QString chosen = QFileDialog::getOpenFileName(
        DialogOwner(), QString(), QString::fromStdString(initialFolder), ToQtFilter(filter));
    return Finish(chosen, path);
}

bool CQtFileDialog::AskSavePath(const std::string& filter, const std::string& defaultExtension,
    const std::string& initialFolder, const std::string& initialName, std::string* path)
{
    if (!path)
        return false;
    QFileDialog dialog(DialogOwner(), QString(), QString::fromStdString(initialFolder), ToQtFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    std::string extension = defaultExtension;
    if (!extension.empty() && extension[0] == '.')
        extension.erase(0, 1);
    dialog.setDefaultSuffix(QString::fromStdString(extension));
    dialog.selectFile(QString::fromStdString(initialName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    return Finish(dialog.selectedFiles().front(), path);
}
