#include "app/CommandLine.h"

#include "app/Language.h"
#include "app/PlayerWords.h"
#include "app/ScoreFolder.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace {

// What the command line says, in the player's language.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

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

// A command line the game does not take: what is wrong with it, and where to look.
CommandLineAnswer Refuse(const QString& why) {
    Print(stderr, QStringLiteral("wradolenka: ") + why + u'\n' +
                      CommandLine::tr("Try 'wradolenka --help'.") + u'\n');
    return {.ExitStatus = 2};
}

QString Usage() {
    const QString folder = PlayerScoreFolder();
    return CommandLine::tr(
               "Usage: wradolenka [--words FILE [--all-left-out] | --help | --version]\n"
               "Wradolenka, a Polish word-guessing game of the hangman kind. Without options it\n"
               "opens its main menu.\n"
               "\n"
               "The scores are kept in the folder the game is started in when that holds a\n"
               "high-score table (High1.txt, High2.txt or High3.txt), and otherwise in\n"
               "$XDG_DATA_HOME/wradolenka or ~/.local/share/wradolenka, here:\n"
               "  %1\n"
               "\n"
               "  -w, --words FILE    play the words of FILE: one a line, 5, 6 or 7 letters\n"
               "                      (A to Z and the Polish letters) for Easy, Medium or\n"
               "                      Hard; a difficulty with fewer than 12 plays its own.\n"
               "                      In a list of words in lower case, names and\n"
               "                      abbreviations (a capital letter) are left out, so a\n"
               "                      dictionary plays: Debian's wpolish package gives one,\n"
               "                      --words /usr/share/dict/polish. Without this option\n"
               "                      the game plays slowa.txt in the score folder, if it\n"
               "                      is there.\n"
               "      --all-left-out  with --words: name every line left out of the list,\n"
               "                      not only the first ten of each kind\n"
               "  -h, --help          print this help and exit\n"
               "  -v, --version       print the version and exit\n"
               "\n"
               "The manual: man 6 wradolenka\n")
        .arg(folder.isEmpty() ? CommandLine::tr("(no home folder found)") : folder);
}

} // namespace

CommandLineAnswer AnswerCommandLine(int argc, char** argv) {
    // The usual start has nothing to parse, and pays nothing for it.
    if (argc <= 1)
        return {};
    // Qt translates only within an application, and the game's own needs a display: this one
    // speaks the player's language while the command line is answered, and is gone before the
    // game's is made. It gets copies, as it may take out what it reads.
    int coreArgc = argc;
    std::vector<char*> coreArgv(argv, argv + argc + 1);
    const QCoreApplication core(coreArgc, coreArgv.data());
    const ProgramLanguage language(PlayersLocale());

    QCommandLineParser parser;
    // Qt's own options are single words behind one dash ("-platform").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption words(QStringList{QStringLiteral("w"), QStringLiteral("words")},
                                   QString(), QStringLiteral("FILE"));
    const QCommandLineOption allLeftOut(QStringLiteral("all-left-out"));
    for (const QCommandLineOption& option : {help, version, words, allLeftOut})
        parser.addOption(option);
    for (const char* name : QtOptionsWithValue)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char* name : QtFlags)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (!parser.parse(arguments))
        return Refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return Refuse(CommandLine::tr("unexpected argument '%1'")
                          .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(help)) {
        Print(stdout, Usage());
        return {.ExitStatus = 0};
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("wradolenka " WRADOLENKA_VERSION "\n"));
        return {.ExitStatus = 0};
    }
    if (parser.isSet(allLeftOut) && !parser.isSet(words))
        return Refuse(CommandLine::tr(
            "--all-left-out goes with --words FILE: it names every line left out of that list"));
    if (!parser.isSet(words))
        return {};
    auto played = PlayWordsFile(parser.value(words), parser.isSet(allLeftOut));
    if (const int* status = std::get_if<int>(&played))
        return {.ExitStatus = *status};
    return {.Words = std::get<AllGameWords>(std::move(played))};
}
