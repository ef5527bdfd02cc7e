#pragma once

#include <QString>
#include <QStringList>

// The program's command line. --help and --version are answered before
// anything else is set up, so that they work without a display; otherwise
// the arguments (Qt's own options already taken out by the application)
// name the project files to open. The program holds one project, so the
// first file is the one opened.
class CCommandLine {
public:
    // Parses the arguments, the program's name first.
    explicit CCommandLine(const QStringList& arguments);

    // True when the process ends here: Output() goes to standard output
    // (help, version) or, with an exit code other than 0, to standard error.
    bool Ends() const { return m_ends; }
    int ExitCode() const { return m_exitCode; }
    const QString& Output() const { return m_output; }

    // The files named, made absolute, so that a copy started elsewhere hands
    // over a path the running copy can find.
    const QStringList& Files() const { return m_files; }
    QString FirstFile() const { return m_files.isEmpty() ? QString() : m_files.first(); }

    // True when --help or --version is asked for among the raw
    // arguments, before the application took out its own options.
    static bool AsksForText(const QStringList& rawArguments);

private:
    bool m_ends = false;
    int m_exitCode = 0;
    QString m_output;
    QStringList m_files;
};

// Arguments as the C library hands them over, in the locale's encoding.
QStringList ArgumentsOf(int argc, char** argv);
