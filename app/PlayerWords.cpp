#include "app/PlayerWords.h"

#include "game/WordList.h"
#include "game/WordTable.h"
#include "toolkit/Application.h"

#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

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

struct Refusal {
    LeftOutWhy Why;
    const LeftOutLine* Line;
};

// The named lines of every group, in the order of the file, and how many lines were left out.
std::pair<std::vector<Refusal>, int> Refusals(const WordList& list) {
    std::vector<Refusal> lines;
    int count = 0;
    for (std::size_t group = 0; group < LeftOutGroups; ++group) {
        const auto why = static_cast<LeftOutWhy>(group);
        count += list.Group(why).Count;
        for (const LeftOutLine& line : list.Group(why).Named)
            lines.push_back({why, &line});
    }
    std::ranges::sort(lines, {}, [](const Refusal& refusal) { return refusal.Line->Number; });
    if (std::ssize(lines) > RefusedLinesShown)
        lines.resize(RefusedLinesShown);
    return {lines, count};
}

QString EnglishRefusal(const QString& file, const Refusal& refusal) {
    const LeftOutLine& line = *refusal.Line;
    const QString where = file + u':' + QString::number(line.Number) + QStringLiteral(": '") +
                          line.Text + QStringLiteral("': ");
    if (refusal.Why == LeftOutWhy::NotAWord)
        return where + u'\'' + line.Offending +
               QStringLiteral("' is not a letter A to Z or a Polish letter");
    if (refusal.Why == LeftOutWhy::Name)
        return where + QStringLiteral("a name or an abbreviation");
    return where + English(line.Letters, "letter", "letters") +
           QStringLiteral(", a word has 5, 6 or 7");
}

QString PolishRefusal(const Refusal& refusal) {
    const LeftOutLine& line = *refusal.Line;
    const QString where = QStringLiteral("wiersz ") + QString::number(line.Number) +
                          QStringLiteral(": „") + line.Text + QStringLiteral("” – ");
    if (refusal.Why == LeftOutWhy::NotAWord)
        return where + QStringLiteral("znak „") + line.Offending +
               QStringLiteral("” nie jest literą od A do Z ani polską literą");
    if (refusal.Why == LeftOutWhy::Name)
        return where + QStringLiteral("nazwa własna lub skrót");
    return where + Polish(line.Letters, "litera", "litery", "liter") +
           QStringLiteral(", a słowo ma mieć 5, 6 lub 7");
}

QString EnglishProblem(const WordFile& file) {
    switch (file.Problem) {
    case WordFileProblem::Missing:
        return QStringLiteral("no such file");
    case WordFileProblem::Folder:
        return QStringLiteral("it is a folder");
    case WordFileProblem::NotAFile:
        return QStringLiteral("it is not a plain file");
    case WordFileProblem::TooLarge:
        return QStringLiteral("it is larger than %1 MiB").arg(WordFileLimit >> 20);
    case WordFileProblem::Binary:
        return QStringLiteral("it is not text (it holds a NUL byte)");
    case WordFileProblem::Unreadable:
    case WordFileProblem::None:
        break;
    }
    return QString::fromLocal8Bit(std::strerror(file.Error));
}

QString PolishProblem(const WordFile& file) {
    switch (file.Problem) {
    case WordFileProblem::Missing:
        return QStringLiteral("nie ma takiego pliku");
    case WordFileProblem::Folder:
        return QStringLiteral("to folder");
    case WordFileProblem::NotAFile:
        return QStringLiteral("to nie jest zwykły plik");
    case WordFileProblem::TooLarge:
        return QStringLiteral("jest większy niż %1 MiB").arg(WordFileLimit >> 20);
    case WordFileProblem::Binary:
        return QStringLiteral("to nie jest plik tekstowy");
    case WordFileProblem::Unreadable:
    case WordFileProblem::None:
        break;
    }
    if (file.Error == EACCES || file.Error == EPERM)
        return QStringLiteral("brak uprawnień do odczytu");
    return QStringLiteral("błąd odczytu (") + QString::fromLocal8Bit(std::strerror(file.Error)) +
           u')';
}

} // namespace

std::variant<AllGameWords, int> PlayWordsFile(const QString& path) {
    WordFile file = ReadWordFile(path, RefusedLinesShown);
    if (file.Problem != WordFileProblem::None) {
        PrintError(QStringLiteral("cannot read the word list '") + path + QStringLiteral("': ") +
                   EnglishProblem(file));
        return 2;
    }
    // A file that is no list may refuse millions of lines: the first are told, the rest counted.
    const auto [refusals, refused] = Refusals(file.Words);
    for (const Refusal& refusal : refusals)
        PrintError(EnglishRefusal(path, refusal));
    if (refused > std::ssize(refusals))
        PrintError(path + QStringLiteral(": and ") +
                   English(refused - static_cast<int>(refusals.size()), "more line", "more lines") +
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
    WordFile file = ReadWordFile(name, RefusedLinesShown);
    if (file.Problem == WordFileProblem::Missing)
        return OwnWords();
    const QString path = QStringLiteral("„") + QFileInfo(name).absoluteFilePath() + u'”';
    if (file.Problem != WordFileProblem::None) {
        Application->ShowMessage(QStringLiteral("Nie można odczytać listy słów ") + path +
                                 QStringLiteral(": ") + PolishProblem(file) +
                                 QStringLiteral(". Gra używa własnych słów."));
        return OwnWords();
    }

    const auto [told, refused] = Refusals(file.Words);
    QStringList refusals;
    for (const Refusal& refusal : told)
        refusals.append(PolishRefusal(refusal));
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
