#include "app/ProjectMailer.h"

#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "platform/qt/QtMessageBox.h"

#include <QPointer>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

constexpr char kMailFailed[] = "The mail could not be sent.";

} // namespace

QStringList CProjectMailer::Arguments(const std::string& projectPath, const std::string& diagramFolder)
{
    QStringList arguments { QStringLiteral("--attach"), QString::fromStdString(projectPath) };
    std::vector<std::string> files;
    std::error_code error;
    if (!diagramFolder.empty() && std::filesystem::is_directory(diagramFolder, error)) {
        for (auto it = std::filesystem::recursive_directory_iterator(diagramFolder, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (it->is_regular_file(error))
                files.push_back(it->path().string());
        }
    }
    // In name order, so that the mail lists the images the same way each time.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files)
        arguments << QStringLiteral("--attach") << QString::fromStdString(file);
    return arguments;
}

void CProjectMailer::Send(const QString& mailer, const QStringList& arguments, QWidget* window)
{
    // Without a parent: closing the program must not end the mail program,
    // which may stay open for as long as the user writes the mail.
    auto* process = new QProcess;
    process->setProgram(mailer);
    process->setArguments(arguments);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QPointer<QWidget> owner(window);
    auto failed = [owner] {
        GetMessageHelper()->ShowText(kMailFailed, kWarningCaptionId, MB_ICONEXCLAMATION,
            owner != nullptr ? ToTslWindow(owner.data()) : nullptr);
    };
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        failed();
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::finished, process, [process, failed](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0)
            failed();
        process->deleteLater();
    });
    process->start();
}
