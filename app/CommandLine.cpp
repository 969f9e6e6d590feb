#include "app/CommandLine.h"

#include "app/PlayerWords.h"
#include "app/ScoreFolder.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

namespace {

// What QGuiApplication and QApplication read from the command line themselves: the game takes
// them as any Qt program does, without listing them.
const char* const QtOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "qmljsdebugger"};
const char* const QtFlags[] = {"reverse", "widgetcount"};

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

QString Usage() {
    const QString folder = PlayerScoreFolder();
    return QStringLiteral(
               "Usage: wradolenka [--words FILE | --help | --version]\n"
               "Wradolenka, a Polish word-guessing game of the hangman kind. Without options it\n"
               "opens its main menu.\n"
               "\n"
               "The scores are kept in the folder the game is started in when that holds a\n"
               "high-score table (High1.txt, High2.txt or High3.txt), and otherwise in\n"
               "$XDG_DATA_HOME/wradolenka or ~/.local/share/wradolenka, here:\n  ") +
           (folder.isEmpty() ? QStringLiteral("(no home folder found)") : folder) +
           QStringLiteral(
               "\n"
               "\n"
               "  -w, --words FILE  play the words of FILE: one a line, 5, 6 or 7 letters\n"
               "                    (A to Z and the Polish letters) for Easy, Medium or\n"
               "                    Hard; a difficulty with fewer than 12 plays its own.\n"
               "                    Without it, the game plays slowa.txt in the score\n"
               "                    folder, if it is there.\n"
               "  -h, --help        print this help and exit\n"
               "  -v, --version     print the version and exit\n"
               "\n"
               "The manual: man 6 wradolenka\n");
}

} // namespace

CommandLineAnswer AnswerCommandLine(int argc, char** argv) {
    // The usual start has nothing to parse, and pays nothing for it.
    if (argc <= 1)
        return {};
    QCommandLineParser parser;
    // Qt's own options are single words behind one dash ("-platform").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption words(QStringList{QStringLiteral("w"), QStringLiteral("words")},
                                   QString(), QStringLiteral("FILE"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(words);
    for (const char* name : QtOptionsWithValue)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : QtFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (!parser.parse(arguments)) {
        Print(stderr, QStringLiteral("wradolenka: ") + parser.errorText() +
                          QStringLiteral("\nTry 'wradolenka --help'.\n"));
        return {2};
    }
    if (!parser.positionalArguments().isEmpty()) {
        Print(stderr, QStringLiteral("wradolenka: unexpected argument '") +
                          parser.positionalArguments().constFirst() +
                          QStringLiteral("'\nTry 'wradolenka --help'.\n"));
        return {2};
    }
    if (parser.isSet(help)) {
        Print(stdout, Usage());
        return {0};
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("wradolenka " WRADOLENKA_VERSION "\n"));
        return {0};
    }
    if (!parser.isSet(words))
        return {};
    auto played = PlayWordsFile(parser.value(words));
    if (const int* status = std::get_if<int>(&played))
        return {*status};
    return {std::nullopt, std::get<AllGameWords>(std::move(played))};
}
