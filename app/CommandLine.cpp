#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption version = parser.addVersionOption();

    Parser()
    {
        parser.setApplicationDescription(QStringLiteral("Floor-covering estimating: draws the floor plan, lays out "
                                                        "the materials and builds the proposal."));
        parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A Tessaline project (.tsl) to open."),
            QStringLiteral("[file...]"));
    }

    bool AsksForHelp() const { return parser.isSet(help) || parser.isSet(QStringLiteral("help-all")); }

    QString HelpText() const
    {
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("tessaline"));
        // Qt's own options are the toolkit's, listed in its documentation.
        text.remove(QRegularExpression(QStringLiteral("  --help-all[^\n]*\n")));
        return text;
    }

    static QString VersionText()
    {
        return QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()
            + QLatin1Char('\n');
    }
};

} // namespace

CCommandLine::CCommandLine(const QStringList& arguments)
{
    Parser p;
    const bool parsed = p.parser.parse(arguments);
    if (p.AsksForHelp()) {
        m_ends = true;
        m_output = p.HelpText();
        return;
    }
    if (p.parser.isSet(p.version)) {
        m_ends = true;
        m_output = Parser::VersionText();
        return;
    }
    if (!parsed) {
        m_ends = true;
        m_exitCode = 1;
        m_output = QStringLiteral("tessaline: %1\nTry 'tessaline --help' for more information.\n")
                       .arg(p.parser.errorText());
        return;
    }
    for (const QString& file : p.parser.positionalArguments())
        m_files.append(QFileInfo(file).absoluteFilePath());
}

bool CCommandLine::AsksForText(const QStringList& rawArguments)
{
    Parser p;
    p.parser.parse(rawArguments);
    return p.AsksForHelp() || p.parser.isSet(p.version);
}

QStringList ArgumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}
