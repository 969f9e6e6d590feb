#include "app/PlayerWords.h"

#include "app/Language.h"
#include "game/WordList.h"
#include "game/WordTable.h"
#include "toolkit/Application.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The message window and standard error show this many refused lines, and how many more there
// are.
constexpr int RefusedLinesShown = 5;

void PrintError(const QString& text) {
    std::fputs(("wradolenka: " + text + "\n").toLocal8Bit().constData(), stderr);
}

QString English(int count, const char* one, const char* many) {
    return QString::number(count) + u' ' + QString::fromLatin1(count == 1 ? one : many);
}

// 1 słowo, 2 słowa, 5 słów, 22 słowa, 112 słów.
QString Polish(int count, const char* one, const char* few, const char* many) {
    const int tens = count % 100;
    const int units = count % 10;
    const char* form = count == 1                                             ? one
                       : units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? few
                                                                              : many;
    return QString::number(count) + u' ' + QString::fromUtf8(form);
}

QString EnglishRefusal(const QString& file, const RefusedLine& line) {
    const QString where = file + u':' + QString::number(line.Number) + QStringLiteral(": '") +
                          line.Text + QStringLiteral("': ");
    if (line.Why == RefusedWhy::NotLetters)
        return where + u'\'' + line.Offending +
               QStringLiteral("' is not a letter A to Z or a Polish letter");
    return where + English(line.Length, "letter", "letters") +
           QStringLiteral(", a word has 5, 6 or 7");
}

QString PolishRefusal(const RefusedLine& line) {
    const QString where = QStringLiteral("wiersz ") + QString::number(line.Number) +
                          QStringLiteral(": „") + line.Text + QStringLiteral("” – ");
    if (line.Why == RefusedWhy::NotLetters)
        return where + QStringLiteral("znak „") + line.Offending +
               QStringLiteral("” nie jest literą od A do Z ani polską literą");
    return where + Polish(line.Length, "litera", "litery", "liter") +
           QStringLiteral(", a słowo ma mieć 5, 6 lub 7");
}

// The texts of the word list's report, in the language of the catalogue installed.
struct WordListReport {
    Q_DECLARE_TR_FUNCTIONS(WordList)
};

// Why a file cannot be read as a list.
QString Problem(const WordFile& file) {
    switch (file.Problem) {
    case WordFileProblem::Missing:
        return WordListReport::tr("no such file");
    case WordFileProblem::Folder:
        return WordListReport::tr("it is a folder");
    case WordFileProblem::NotAFile:
        return WordListReport::tr("it is not a plain file");
    case WordFileProblem::TooLarge:
        return WordListReport::tr("it is larger than %1 MiB").arg(WordFileLimit >> 20);
    case WordFileProblem::Binary:
        return WordListReport::tr("it is not text (it holds a NUL byte)");
    case WordFileProblem::Unreadable:
    case WordFileProblem::None:
        break;
    }
    if (file.Error == EACCES || file.Error == EPERM)
        return WordListReport::tr("no permission to read it");
    return WordListReport::tr("read error (%1)")
        .arg(QString::fromLocal8Bit(std::strerror(file.Error)));
}

} // namespace

std::variant<AllGameWords, int> PlayWordsFile(const QString& path, bool allLeftOut) {
    (void)allLeftOut;
    // A file that is no list may refuse millions of lines: the first are told, the rest counted.
    int told = 0;
    WordFile file = ReadWordFile(path, [&path, &told](const RefusedLine& line) {
        if (told < RefusedLinesShown) {
            PrintError(EnglishRefusal(path, line));
            ++told;
        }
    });
    if (file.Problem != WordFileProblem::None) {
        PrintError(
            WordListReport::tr("cannot read the word list '%1': %2").arg(path, Problem(file)));
        return 2;
    }
    if (file.Words.Refused > told)
        PrintError(path + QStringLiteral(": and ") +
                   English(file.Words.Refused - told, "more line", "more lines") +
                   QStringLiteral(" refused"));
    std::array<int, std::size(AllDifficulties)> counts{};
    for (Difficulty difficulty : AllDifficulties)
        counts[DifficultyIndex(difficulty)] = file.Words.Count(difficulty);
    AllGameWords played = PlayWordList(std::move(file.Words));
    for (Difficulty difficulty : AllDifficulties) {
        const size_t index = DifficultyIndex(difficulty);
        const QString name = QString::fromLatin1(NamesOf(difficulty).English);
        if (played[index].IsPlayersList())
            PrintError(name + QStringLiteral(" plays the ") +
                       English(counts[index], "word", "words") + QStringLiteral(" of ") + path);
        else
            PrintError(name + QStringLiteral(" plays its own words: ") + path +
                       QStringLiteral(" has ") + English(counts[index], "word", "words") +
                       QStringLiteral(" of %1 letters, %2 are needed")
                           .arg(WordLength(difficulty))
                           .arg(FewestWordsToPlay));
    }
    return played;
}

AllGameWords PlayScoreFolderWords() {
    const QString name = QString::fromLatin1(ScoreFolderWordList);
    QStringList refusals;
    WordFile file = ReadWordFile(name, [&refusals](const RefusedLine& line) {
        if (refusals.size() < RefusedLinesShown)
            refusals.append(PolishRefusal(line));
    });
    if (file.Problem == WordFileProblem::Missing)
        return OwnWords();
    const ProgramLanguage polish(WindowsLocale());
    if (file.Problem != WordFileProblem::None) {
        Application->ShowMessage(
            WordListReport::tr("Cannot read the word list '%1': %2. The game plays its own words.")
                .arg(QFileInfo(name).absoluteFilePath(), Problem(file)));
        return OwnWords();
    }
    const QString path = QStringLiteral("„") + QFileInfo(name).absoluteFilePath() + u'”';

    const int refused = file.Words.Refused;
    std::array<int, std::size(AllDifficulties)> counts{};
    for (Difficulty difficulty : AllDifficulties)
        counts[DifficultyIndex(difficulty)] = file.Words.Count(difficulty);
    AllGameWords played = PlayWordList(std::move(file.Words));
    int playing = 0;
    QStringList lines;
    for (Difficulty difficulty : AllDifficulties) {
        const size_t index = DifficultyIndex(difficulty);
        const QString difficultyName = QString::fromUtf8(NamesOf(difficulty).Polish);
        if (played[index].IsPlayersList()) {
            ++playing;
            lines.append(difficultyName + QStringLiteral(": ") +
                         Polish(counts[index], "słowo", "słowa", "słów") +
                         QStringLiteral(" z listy."));
        } else {
            lines.append(difficultyName + QStringLiteral(": słowa gry (na liście ") +
                         Polish(counts[index], "słowo", "słowa", "słów") +
                         QStringLiteral(" po %1 liter, potrzeba co najmniej %2).")
                             .arg(WordLength(difficulty))
                             .arg(FewestWordsToPlay));
        }
    }
    // A list that gives every difficulty its words, every line of it good, needs no word.
    if (refused == 0 && playing == static_cast<int>(std::size(AllDifficulties)))
        return played;
    QString message =
        QStringLiteral("Lista słów ") + path + QStringLiteral(":\n") + lines.join(u'\n');
    if (refused > 0) {
        message += QStringLiteral("\n\nPominięte wiersze (") + QString::number(refused) +
                   QStringLiteral("):\n") + refusals.join(u'\n');
        if (refused > refusals.size())
            message += QStringLiteral("\n… i ") + QString::number(refused - refusals.size()) +
                       QStringLiteral(" więcej.");
    }
    Application->ShowMessage(message);
    return played;
}
