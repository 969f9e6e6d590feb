#include "app/PlayerWords.h"

#include "app/Language.h"
#include "game/WordList.h"
#include "game/WordTable.h"
#include "toolkit/Application.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

// The texts of the word list's report, in the language of the catalogue installed: the
// player's on the command line, Polish in the message window.
struct WordListReport {
    Q_DECLARE_TR_FUNCTIONS(WordList)
};

// The difficulties' English names, as NamesOf gives them, marked for the catalogue, which gives
// them in the report's language; the windows name them in Polish whatever the language.
constexpr const char* CatalogueDifficultyNames[] = {QT_TRANSLATE_NOOP("WordList", "Easy"),
                                                    QT_TRANSLATE_NOOP("WordList", "Medium"),
                                                    QT_TRANSLATE_NOOP("WordList", "Hard")};
static_assert(
    [] {
        for (Difficulty difficulty : AllDifficulties)
            if (std::string_view(CatalogueDifficultyNames[DifficultyIndex(difficulty)]) !=
                NamesOf(difficulty).English)
                return false;
        return true;
    }(),
    "the catalogue knows each difficulty by its English name");

// Characters that show as nothing, or as a space, where the report quotes a line: named, so that
// a list pasted from a web page can be mended.
struct InvisibleCharacter {
    char32_t Code;
    const char* Name;
};

constexpr InvisibleCharacter InvisibleCharacters[] = {
    {U'\t', QT_TRANSLATE_NOOP("WordList", "a tab")},
    {U' ', QT_TRANSLATE_NOOP("WordList", "a space")},
    {U'\u00A0', QT_TRANSLATE_NOOP("WordList", "a no-break space")},
    {U'\u202F', QT_TRANSLATE_NOOP("WordList", "a narrow no-break space")},
    {U'\u2007', QT_TRANSLATE_NOOP("WordList", "a figure space")},
    {U'\u00AD', QT_TRANSLATE_NOOP("WordList", "a soft hyphen")},
    {U'\u200B', QT_TRANSLATE_NOOP("WordList", "a zero-width space")},
    {U'\u200C', QT_TRANSLATE_NOOP("WordList", "a zero-width non-joiner")},
    {U'\u200D', QT_TRANSLATE_NOOP("WordList", "a zero-width joiner")},
    {U'\u2060', QT_TRANSLATE_NOOP("WordList", "a word joiner")},
    {U'\uFEFF', QT_TRANSLATE_NOOP("WordList", "a byte-order mark")},
    {U'\u200E', QT_TRANSLATE_NOOP("WordList", "a left-to-right mark")},
    {U'\u200F', QT_TRANSLATE_NOOP("WordList", "a right-to-left mark")},
};

bool IsInvisible(char32_t code) {
    switch (QChar::category(code)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// Why a line is not a word: its first character that is no letter, shown, or named when it
// cannot be seen.
QString NotALetter(const QString& offending) {
    const QList<uint> codes = offending.toUcs4();
    const char32_t code = codes.isEmpty() ? 0 : codes.constFirst();
    for (const InvisibleCharacter& invisible : InvisibleCharacters)
        if (invisible.Code == code)
            return WordListReport::tr("%1 is not a letter A to Z or a Polish letter")
                .arg(QCoreApplication::translate("WordList", invisible.Name));
    if (IsInvisible(code))
        return WordListReport::tr("%1 is not a letter A to Z or a Polish letter")
            .arg(WordListReport::tr("the invisible character U+%1")
                     .arg(QString::number(code, 16).toUpper().rightJustified(4, u'0')));
    return WordListReport::tr("'%1' is not a letter A to Z or a Polish letter").arg(offending);
}

QString EncodingName(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::Utf16LittleEndian:
        return QStringLiteral("UTF-16LE");
    case TextEncoding::Utf16BigEndian:
        return QStringLiteral("UTF-16BE");
    case TextEncoding::Windows1250:
        return QStringLiteral("Windows-1250");
    case TextEncoding::Iso8859_2:
        return QStringLiteral("ISO-8859-2");
    case TextEncoding::Utf8:
        break;
    }
    return QStringLiteral("UTF-8");
}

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
        static_assert(WordFileLimit % (qint64{1} << 30) == 0, "told in whole GiB");
        return WordListReport::tr("it is larger than %1 GiB").arg(WordFileLimit >> 30);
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

// A group's named lines on one line, numbers and words, and how many more it has.
QString NamedLines(const LeftOutGroup& group) {
    QStringList named;
    for (const LeftOutLine& line : group.Named)
        named.append(WordListReport::tr("%1 '%2'").arg(QString::number(line.Number), line.Text));
    const QString lines =
        WordListReport::tr("line(s) %1", nullptr, static_cast<int>(group.Named.size()))
            .arg(named.join(QStringLiteral(", ")));
    const int more = group.Count - static_cast<int>(group.Named.size());
    return more > 0 ? WordListReport::tr("%1 and %n more", nullptr, more).arg(lines) : lines;
}

// What a list gave beside its words, kept once the words are in play.
struct ListRead {
    TextEncoding Encoding = TextEncoding::Utf8;
    std::array<int, std::size(AllDifficulties)> Counts{};
    std::array<LeftOutGroup, LeftOutGroups> LeftOut;

    bool LeftOutAny() const {
        return std::ranges::any_of(LeftOut, [](const LeftOutGroup& group) { return group.Count; });
    }
    bool NamedAll() const {
        return std::ranges::all_of(LeftOut, [](const LeftOutGroup& group) {
            return group.Count == static_cast<int>(group.Named.size());
        });
    }
};

// The words each difficulty plays, and what the report tells of the list.
std::pair<AllGameWords, ListRead> Play(WordList list) {
    ListRead read{.Encoding = list.Encoding, .LeftOut = std::move(list.LeftOut)};
    for (Difficulty difficulty : AllDifficulties)
        read.Counts[DifficultyIndex(difficulty)] = list.Count(difficulty);
    return {PlayWordList(std::move(list)), std::move(read)};
}

// The report of a list, one line a fact: the encoding it was read in, the words each difficulty
// plays, then what was left out, in groups. A line that is not a word is a fault of the list and
// has a line of its own; a word of another length or a name is not, and its group takes one line.
QStringList Report(const QString& file, const ListRead& read, const AllGameWords& played) {
    QStringList lines{
        WordListReport::tr("%1: a word list in %2").arg(file, EncodingName(read.Encoding))};
    for (Difficulty difficulty : AllDifficulties) {
        const size_t index = DifficultyIndex(difficulty);
        const QString name = QCoreApplication::translate("WordList", NamesOf(difficulty).English);
        if (played[index].IsPlayersList())
            lines.append(WordListReport::tr("%1 plays the %n word(s) of the list", nullptr,
                                            read.Counts[index])
                             .arg(name));
        else
            lines.append(WordListReport::tr("%1 plays its own words: the list has %n word(s) of %2 "
                                            "letters, %3 are needed",
                                            nullptr, read.Counts[index])
                             .arg(name)
                             .arg(WordLength(difficulty))
                             .arg(FewestWordsToPlay));
    }
    const auto group = [&read](LeftOutWhy why) -> const LeftOutGroup& {
        return read.LeftOut[static_cast<size_t>(why)];
    };
    if (const LeftOutGroup& notAWord = group(LeftOutWhy::NotAWord); notAWord.Count > 0) {
        lines.append(WordListReport::tr("%n line(s) not a word:", nullptr, notAWord.Count));
        for (const LeftOutLine& line : notAWord.Named)
            lines.append(QStringLiteral("  ") + WordListReport::tr("line %1 '%2': %3")
                                                    .arg(QString::number(line.Number), line.Text,
                                                         NotALetter(line.Offending)));
        const int more = notAWord.Count - static_cast<int>(notAWord.Named.size());
        if (more > 0)
            lines.append(QStringLiteral("  ") + WordListReport::tr("and %n more", nullptr, more));
    }
    if (const LeftOutGroup& tooShort = group(LeftOutWhy::TooShort); tooShort.Count > 0)
        lines.append(
            WordListReport::tr("%n word(s) shorter than %1 letters: %2", nullptr, tooShort.Count)
                .arg(ShortestWord)
                .arg(NamedLines(tooShort)));
    if (const LeftOutGroup& tooLong = group(LeftOutWhy::TooLong); tooLong.Count > 0)
        lines.append(
            WordListReport::tr("%n word(s) longer than %1 letters: %2", nullptr, tooLong.Count)
                .arg(LongestWord)
                .arg(NamedLines(tooLong)));
    if (const LeftOutGroup& names = group(LeftOutWhy::Name); names.Count > 0)
        lines.append(WordListReport::tr("%n name(s) or abbreviation(s): %1", nullptr, names.Count)
                         .arg(NamedLines(names)));
    return lines;
}

// The path as it stands between single quotes in a shell command: a quote in it closes the
// quotes, stands escaped, and opens them again.
QString ShellQuoted(QString path) {
    return path.replace(u'\'', QStringLiteral("'\\''"));
}

void PrintError(const QString& text) {
    std::fputs(("wradolenka: " + text + "\n").toLocal8Bit().constData(), stderr);
}

} // namespace

std::variant<AllGameWords, int> PlayWordsFile(const QString& path, bool allLeftOut) {
    WordFile file = ReadWordFile(path, allLeftOut ? EveryLineNamed : LinesNamedByDefault);
    if (file.Problem != WordFileProblem::None) {
        PrintError(
            WordListReport::tr("cannot read the word list '%1': %2").arg(path, Problem(file)));
        return 2;
    }
    auto [played, read] = Play(std::move(file.Words));
    for (const QString& line : Report(path, read, played))
        PrintError(line);
    if (!read.NamedAll())
        PrintError(WordListReport::tr("--all-left-out names every line left out"));
    return std::move(played);
}

AllGameWords PlayScoreFolderWords() {
    const QString name = QString::fromLatin1(ScoreFolderWordList);
    WordFile file = ReadWordFile(name);
    if (file.Problem == WordFileProblem::Missing)
        return OwnWords();
    const QString path = QFileInfo(name).absoluteFilePath();
    const ProgramLanguage polish(WindowsLocale());
    if (file.Problem != WordFileProblem::None) {
        Application->ShowMessage(
            WordListReport::tr("Cannot read the word list '%1': %2. The game plays its own words.")
                .arg(path, Problem(file)));
        return OwnWords();
    }
    auto [played, read] = Play(std::move(file.Words));
    // A list that gives every difficulty its words, every line of it taken, needs no word.
    const bool playsEverywhere =
        std::ranges::all_of(played, [](const GameWords& words) { return words.IsPlayersList(); });
    if (playsEverywhere && !read.LeftOutAny())
        return std::move(played);
    QStringList lines = Report(path, read, played);
    // A window has no room for every line of a dictionary; the command line has.
    if (!read.NamedAll())
        lines.append(WordListReport::tr("Every line left out is named by: wradolenka --words '%1' "
                                        "--all-left-out")
                         .arg(ShellQuoted(path)));
    Application->ShowMessage(lines.join(u'\n'));
    return std::move(played);
}
